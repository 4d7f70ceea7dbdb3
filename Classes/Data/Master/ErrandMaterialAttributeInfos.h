#pragma once
// Which material a youkai brings back from an errand, by its attribute ("mst_errand_material_attribute",
// keyed by the decimal text of the attribute).

#include "ErrandMaterialAttributeDict.h"

#define LV_ERRAND_MATERIAL_ATTRIBUTE_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_errand_material_attribute, RowDict<ErrandMaterialAttributeDict>)

class ErrandMaterialAttributeInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandMaterialAttributeInfos, nullptr, LV_ERRAND_MATERIAL_ATTRIBUTE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ErrandMaterialAttributeInfos)

    // Null for an attribute or an errand kind the table lacks.
    ErrandMaterialAttributeInfo* getAttributeInfoByTypeAndAttr(ErrandTypes type, int attribute) const;
};
