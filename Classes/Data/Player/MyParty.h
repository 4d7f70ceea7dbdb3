#pragma once
// One party: an ordered list of member slots whose first slot is the leader; one slot may hold the
// battle helper. Positions count from 1 over all slots, empty ones included; positions 1 to 5 are the
// members that fight, later ones the reserve.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "MyPartyDetail.h"

class LeaderSkillInfo;

class MyParty : public CCObject {
public:
    CREATE_FUNC(MyParty)

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& v) { m_id = v; }
    // 1 the active party, 0 not.
    virtual int getStatus() const { return m_status; }
    virtual void setStatus(int v) { m_status = v; }
    // MyPartyDetail in slot order; retained.
    virtual CCArray* getPartyDetails() const { return m_partyDetails; }
    virtual void setPartyDetails(CCArray* v) { m_partyDetails = v; }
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

    // Id, status, the slots.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyParty() = default;
    ~MyParty() override = default;

private:
    struct PartyCounts;
    void applyLeaderSkill(const LeaderSkillInfo* skill, MyPartyDetail* detail, int position,
                          const PartyCounts& counts, const std::string& virtueId);

    std::string m_id;
    int m_status = 0;
    CCRefPtr<CCArray> m_partyDetails;
};
