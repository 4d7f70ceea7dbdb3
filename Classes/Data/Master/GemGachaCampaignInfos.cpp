/*
 * Searches for a campaign that matches the kind and is still usable; a used-up one is passed over,
 * so a later one of the same kind can take its place.
 */
#include "GemGachaCampaignInfos.h"

GemGachaCampaignInfo* GemGachaCampaignInfos::getAvailableGachaCampaign(int campaignType) const {
    return lvdata::findFirst<GemGachaCampaignInfo>(
        m_mst_gem_gacha_campaign.get(), [campaignType](GemGachaCampaignInfo* c) {
            return c->getcampaign_type() == campaignType && c->isAvailable();
        });
}
