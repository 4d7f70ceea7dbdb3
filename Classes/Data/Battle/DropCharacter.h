#pragma once
// A youkai dropped in a won battle: its master id, and a level the win reply leaves at 0.

#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_DROP_CHARACTER_FIELDS(FIELD, INHERITED) \
    FIELD(drop_mst_character_id, String)           \
    FIELD(drop_character_level, Int)

class DropCharacter : public CCObject {
public:
    CREATE_FUNC(DropCharacter)
    LV_RECORD_FIELDS(LV_DROP_CHARACTER_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(DropCharacter, replyFields, LV_DROP_CHARACTER_FIELDS)
    virtual bool init() { return true; }

protected:
    DropCharacter() = default;
    ~DropCharacter() override = default;
};
