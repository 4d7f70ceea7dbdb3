#pragma once
// The battle's energies and times, one copy for the process: the defaults until a battle is created
// with the configuration table loaded, then that table's values (tenths) until the next creation.

class ConfigInfos;

struct BattleTunables {
    float possessionEnergyAttack = 5.0f;
    float possessionEnergyDefense = 50.0f;
    float skillEnergyAttack = 10.0f;
    float skillEnergyDefense = 30.0f;
    float skillComboTime = 3.0f;
    float nearDeathTime = 5.0f;
    float possessionEnergyPerSec = 3.2f;
    float skillEnergyPerSec = 3.5f;

    static BattleTunables& current();
    // Null (no table loaded) keeps the values as they are.
    void load(const ConfigInfos* config);
};
