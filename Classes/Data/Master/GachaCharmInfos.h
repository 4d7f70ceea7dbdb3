#pragma once
// The summon charms ("mst_gacha_charm"): one object with the charms of each summon kind.

#include <vector>

#include "GachaCharmInfoObject.h"

#define LV_GACHA_CHARM_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_gacha_charm, Row<GachaCharmInfoObject>)

class GachaCharmInfos : public ParameterBase {
    LV_PARAMETER_CLASS(GachaCharmInfos, nullptr, LV_GACHA_CHARM_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(GachaCharmInfos)

    // The effect values of the charms of the array in their period whose privilege effect exists and is
    // a summon effect, in array order. Empty for a null array or without the privilege-effect table.
    static std::vector<int> getGachaCharmEffects(CCArray* charms);
    std::vector<int> getGachaOneCharmEffects() const;
    std::vector<int> getGachaTenCharmEffects() const;
};
