#pragma once
// All of the player's parties (at most seven), in the server's order; the one with status 1 is active.
// The youkai screens ask it which cards lead or sit in a party, and whether a party costs more than
// the player's limit.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "MyParty.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_MY_PARTY_ARRAY_FIELDS(FIELD, INHERITED) FIELD(MyParties, RecordArray<MyParty>)

#define LV_MY_PARTY_ARRAY_REPLY(KEY, READ, WITHIN) READ(MyParties, Records<MyParty>, "party")

class MyPartyArray : public ServerObject {
public:
    CREATE_FUNC(MyPartyArray)
    bool init() override { return true; }
    // The parties alone are kept, none of the reply envelope.
    LV_RECORD_FIELDS(LV_MY_PARTY_ARRAY_FIELDS)
    LV_RECORD_REPLY(MyPartyArray, replyFields, LV_MY_PARTY_ARRAY_REPLY)
    LV_RECORD_STREAM(LV_MY_PARTY_ARRAY_FIELDS)
    using ServerObject::deserialize;

    // The party at the 0-based index, or null.
    MyParty* getParty(int index) const;
    int getPartyCount() const;
    // The first party with status 1 and its index; null and -1 when none is.
    MyParty* getActiveParty() const;
    int getActivePartyIndex() const;
    // Status 1 for the party at the index, 0 for all others.
    void setActiveParty(int index);
    bool isPartiesLeader(const std::string& cardNo) const;
    bool isPartiesMember(const std::string& cardNo) const;
    // Empties the card's first slot in every party.
    void outAllPartyMember(const std::string& cardNo);
    // New arrays of the distinct card numbers (CCString) of every leader slot / every slot, "0" left
    // out, in ascending byte order.
    CCArray* getFullLeader() const;
    CCArray* getFullMember() const;
    // The index of the first party whose cost is above the player's maximum cost (equal fits); -1 when
    // every party fits or the profile is not known.
    int costOverCheck() const;

protected:
    MyPartyArray() = default;
    ~MyPartyArray() override = default;

private:
    template <class Visit>
    void forEachParty(Visit visit) const;
};
