#pragma once
// One material kind of a sale adjustment: the percentage of the base amount paid in that material.

#include "ParameterBase.h"

#define LV_SALE_MATERIAL_ATTRIBUTE_FIELDS(FIELD, INHERITED) \
    FIELD(adjustment, Int)                                  \
    FIELD(character_attribute, Int)                         \
    FIELD(material_attribute, Int)

class SaleMaterialAttribute : public ParameterBase {
    LV_PARAMETER_CLASS(SaleMaterialAttribute, nullptr, LV_SALE_MATERIAL_ATTRIBUTE_FIELDS)
};
