#include "MyPartyArray.h"

#include "SOutil.h"

bool MyPartyArray::isPartiesLeader(const std::string& cardNo) const {
    if (!m_myParties) return false;
    for (CCObject* o : *m_myParties) {
        auto* party = dynamic_cast<MyParty*>(o);
        if (party && party->isPartyLeader(cardNo)) return true;
    }
    return false;
}

void MyPartyArray::serialize(ByteStream& stream) const {
    SOutil::serialize2SsArray<MyParty>(stream, m_myParties);
}

bool MyPartyArray::deserialize(ByteStream& stream) {
    CCArray* parties = SOutil::deserialize4SsArray<MyParty>(stream);
    if (!stream.ok()) return false;
    setMyParties(parties);
    return true;
}
