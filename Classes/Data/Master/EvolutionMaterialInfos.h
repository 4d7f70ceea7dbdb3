#pragma once
// The evolution base amounts ("mst_evolution_material"), keyed by the decimal text of the rarity.

#include "EvolutionMaterialInfo.h"
#include "RowSearch.h"

#define LV_EVOLUTION_MATERIAL_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_evolution_material, RowDict<EvolutionMaterialInfo>)

class EvolutionMaterialInfos : public ParameterBase {
    LV_PARAMETER_CLASS(EvolutionMaterialInfos, nullptr, LV_EVOLUTION_MATERIAL_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(EvolutionMaterialInfos)

    // The rarity's material_amount; -1 when the table has no row for it.
    int getValue(const std::string& key) const {
        EvolutionMaterialInfo* row = lvdata::rowForKey<EvolutionMaterialInfo>(m_mst_evolution_material, key);
        return row ? row->getmaterial_amount() : -1;
    }
    int getValue(int rarity) const { return getValue(std::to_string(rarity)); }
};
