#pragma once
// The player's progress per bond group, keyed by bond id.

#include <string>

#include "MyBond.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

class MyCharacter;

#define LV_MY_BOND_DICTIONARY_FIELDS(FIELD, INHERITED) FIELD(MyBonds, RecordDict<MyBond>)

#define LV_MY_BOND_DICTIONARY_REPLY(KEY, READ, WITHIN) READ(MyBonds, RecordsByName<MyBond>, "bond")

class MyBondDictionary : public ServerObject {
public:
    CREATE_FUNC(MyBondDictionary)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_BOND_DICTIONARY_FIELDS)
    LV_RECORD_REPLY(MyBondDictionary, replyFields, LV_MY_BOND_DICTIONARY_REPLY)
    LV_RECORD_STREAM(LV_MY_BOND_DICTIONARY_FIELDS)
    using ServerObject::deserialize;

    // The progress of the group, or null.
    MyBond* getMyBondById(const std::string& bondId) const;
    // Keeps the group's best progress: takes the youkai's bond level and experience when they are
    // ahead of the group's (a higher level, or the same level and more experience), or starts the
    // group with them. A youkai without a master row changes nothing.
    void updateMyBond(const MyCharacter* character);

protected:
    MyBondDictionary() = default;
    ~MyBondDictionary() override = default;
};
