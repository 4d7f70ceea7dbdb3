#pragma once
// The materials of one youkai attribute, one row per errand kind, errand type 1 first.

#include "ErrandMaterialAttributeInfo.h"
#include "ErrandTypes.h"

#define LV_ERRAND_MATERIAL_ATTRIBUTE_DICT_FIELDS(FIELD, INHERITED) \
    FIELD(character_attribute, Int)                                \
    FIELD(errand_type, RowArray<ErrandMaterialAttributeInfo>)

class ErrandMaterialAttributeDict : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandMaterialAttributeDict, "character_attribute",
                       LV_ERRAND_MATERIAL_ATTRIBUTE_DICT_FIELDS)

    // The row at position type - 1; null outside the array.
    ErrandMaterialAttributeInfo* getAttributeInfoByType(ErrandTypes type) const;
};
