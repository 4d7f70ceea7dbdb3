#pragma once
// One material pack of the item shop: the material, how much one purchase gives, its price and daily
// limit. The day's purchases are tracked by the player profile.

#include "ParameterBase.h"

#define LV_ITEM_STORE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                               \
    FIELD(material_attribute, Int)                  \
    FIELD(amount, Int)                              \
    FIELD(price, Int)                               \
    FIELD(daily_limit, Int)                         \
    FIELD(icon_file, String)

class ItemStoreInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ItemStoreInfo, nullptr, LV_ITEM_STORE_INFO_FIELDS)

    // Whether the player profile still allows buying it today; false without a profile.
    bool isAvaiable() const;
};
