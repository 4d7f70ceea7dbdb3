#pragma once
// The high evolutions ("mst_high_evolution"), keyed by id.

#include "HighEvolutionInfo.h"
#include "RowSearch.h"

#define LV_HIGH_EVOLUTION_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_high_evolution, RowDict<HighEvolutionInfo>)

class HighEvolutionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(HighEvolutionInfos, nullptr, LV_HIGH_EVOLUTION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(HighEvolutionInfos)

    HighEvolutionInfo* getHighEvolutionInfoById(const std::string& id) const {
        return lvdata::rowForKey<HighEvolutionInfo>(m_mst_high_evolution, id);
    }
};
