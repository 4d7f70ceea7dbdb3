#pragma once
// The server's tunable values ("mst_config"): rows keyed by their key string. Code asks by number
// (ConfigTypes), never by key string.

#include "ConfigInfo.h"

#define LV_CONFIG_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_config, RowDict<ConfigInfo>)

class ConfigInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ConfigInfos, nullptr, LV_CONFIG_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ConfigInfos)

    enum ConfigTypes : int {
        APP_DOWNLOAD_ANDROID = 0,
        APP_DOWNLOAD_IOS = 1,
        BOND_LEVEL_2 = 2,
        BOND_LEVEL_3 = 3,
        BOND_LEVEL_4 = 4,
        CAP_GEM = 5,
        HEAL_STAMINA_INTERVAL = 6,
        NEAR_DEATH_TIME = 7,
        NORMAL_GACHA_MAX_MATERIAL = 8,
        NORMAL_GACHA_MIN_MATERIAL = 9,
        POSSESION_ENERGY_ATTACK = 10,
        POSSESION_ENERGY_DEFENSE = 11,
        POSSESION_ENERGY_PER_SEC = 12,
        PRIVACY_POLICY_URL = 13,
        SKILL_COMBO_TIME = 14,
        SKILL_ENERGY_ATTACK = 15,
        SKILL_ENERGY_DEFENSE = 16,
        SKILL_ENERGY_PER_SEC = 17,
        SUPPORT_MAIL_ADDRESS = 18,
        BASIC_DOWNLOAD_MINUTE = 19,
        FULL_DOWNLOAD_MINUTE = 20,
        VOICE_DOWNLOAD_MINUTE = 21,
        ITEM_STORE = 22,
        MAX_BONUS_ATTACK = 23,
        MAX_BONUS_DEFENSE = 24,
        MAX_BONUS_LIFE = 25,
        INFORMATION2_HEADER = 26,
        INFORMATION2_FOOTER = 27,
        GACHA_CONTENT_HEADER = 28,
        GACHA_CONTENT_FOOTER = 29,
        ITEM_STORE_EFFECT_ID = 30,
        RANKING_HEADER = 31,
        RANKING_FOOTER = 32,
        EXCHANGEABLE_LEVEL = 33,
        HIDDEN_SERIALCODE_IOS = 34,
        HIDDEN_SERIALCODE_ANDROID = 35,
    };
    static constexpr int kConfigTypeCount = 36;

    // The key string of a type; empty outside 0..35.
    static std::string getConfigKeyByType(int type);
    // The row stored under the type's key string, or null.
    ConfigInfo* getConfigInfoByType(int type) const;
    // The row's values; 0 and the empty string (logged once per type) when the table lacks the row.
    int getConfigInt(int type) const;
    std::string getConfigString(int type) const;
    // True unless HIDDEN_SERIALCODE_ANDROID is exactly 1.
    bool isSerialCodeDisplayed() const;

    void dump() const override;
};
