#pragma once
// One standing notice of the home screen; it counts as new again whenever the server updates it after
// the player read it.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_FIXED_INFORMATION_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                 \
    FIELD(name, String)                               \
    FIELD(image_id, Int)                              \
    FIELD(body_text, String)                          \
    FIELD(visible, Int)                               \
    FIELD(update_datetime, Double)

class FixedInformation : public CCObject {
public:
    CREATE_FUNC(FixedInformation)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_FIXED_INFORMATION_FIELDS)
    // A standing notice comes without its id and picture.
#define LV_FIXED_INFORMATION_REPLY(KEY, READ, WITHIN) \
    KEY(name, "name") KEY(body_text, "body_text") KEY(visible, "visible") KEY(update_datetime, "update_datetime")
    LV_RECORD_REPLY(FixedInformation, replyFields, LV_FIXED_INFORMATION_REPLY)

    // "fixedinformation" + id: the key of the update time last read in "information.bin".
    std::string getSaveKey() const { return "fixedinformation" + m_id; }
    // Never read, or updated since it was read.
    bool isNew() const;
    // Remembers update_datetime as read (unless a later one is remembered) and writes the file.
    void setAlreadyRead() const;

protected:
    FixedInformation() = default;
    ~FixedInformation() override = default;
};
