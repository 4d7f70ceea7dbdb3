#pragma once
// One item kind: its name, description, kind and the most a player may hold.

#include "ParameterBase.h"

#define LV_ITEM_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                         \
    FIELD(name, String)                       \
    FIELD(description, String)                \
    FIELD(item_type, Int)                     \
    FIELD(item_max, Int)

class ItemInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ItemInfo, "id", LV_ITEM_INFO_FIELDS)
};
