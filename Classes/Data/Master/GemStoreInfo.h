#pragma once
// One product of the gem shop for one platform: its price, gem amount, display slot, the privilege
// effect granted with it and, optionally, the limited campaign it belongs to.

#include "ParameterBase.h"

class GemStoreCampaignInfo;

#define LV_GEM_STORE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                              \
    FIELD(gem_amount, Int)                         \
    FIELD(os, Int)                                 \
    FIELD(price, Int)                              \
    FIELD(icon_file, String)                       \
    FIELD(product_id, String)                      \
    FIELD(sale_type, Int)                          \
    FIELD(display_order, Int)                      \
    FIELD(mst_privilege_effect_id, Int)            \
    FIELD(mst_gem_store_campaign_id, String)

class GemStoreInfo : public ParameterBase {
    LV_PARAMETER_CLASS(GemStoreInfo, nullptr, LV_GEM_STORE_INFO_FIELDS)

    // The platform number of the rows this build shows.
    static constexpr int kOsAndroid = 2;

    // The row's campaign in the hub's campaign table; null without one.
    GemStoreCampaignInfo* getGemStoreCampaignInfo() const;

    // The cache keeps the privilege effect before the sale type and the slot.
    LV_PARAMETER_KEPT_ORDER("id", "gem_amount", "os", "price", "icon_file", "product_id",
                            "mst_privilege_effect_id", "sale_type", "display_order",
                            "mst_gem_store_campaign_id")
};
