#pragma once
// The gem summon events ("mst_gem_gacha"), in the file's order.

#include <vector>

#include "GemGachaEventInfo.h"

#define LV_GEM_GACHA_EVENT_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_gem_gacha, RowArray<GemGachaEventInfo>)

class GemGachaEventInfos : public ParameterBase {
    LV_PARAMETER_CLASS(GemGachaEventInfos, nullptr, LV_GEM_GACHA_EVENT_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(GemGachaEventInfos)

    // The effect values the summon footer announces: of each running event in table order whose
    // privilege effect exists and is a footer effect. Empty without the privilege-effect table.
    std::vector<int> getFooterEffects() const;
};
