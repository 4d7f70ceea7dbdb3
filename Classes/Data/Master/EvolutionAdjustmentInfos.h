#pragma once
// The evolution adjustments ("mst_evolution_adjustment"), keyed by the decimal text of the youkai's
// attribute.

#include "EvolutionAdjustmentInfo.h"
#include "MaterialAdjustment.h"

#define LV_EVOLUTION_ADJUSTMENT_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_evolution_adjustment, RowDict<EvolutionAdjustmentInfo>)

class EvolutionAdjustmentInfos : public ParameterBase {
    LV_PARAMETER_CLASS(EvolutionAdjustmentInfos, nullptr, LV_EVOLUTION_ADJUSTMENT_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(EvolutionAdjustmentInfos)

    // The five material percentages of the attribute into values[0..4] (see readCorrectionValues).
    bool getCorrectionValues(const std::string& key, int* values) const {
        return lvparam::readCorrectionValues<EvolutionAdjustmentInfo, EvolutionMaterialAttribute>(
            m_mst_evolution_adjustment, key, values);
    }
    bool getCorrectionValues(int attribute, int* values) const {
        return getCorrectionValues(std::to_string(attribute), values);
    }
};
