#include "ConfigInfos.h"

#include "CCLog.h"

#include <array>
#include <atomic>

namespace {

// Indexed by ConfigTypes.
constexpr std::array<const char*, ConfigInfos::kConfigTypeCount> kKeys = {
    "APP_DOWNLOAD_ANDROID", "APP_DOWNLOAD_IOS", "BOND_LEVEL_2", "BOND_LEVEL_3", "BOND_LEVEL_4", "CAP_GEM",
    "HEAL_STAMINA_INTERVAL", "NEAR_DEATH_TIME", "NORMAL_GACHA_MAX_MATERIAL", "NORMAL_GACHA_MIN_MATERIAL",
    "POSSESION_ENERGY_ATTACK", "POSSESION_ENERGY_DEFENSE", "POSSESION_ENERGY_PER_SEC", "PRIVACY_POLICY_URL",
    "SKILL_COMBO_TIME", "SKILL_ENERGY_ATTACK", "SKILL_ENERGY_DEFENSE", "SKILL_ENERGY_PER_SEC",
    "SUPPORT_MAIL_ADDRESS", "BASIC_DOWNLOAD_MINUTE", "FULL_DOWNLOAD_MINUTE", "VOICE_DOWNLOAD_MINUTE",
    "ITEM_STORE", "MAX_BONUS_ATTACK", "MAX_BONUS_DEFENSE", "MAX_BONUS_LIFE", "INFORMATION2_HEADER",
    "INFORMATION2_FOOTER", "GACHA_CONTENT_HEADER", "GACHA_CONTENT_FOOTER", "ITEM_STORE_EFFECT_ID",
    "RANKING_HEADER", "RANKING_FOOTER", "EXCHANGEABLE_LEVEL", "HIDDEN_SERIALCODE_IOS",
    "HIDDEN_SERIALCODE_ANDROID",
};

// Some values are read every frame; a missing row is said once.
std::array<std::atomic<bool>, ConfigInfos::kConfigTypeCount> s_missingLogged{};

ConfigInfo* rowOrLog(const ConfigInfos* table, int type) {
    ConfigInfo* row = table->getConfigInfoByType(type);
    if (!row && type >= 0 && type < ConfigInfos::kConfigTypeCount && !s_missingLogged[type].exchange(true))
        CCLogError("ConfigInfos", "mst_config has no row '%s' (type %d); using 0 / \"\"", kKeys[type], type);
    return row;
}

}  // namespace

std::string ConfigInfos::getConfigKeyByType(int type) {
    if (type < 0 || type >= kConfigTypeCount) return std::string();
    return kKeys[type];
}

ConfigInfo* ConfigInfos::getConfigInfoByType(int type) const {
    std::string key = getConfigKeyByType(type);
    if (key.empty() || !m_mst_config) return nullptr;
    return dynamic_cast<ConfigInfo*>(m_mst_config->objectForKey(key));
}

int ConfigInfos::getConfigInt(int type) const {
    ConfigInfo* row = rowOrLog(this, type);
    return row ? row->getint_value() : 0;
}

std::string ConfigInfos::getConfigString(int type) const {
    ConfigInfo* row = rowOrLog(this, type);
    return row ? row->getstring_value() : std::string();
}

bool ConfigInfos::isSerialCodeDisplayed() const { return getConfigInt(HIDDEN_SERIALCODE_ANDROID) != 1; }

void ConfigInfos::dump() const {
    CCLog("ConfigInfos: %u rows", m_mst_config ? m_mst_config->count() : 0u);
    SOutil::for_each(m_mst_config.get(), SOutil::dumper<ConfigInfo>());
}
