#include "MyParty.h"

#include "SOutil.h"

MyPartyDetail* MyParty::getLeader() const {
    if (!m_partyDetails || m_partyDetails->count() == 0) return nullptr;
    return dynamic_cast<MyPartyDetail*>(m_partyDetails->objectAtIndex(0));
}

bool MyParty::isPartyLeader(const std::string& cardNo) const {
    MyPartyDetail* leader = getLeader();
    return leader && leader->getMyCardNo() == cardNo;
}

void MyParty::serialize(ByteStream& stream) const {
    SOutil::serialize2SsString(stream, m_id);
    SOutil::serialize2SsTemple<int>(stream, m_status);
    SOutil::serialize2SsArray<MyPartyDetail>(stream, m_partyDetails);
}

bool MyParty::deserialize(ByteStream& stream) {
    SOutil::deserialize4SsString(stream, &m_id);
    SOutil::deserialize4SsTemple<int>(stream, &m_status);
    CCArray* details = SOutil::deserialize4SsArray<MyPartyDetail>(stream);
    if (!stream.ok()) return false;
    setPartyDetails(details);
    return true;
}
