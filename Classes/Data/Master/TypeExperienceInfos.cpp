/*
 * Relies on the rows being sorted by level: the maximum is read from the last row, not searched
 * for.
 */
#include "TypeExperienceInfos.h"

#include "RowSearch.h"

int TypeExperienceInfos::getMaxLevel() const {
    auto* last = m_level ? dynamic_cast<ErrandExperienceInfo*>(m_level->lastObject()) : nullptr;
    return last ? last->getlevel() : 0;
}

ErrandExperienceInfo* TypeExperienceInfos::getExperienceInfoByLv(int level) const {
    return lvdata::rowAtPosition<ErrandExperienceInfo>(m_level.get(), level);
}
