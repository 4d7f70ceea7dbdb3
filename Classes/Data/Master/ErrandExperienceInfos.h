#pragma once
// The experience curves of the errand kinds ("mst_errand_experience"), keyed by the decimal text of the
// errand type.

#include "ErrandTypes.h"
#include "TypeExperienceInfos.h"

#define LV_ERRAND_EXPERIENCE_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_errand_experience, RowDict<TypeExperienceInfos>)

class ErrandExperienceInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandExperienceInfos, nullptr, LV_ERRAND_EXPERIENCE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ErrandExperienceInfos)

    // Null when the type has no curve or the curve no such level.
    ErrandExperienceInfo* getExperienceInfoByTypeAndLv(ErrandTypes type, int level) const;
    // 0 for a type without a curve: every errand of it then counts as at its maximum level.
    int getMaxLevelByType(ErrandTypes type) const;
};
