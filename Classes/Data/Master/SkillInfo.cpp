/*
 * Works out a skill's energy cost with calcLevelValue; the level is passed on without a range
 * check.
 */
#include "SkillInfo.h"

#include "CommonFunctions.h"

int SkillInfo::getSorceryEnergy(int level) const {
    return calcLevelValue(m_initial_sorcery_energy, m_final_sorcery_energy, m_final_level, level);
}
