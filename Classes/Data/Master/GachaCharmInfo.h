#pragma once
// One summon charm: a privilege effect (its id as text) that applies to a summon within a period.

#include "ParameterBase.h"

#define LV_GACHA_CHARM_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(start_datetime, Double)                    \
    FIELD(finish_datetime, Double)                   \
    FIELD(mst_privilege_effect_id, String)

class GachaCharmInfo : public ParameterBase {
    LV_PARAMETER_CLASS(GachaCharmInfo, nullptr, LV_GACHA_CHARM_INFO_FIELDS)

    // In its period at the server clock, both ends included.
    bool isAvailable() const;

    // The cache keeps the effect id first.
    LV_PARAMETER_KEPT_ORDER("mst_privilege_effect_id", "start_datetime", "finish_datetime")
};
