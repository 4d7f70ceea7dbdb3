#pragma once
// The gem summon price campaigns ("mst_gem_gacha_campaign"), keyed by campaign id.

#include "GemGachaCampaignInfo.h"
#include "RowSearch.h"

#define LV_GEM_GACHA_CAMPAIGN_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_gem_gacha_campaign, RowDict<GemGachaCampaignInfo>)

class GemGachaCampaignInfos : public ParameterBase {
    LV_PARAMETER_CLASS(GemGachaCampaignInfos, nullptr, LV_GEM_GACHA_CAMPAIGN_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(GemGachaCampaignInfos)

    GemGachaCampaignInfo* getGemGachaCampaignInfoById(const std::string& id) const {
        return lvdata::rowForKey<GemGachaCampaignInfo>(m_mst_gem_gacha_campaign, id);
    }
    // The first available campaign of the kind, in key order; null when none is.
    GemGachaCampaignInfo* getAvailableGachaCampaign(int campaignType) const;
    GemGachaCampaignInfo* getAvailableGachaOneCampaign() const {
        return getAvailableGachaCampaign(GemGachaCampaignInfo::kCampaignOne);
    }
    GemGachaCampaignInfo* getAvailableGachaTenCampaign() const {
        return getAvailableGachaCampaign(GemGachaCampaignInfo::kCampaignTen);
    }
    GemGachaCampaignInfo* getAvailableCollaboCampaign() const {
        return getAvailableGachaCampaign(GemGachaCampaignInfo::kCampaignCollabo);
    }
};
