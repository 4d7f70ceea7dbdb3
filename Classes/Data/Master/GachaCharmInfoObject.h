#pragma once
// The summon charms, for the single summon ("gem_gacha") and for the ten summon ("gem_gacha_11").

#include "GachaCharmInfo.h"

#define LV_GACHA_CHARM_INFO_OBJECT_FIELDS(FIELD, INHERITED) \
    FIELD(gem_gacha, RowArray<GachaCharmInfo>)              \
    FIELD(gem_gacha_11, RowArray<GachaCharmInfo>)

class GachaCharmInfoObject : public ParameterBase {
    LV_PARAMETER_CLASS(GachaCharmInfoObject, nullptr, LV_GACHA_CHARM_INFO_OBJECT_FIELDS)
};
