#pragma once
// One material of an evolution adjustment: the percentage of the base amount needed of that material.

#include "ParameterBase.h"

#define LV_EVOLUTION_MATERIAL_ATTRIBUTE_FIELDS(FIELD, INHERITED) \
    FIELD(adjustment, Int)                                       \
    FIELD(character_attribute, Int)                              \
    FIELD(material_attribute, Int)

class EvolutionMaterialAttribute : public ParameterBase {
    LV_PARAMETER_CLASS(EvolutionMaterialAttribute, nullptr, LV_EVOLUTION_MATERIAL_ATTRIBUTE_FIELDS)
};
