#pragma once
// The sale adjustments for a sold youkai of one attribute, one row per material kind.

#include "SaleMaterialAttribute.h"

#define LV_SALE_ADJUSTMENT_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(character_attribute, Int)                      \
    FIELD(material_attribute, RowArray<SaleMaterialAttribute>)

class SaleAdjustmentInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SaleAdjustmentInfo, "character_attribute", LV_SALE_ADJUSTMENT_INFO_FIELDS)
};
