#pragma once
// One limited gem-shop offer: a period and a purchase limit per player (0 unlimited). The player's
// purchases are counted in CampaignInfo::getstore_campaign, keyed by campaign id.

#include "ParameterBase.h"

#define LV_GEM_STORE_CAMPAIGN_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                       \
    FIELD(limit_num, Int)                                   \
    FIELD(start_datetime, Double)                           \
    FIELD(finish_datetime, Double)

class GemStoreCampaignInfo : public ParameterBase {
    LV_PARAMETER_CLASS(GemStoreCampaignInfo, "id", LV_GEM_STORE_CAMPAIGN_INFO_FIELDS)

    // In its period (both ends included) and, when limited, bought fewer times than the limit; a
    // limited campaign is unavailable while the player's counters are unknown.
    bool isAvailable() const;
    // limit_num less the purchases; negative for an unlimited campaign already bought (never shown).
    // 0 while the player's counters are unknown.
    int getRestCount() const;
};
