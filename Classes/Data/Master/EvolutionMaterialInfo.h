#pragma once
// The base amount of material per point of youkai cost that evolving a youkai of one rarity needs.

#include "ParameterBase.h"

#define LV_EVOLUTION_MATERIAL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(material_amount, Int)                             \
    FIELD(rarity, Int)

class EvolutionMaterialInfo : public ParameterBase {
    LV_PARAMETER_CLASS(EvolutionMaterialInfo, "rarity", LV_EVOLUTION_MATERIAL_INFO_FIELDS)
};
