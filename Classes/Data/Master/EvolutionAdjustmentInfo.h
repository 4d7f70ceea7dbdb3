#pragma once
// The evolution material percentages for a youkai of one attribute, one row per material.

#include "EvolutionMaterialAttribute.h"

#define LV_EVOLUTION_ADJUSTMENT_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(character_attribute, Int)                           \
    FIELD(material_attribute, RowArray<EvolutionMaterialAttribute>)

class EvolutionAdjustmentInfo : public ParameterBase {
    LV_PARAMETER_CLASS(EvolutionAdjustmentInfo, "character_attribute", LV_EVOLUTION_ADJUSTMENT_INFO_FIELDS)
};
