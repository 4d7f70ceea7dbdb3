#pragma once
// One gem summon price campaign: a limited number of summons of one kind (0 single, 1 ten, 2
// collaboration) at a campaign price, within a period. How many the player has used is in the player's
// campaign counters (CampaignInfo::getgacha_campaign, keyed by campaign id).

#include "ParameterBase.h"

#define LV_GEM_GACHA_CAMPAIGN_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                       \
    FIELD(campaign_type, Int)                               \
    FIELD(limit_num, Int)                                   \
    FIELD(gem_num, Int)                                     \
    FIELD(limit_rarity, Int)                                \
    FIELD(button_image_id, Int)                             \
    FIELD(start_datetime, Double)                           \
    FIELD(finish_datetime, Double)

class GemGachaCampaignInfo : public ParameterBase {
    LV_PARAMETER_CLASS(GemGachaCampaignInfo, "id", LV_GEM_GACHA_CAMPAIGN_INFO_FIELDS)

    enum CampaignTypes : int { kCampaignOne = 0, kCampaignTen = 1, kCampaignCollabo = 2 };
    // Gems of one summon beyond the campaign: a ten summon, and every other kind.
    static constexpr int kNormalPriceTen = 50;
    static constexpr int kNormalPriceOne = 5;

    // In its period (both ends included) with summons left.
    bool isAvailable() const;
    // Summons left at the campaign price: limit_num less the used count.
    int getRestGachaCount() const;
    // How many summons of this kind the player's gems pay for, the campaign's summons first at gem_num,
    // the rest at the normal price. A campaign priced at 0 gems gives 0.
    int getRestGachaCountAll() const;

private:
    int getUsedCount() const;
};
