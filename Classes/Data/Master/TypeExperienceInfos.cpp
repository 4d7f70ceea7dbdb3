#include "TypeExperienceInfos.h"

#include "RowLookup.h"

int TypeExperienceInfos::getMaxLevel() const {
    auto* last = m_level ? dynamic_cast<ErrandExperienceInfo*>(m_level->lastObject()) : nullptr;
    return last ? last->getlevel() : 0;
}

ErrandExperienceInfo* TypeExperienceInfos::getExperienceInfoByLv(int level) const {
    return lvrows::atPosition<ErrandExperienceInfo>(m_level.get(), level);
}
