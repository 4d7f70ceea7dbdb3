#include "MansionInfo.h"

MansionLevelInfo* MansionInfo::getMainsionLevelInfoByLevel(int level) const {
    if (!m_level || level < 1 || static_cast<unsigned int>(level) > m_level->count()) return nullptr;
    return dynamic_cast<MansionLevelInfo*>(m_level->objectAtIndex(static_cast<unsigned int>(level - 1)));
}

bool MansionInfo::isMaxLevel(int level) const {
    const int count = m_level ? static_cast<int>(m_level->count()) : 0;
    return level >= count;
}
