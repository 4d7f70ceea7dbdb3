#include "ErrandExperienceInfos.h"

#include "RowSearch.h"

ErrandExperienceInfo* ErrandExperienceInfos::getExperienceInfoByTypeAndLv(ErrandTypes type, int level) const {
    auto* curve =
        lvdata::rowForNumber<TypeExperienceInfos>(m_mst_errand_experience.get(), static_cast<int>(type));
    return curve ? curve->getExperienceInfoByLv(level) : nullptr;
}

int ErrandExperienceInfos::getMaxLevelByType(ErrandTypes type) const {
    auto* curve =
        lvdata::rowForNumber<TypeExperienceInfos>(m_mst_errand_experience.get(), static_cast<int>(type));
    return curve ? curve->getMaxLevel() : 0;
}
