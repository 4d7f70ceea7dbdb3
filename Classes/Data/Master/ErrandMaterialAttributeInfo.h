#pragma once
// The material (AttributeTypes 1 to 5) that a youkai of one attribute brings back from one errand kind.

#include "ParameterBase.h"

#define LV_ERRAND_MATERIAL_ATTRIBUTE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(character_attribute, Int)                                \
    FIELD(errand_type, Int)                                        \
    FIELD(material_attribute, Int)

class ErrandMaterialAttributeInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandMaterialAttributeInfo, nullptr, LV_ERRAND_MATERIAL_ATTRIBUTE_INFO_FIELDS)
};
