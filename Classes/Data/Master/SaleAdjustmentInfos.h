#pragma once
// The sale adjustments ("mst_sale_adjustment"), keyed by the decimal text of the sold youkai's attribute.

#include "MaterialAdjustment.h"
#include "SaleAdjustmentInfo.h"

#define LV_SALE_ADJUSTMENT_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_sale_adjustment, RowDict<SaleAdjustmentInfo>)

class SaleAdjustmentInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SaleAdjustmentInfos, nullptr, LV_SALE_ADJUSTMENT_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SaleAdjustmentInfos)

    // The five material percentages of the attribute into values[0..4] (see readCorrectionValues).
    bool getCorrectionValues(const std::string& attribute, int* values) const {
        return lvparam::readCorrectionValues<SaleAdjustmentInfo, SaleMaterialAttribute>(m_mst_sale_adjustment,
                                                                                         attribute, values);
    }
    bool getCorrectionValues(int attribute, int* values) const {
        return getCorrectionValues(std::to_string(attribute), values);
    }
};
