#pragma once
// One rarity: its number, its display text and the key put into rarity picture names.

#include "ParameterBase.h"

#define LV_RARITY_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(rarity, Int)                          \
    FIELD(rarity_text, String)                  \
    FIELD(rarity_id, String)

class RarityInfo : public ParameterBase {
    LV_PARAMETER_CLASS(RarityInfo, "rarity", LV_RARITY_INFO_FIELDS)
};
