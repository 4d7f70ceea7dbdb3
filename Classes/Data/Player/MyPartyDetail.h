#pragma once
// One member slot of a party: the card in it ("0" for an empty slot), whether it holds the battle
// helper, and the member's stats with the party's leader-skill effects, which the party screens have
// MyParty::setMemberParamWithLSEffect fill (they are never kept).

#include <string>

#include "ByteStream.h"
#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

class MyCharacter;

// MyCardNo "0" marks an empty slot; the five WithLS stats are those with leader-skill effects.
#define LV_MY_PARTY_DETAIL_FIELDS(FIELD, INHERITED) \
    FIELD(Id, String)                               \
    FIELD(MyCardNo, String)                         \
    FIELD(IsHelper, Bool)                           \
    FIELD(LifeWithLS, Int)                          \
    FIELD(AtkWithLS, Int)                           \
    FIELD(DefWithLS, Int)                           \
    FIELD(LuckWithLS, Int)                          \
    FIELD(SpdWithLS, Int)
// The stats with leader-skill effects are not kept.
#define LV_MY_PARTY_DETAIL_KEPT(X) X(Id) X(MyCardNo) X(IsHelper)

#define LV_MY_PARTY_DETAIL_REPLY(KEY, READ, WITHIN) KEY(Id, "id") KEY(MyCardNo, "character_id")

class MyPartyDetail : public CCObject {
public:
    CREATE_FUNC(MyPartyDetail)
    LV_RECORD_FIELDS(LV_MY_PARTY_DETAIL_FIELDS)
    LV_RECORD_REPLY(MyPartyDetail, replyFields, LV_MY_PARTY_DETAIL_REPLY)
    virtual bool init() { return true; }

    // Not the empty slot "0" (an empty card number counts as existing).
    bool isExists() const { return m_MyCardNo != "0"; }
    // The helper slot: the hub's battle helper's leader; otherwise the card in the player's box; null
    // when absent.
    MyCharacter* getMyCharacter() const;

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyPartyDetail() = default;
    ~MyPartyDetail() override = default;
};
