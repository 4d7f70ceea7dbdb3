#pragma once
// The player's progress in one bond group: the best bond level and experience over their youkai of it.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_MY_BOND_FIELDS(FIELD, INHERITED) \
    FIELD(mst_bond_id, String)              \
    FIELD(bond_level, Int)                  \
    FIELD(bond_experience, Int)

class MyBond : public CCObject {
public:
    CREATE_FUNC(MyBond)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_MY_BOND_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(MyBond, replyFields, LV_MY_BOND_FIELDS)
    LV_RECORD_STREAM(LV_MY_BOND_FIELDS)

protected:
    MyBond() = default;
    ~MyBond() override = default;
};
