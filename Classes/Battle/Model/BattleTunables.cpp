/*
 * Keeps the process's one set of battle energies and times, and overwrites all eight values
 * together when a configuration table is given.
 */
#include "BattleTunables.h"

#include "ConfigInfos.h"

BattleTunables& BattleTunables::current() {
    static BattleTunables tunables;
    return tunables;
}

void BattleTunables::load(const ConfigInfos* config) {
    if (!config) return;
    // The table holds whole tenths, so 35 is read as 3.5; a 0 is taken as it stands and replaces
    // the default.
    const auto tenths = [config](int type) { return static_cast<float>(config->getConfigInt(type)) * 0.1f; };
    possessionEnergyAttack = tenths(ConfigInfos::POSSESION_ENERGY_ATTACK);
    possessionEnergyDefense = tenths(ConfigInfos::POSSESION_ENERGY_DEFENSE);
    skillEnergyAttack = tenths(ConfigInfos::SKILL_ENERGY_ATTACK);
    skillEnergyDefense = tenths(ConfigInfos::SKILL_ENERGY_DEFENSE);
    skillComboTime = tenths(ConfigInfos::SKILL_COMBO_TIME);
    nearDeathTime = tenths(ConfigInfos::NEAR_DEATH_TIME);
    possessionEnergyPerSec = tenths(ConfigInfos::POSSESION_ENERGY_PER_SEC);
    skillEnergyPerSec = tenths(ConfigInfos::SKILL_ENERGY_PER_SEC);
}
