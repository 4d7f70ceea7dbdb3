#pragma once
// One party: an ordered list of member slots whose first slot is the leader. Only the kept fields and
// the leader test exist so far; names, costs and stats join it with the party rules.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "MyPartyDetail.h"

class MyParty : public CCObject {
public:
    CREATE_FUNC(MyParty)
    virtual bool init() { return true; }

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& v) { m_id = v; }
    // 1 the active party, 0 not.
    virtual int getStatus() const { return m_status; }
    virtual void setStatus(int v) { m_status = v; }
    // MyPartyDetail in slot order; retained.
    virtual CCArray* getPartyDetails() const { return m_partyDetails; }
    virtual void setPartyDetails(CCArray* v) { m_partyDetails = v; }

    // The first slot, or null when the party has no slots.
    MyPartyDetail* getLeader() const;
    bool isPartyLeader(const std::string& cardNo) const;

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyParty() = default;
    ~MyParty() override = default;

private:
    std::string m_id;
    int m_status = 0;
    CCRefPtr<CCArray> m_partyDetails;
};
