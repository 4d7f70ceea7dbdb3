#pragma once
// The experience curve of one errand kind: one row per level, level 1 first, without gaps, so the row
// of level L is element L - 1.

#include "ErrandExperienceInfo.h"

#define LV_TYPE_EXPERIENCE_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(errand_type, Int)                               \
    FIELD(level, RowArray<ErrandExperienceInfo>)

class TypeExperienceInfos : public ParameterBase {
    LV_PARAMETER_CLASS(TypeExperienceInfos, "errand_type", LV_TYPE_EXPERIENCE_INFOS_FIELDS)

    // The level of the last row; 0 for a curve without rows.
    int getMaxLevel() const;
    // Null for a level below 1 or past the curve.
    ErrandExperienceInfo* getExperienceInfoByLv(int level) const;
};
