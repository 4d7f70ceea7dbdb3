#pragma once
// The player's local settings and progress flags, each kept under its own key in the engine's user
// defaults ("tw.com.vellumrook.lumenvale_app.settings%02d" with the setting's number) and saved the
// moment it is set.

#include "CCObject.h"

#include <string>
#include <vector>

// number, name, type, default. Numbers 4 and 30 are not used.
#define LV_SETTING_DATA_SETTINGS(X)                \
    X(0, PushNotification, int, 0)                 \
    X(1, IsHyouiConfirm, bool, true)               \
    X(2, SoundDownload, int, 0)                    \
    X(3, IsAutoAttack, bool, true)                 \
    X(5, VolumeBgm, float, 0.4f)                   \
    X(6, VolumeSe, float, 0.45f)                   \
    X(7, VolumeVoice, float, 0.7f)                 \
    X(8, TutorialStep, int, 0)                     \
    X(9, TutorialUserName, std::string, "妖怪")    \
    X(10, ShownDaiArea, bool, false)               \
    X(11, ShownChuArea, bool, false)               \
    X(12, ShownSuketo, bool, false)                \
    X(13, ShownKaisi, bool, false)                 \
    X(14, ShownHensei, bool, false)                \
    X(15, ShownGocon, bool, false)                 \
    X(16, ShownSyouka, bool, false)                \
    X(17, ShownOharai, bool, false)                \
    X(18, ShownOyashiki, bool, false)              \
    X(19, ShownBakeneko, bool, false)              \
    X(20, ResourcePathType, int, 0)                \
    X(21, NormalSummonSozaiA, int, 30)             \
    X(22, NormalSummonSozaiB, int, 30)             \
    X(23, NormalSummonSozaiC, int, 30)             \
    X(24, NormalSummonSozaiD, int, 30)             \
    X(25, NormalSummonSozaiE, int, 30)             \
    X(26, IsFastBattle, bool, false)               \
    X(27, ShownRecipe, bool, false)                \
    X(28, ShownOtsukai1, bool, false)              \
    X(29, ShownOtsukai2, bool, false)              \
    X(31, IsBattleEffectON, bool, true)            \
    X(32, MoveResourcesType, int, 0)               \
    X(33, MaintenanceType, int, 0)                 \
    X(34, ShownExchange, bool, false)              \
    X(35, IsAfterTransfer, bool, false)

class SettingData : public CCObject {
public:
#define LV_SETTING_KEY(n, Name, Type, Default) Name = n,
    enum class SettingKeys : int { LV_SETTING_DATA_SETTINGS(LV_SETTING_KEY) };
#undef LV_SETTING_KEY
    // Which sections of a list are shown open; the number names the list.
    enum class PartitionSettingKeys : int {};

    CREATE_FUNC(SettingData)
    // Loads every setting.
    virtual bool init();

#define LV_SETTING_ACCESSORS(n, Name, Type, Default)          \
    Type get##Name() const { return m_##Name; }              \
    void set##Name(const Type& value) {                      \
        m_##Name = value;                                    \
        saveData(SettingKeys::Name);                         \
    }
    LV_SETTING_DATA_SETTINGS(LV_SETTING_ACCESSORS)
#undef LV_SETTING_ACCESSORS

    static std::string getSaveKey(SettingKeys key);
    static std::string getSaveKey(PartitionSettingKeys key);

    // Writes one setting with the user-defaults setter of its type.
    void saveData(SettingKeys key);
    // Reads every setting, each with its default.
    void loadAllData();
    // Every setting back to its default and saved, except where the resources live
    // (ResourcePathType, MoveResourcesType) and MaintenanceType.
    void reset();
    // After the tutorial or an account transfer: step 16, every explanation shown, IsAfterTransfer.
    void tutorialCompleted();

    // A list of flags kept as one text of '0' and '1'; an absent key reads as an empty list.
    static void saveParitionDisplayed(PartitionSettingKeys key, const std::vector<bool>& flags);
    static std::vector<bool> loadParitionDisplayed(PartitionSettingKeys key);

    static void saveIntData(const std::string& key, int value);
    static void saveBoolData(const std::string& key, bool value);
    static void saveFloatData(const std::string& key, float value);
    static void saveStrData(const std::string& key, const std::string& value);
    static int loadIntData(const std::string& key, int defaultValue);
    static bool loadBoolData(const std::string& key, bool defaultValue);
    static float loadFloatData(const std::string& key, float defaultValue);
    static std::string loadStrData(const std::string& key, const std::string& defaultValue);

protected:
    SettingData() = default;
    ~SettingData() override = default;

private:
#define LV_SETTING_MEMBER(n, Name, Type, Default) Type m_##Name = Default;
    LV_SETTING_DATA_SETTINGS(LV_SETTING_MEMBER)
#undef LV_SETTING_MEMBER
};
