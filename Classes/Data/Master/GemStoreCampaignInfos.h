/*
 * Holds the campaigns that gem-shop products refer to by id. The look-up goes by key alone and
 * tests neither period nor purchase limit, so a row it returns may be closed; ask its isAvailable
 * before offering it.
 */
#pragma once
// The gem shop's limited offers ("mst_gem_store_campaign"), keyed by campaign id.

#include "GemStoreCampaignInfo.h"
#include "RowSearch.h"

#define LV_GEM_STORE_CAMPAIGN_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_gem_store_campaign, RowDict<GemStoreCampaignInfo>)

class GemStoreCampaignInfos : public ParameterBase {
    LV_PARAMETER_CLASS(GemStoreCampaignInfos, nullptr, LV_GEM_STORE_CAMPAIGN_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(GemStoreCampaignInfos)

    GemStoreCampaignInfo* getGemStoreCampaignInfoById(const std::string& id) const {
        return lvdata::rowForKey<GemStoreCampaignInfo>(m_mst_gem_store_campaign, id);
    }
};
