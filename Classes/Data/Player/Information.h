#pragma once
// One dated notice of the home screen. Which notices the player has read is kept on the device in
// "information.bin" (InformationArray).

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_INFORMATION_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                           \
    FIELD(name, String)                         \
    FIELD(start_datetime, Double)               \
    FIELD(body_text, String)                    \
    FIELD(visible, Int)

class Information : public CCObject {
public:
    CREATE_FUNC(Information)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_INFORMATION_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(Information, replyFields, LV_INFORMATION_FIELDS)

    // "yyyy/mm/dd" of start_datetime at the server's zone.
    std::string getStartDateText() const;
    // Not among the read notices of the file (a missing file or list counts as none read).
    bool isNew() const;
    // Adds the id to the read notices (once) and writes the file.
    void setAlreadyRead() const;

protected:
    Information() = default;
    ~Information() override = default;
};
