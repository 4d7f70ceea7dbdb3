/*
 * Streams the two campaign dictionaries, which carry no tag here, so reading must follow the
 * written order.
 */
#include "CampaignInfo.h"

#include "SOutil.h"

void CampaignInfo::serialize(ByteStream& stream) const {
    SOutil::serialize2SsIntegerDictionary(stream, m_gachaCampaign);
    SOutil::serialize2SsIntegerDictionary(stream, m_storeCampaign);
}

bool CampaignInfo::deserialize(ByteStream& stream) {
    CCDictionary* gacha = SOutil::deserialize4SsIntegerDictionary(stream);
    CCDictionary* store = SOutil::deserialize4SsIntegerDictionary(stream);
    // Both are read into locals first, so a failed stream leaves the current dictionaries in
    // place.
    if (!stream.ok()) return false;
    setgacha_campaign(gacha);
    setstore_campaign(store);
    return true;
}
