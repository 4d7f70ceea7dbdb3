#pragma once
// One party: an ordered list of member slots whose first slot is the leader; one slot may hold the
// battle helper. Positions count from 1 over all slots, empty ones included; positions 1 to 5 are the
// members that fight, later ones the reserve.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "MyPartyDetail.h"
#include "RecordFields.h"
#include "ReplyFields.h"

class LeaderSkillInfo;

// Status 1 marks the active party; PartyDetails holds the MyPartyDetail slots in order.
#define LV_MY_PARTY_FIELDS(FIELD, INHERITED) \
    FIELD(Id, String)                        \
    FIELD(Status, Int)                       \
    FIELD(PartyDetails, RecordArray<MyPartyDetail>)

#define LV_MY_PARTY_REPLY(KEY, READ, WITHIN) \
    KEY(Id, "id") KEY(Status, "status") READ(PartyDetails, Records<MyPartyDetail>, "party_detail")

class MyParty : public CCObject {
public:
    CREATE_FUNC(MyParty)
    LV_RECORD_FIELDS(LV_MY_PARTY_FIELDS)
    LV_RECORD_REPLY(MyParty, replyFields, LV_MY_PARTY_REPLY)
    LV_RECORD_STREAM(LV_MY_PARTY_FIELDS)
    virtual bool init() { return true; }
    // A new array of every slot's card number (CCString), "0" included.
    virtual CCArray* getMemberList() const;

    // The first slot, or null when the party has no slots.
    MyPartyDetail* getLeader() const;
    // A leader slot that holds a youkai.
    bool isAvailableParty() const;
    bool isPartyLeader(const std::string& cardNo) const;
    bool isPartyMember(const std::string& cardNo) const;
    // Empties the first slot holding the card; whether there was one.
    bool outPartyMember(const std::string& cardNo);
    // The master costs of the player's own youkai in the party, leaving out excludedCardNo (the empty
    // string leaves out nothing); empty slots and the helper cost nothing.
    int getTotalCost(const std::string& excludedCardNo) const;
    // "第壹隊" to "第柒隊" by the party's place among the hub's parties; empty when it is not there.
    std::string getPartyName() const;
    // "[" + every slot's card number, unquoted, comma-separated + "]".
    std::string getMemberJson() const;

    // Fills the stats with leader-skill effects of every existing slot: each member's own stats (with
    // the special virtue, empty for none), then the leader's and the helpers' leader skills applied in
    // that order.
    void setMemberParamWithLSEffect(const std::string& virtueId);
    // One effect on one slot: life by its value so far, attack and defence by the youkai's own stats,
    // each a percentage truncated toward zero.
    void addStatus(MyPartyDetail* detail, int lifePercent, int atkPercent, int defPercent,
                   const std::string& virtueId);

protected:
    MyParty() = default;
    ~MyParty() override = default;

private:
    struct PartyCounts;
    void applyLeaderSkill(const LeaderSkillInfo* skill, MyPartyDetail* detail, int position,
                          const PartyCounts& counts, const std::string& virtueId);
};
