#pragma once
// One entry of the present box: what it holds, from whom, its message and when it arrived.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_PRESENT_FIELDS(FIELD, INHERITED) \
    FIELD(Id, String)                       \
    FIELD(ForPlayer, Int)                   \
    FIELD(FromPlayer, Int)                  \
    FIELD(ObjType, Int)                     \
    FIELD(ObjId, String)                    \
    FIELD(ObjNum, Int)                      \
    FIELD(Checked, Int)                     \
    FIELD(Message, String)                  \
    FIELD(InsertTime, Double)

class Present : public CCObject {
public:
    CREATE_FUNC(Present)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_PRESENT_FIELDS)
#define LV_PRESENT_REPLY(KEY, READ, WITHIN)                                                           \
    KEY(Id, "id") KEY(ForPlayer, "for_player") KEY(FromPlayer, "from_player") KEY(ObjType, "obj_type") \
    KEY(ObjId, "obj_id") KEY(ObjNum, "obj_num") KEY(Checked, "checked") KEY(Message, "message")        \
    KEY(InsertTime, "time")
    LV_RECORD_REPLY(Present, replyFields, LV_PRESENT_REPLY)

    // "yyyy/mm/dd" of the whole seconds at the server's zone.
    static std::string getDateString(double seconds);
    std::string getInsertDateString() const { return getDateString(m_InsertTime); }
    // "mm/dd hh:mm" of InsertTime at the server's zone.
    std::string getReceiveTimeString() const;

protected:
    Present() = default;
    ~Present() override = default;
};
