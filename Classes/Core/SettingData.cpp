/*
 * Keeps the settings in members and mirrors them to the user defaults, with most of the code
 * generated from the one settings list. A setter changes its member and calls saveData, which
 * picks the key and, by the member's type, the save overload. Loading takes the opposite way
 * through the load overloads but assigns the members directly, so reading writes nothing back. The
 * partition flags have no member; they go to and from the store as text.
 */
#include "SettingData.h"

#include "CCUserDefault.h"

#include <cstdio>

namespace {

// The overloads let the list macros write one call for all types: the member's type picks the
// user-defaults function.
void save(const std::string& key, int v) { SettingData::saveIntData(key, v); }
void save(const std::string& key, bool v) { SettingData::saveBoolData(key, v); }
void save(const std::string& key, float v) { SettingData::saveFloatData(key, v); }
void save(const std::string& key, const std::string& v) { SettingData::saveStrData(key, v); }
int load(const std::string& key, int d) { return SettingData::loadIntData(key, d); }
bool load(const std::string& key, bool d) { return SettingData::loadBoolData(key, d); }
float load(const std::string& key, float d) { return SettingData::loadFloatData(key, d); }
std::string load(const std::string& key, const std::string& d) { return SettingData::loadStrData(key, d); }

std::string numberedKey(const char* format, int n) {
    // The longer prefix has 49 characters and an int adds at most 11, so 96 bytes hold the whole
    // key.
    char buf[96];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

}  // namespace

bool SettingData::init() {
    loadAllData();
    return true;
}

std::string SettingData::getSaveKey(SettingKeys key) {
    // Setting 5 is stored under a key ending in "settings05". The number is what ties a stored
    // value to its setting, so renumbering an entry would make it read another setting's value.
    return numberedKey("tw.com.vellumrook.lumenvale_app.settings%02d", static_cast<int>(key));
}

std::string SettingData::getSaveKey(PartitionSettingKeys key) {
    return numberedKey("tw.com.vellumrook.lumenvale_app.partitionsettings%02d", static_cast<int>(key));
}

void SettingData::saveData(SettingKeys key) {
    // There is no default case: a number outside the list, such as 4, writes nothing.
    switch (key) {
#define LV_SETTING_SAVE(n, Name, Type, Default) \
    case SettingKeys::Name:                     \
        save(getSaveKey(key), m_##Name);        \
        break;
        LV_SETTING_DATA_SETTINGS(LV_SETTING_SAVE)
#undef LV_SETTING_SAVE
    }
}

void SettingData::loadAllData() {
// Type(Default) matters for the string setting: a bare literal is a const char*, which C++ would
// sooner turn into a bool than into a std::string, and the wrong load would be chosen.
#define LV_SETTING_LOAD(n, Name, Type, Default) m_##Name = load(getSaveKey(SettingKeys::Name), Type(Default));
    LV_SETTING_DATA_SETTINGS(LV_SETTING_LOAD)
#undef LV_SETTING_LOAD
}

void SettingData::reset() {
    // Where the resources live must survive a reset, or the next start would look for them elsewhere.
    auto kept = [](SettingKeys key) {
        return key == SettingKeys::ResourcePathType || key == SettingKeys::MoveResourcesType ||
               key == SettingKeys::MaintenanceType;
    };
// Going through the setter saves the default at once, so the old value does not come back at the
// next load.
#define LV_SETTING_RESET(n, Name, Type, Default) \
    if (!kept(SettingKeys::Name)) set##Name(Type(Default));
    LV_SETTING_DATA_SETTINGS(LV_SETTING_RESET)
#undef LV_SETTING_RESET
}

void SettingData::tutorialCompleted() {
    setTutorialStep(16);
    // The setters share one signature, so a plain list of member pointers can be walked. The list
    // is kept by hand: a new Shown flag has to be added here to be set with the rest.
    for (auto set : {&SettingData::setShownDaiArea, &SettingData::setShownChuArea, &SettingData::setShownSuketo,
                     &SettingData::setShownKaisi, &SettingData::setShownHensei, &SettingData::setShownGocon,
                     &SettingData::setShownSyouka, &SettingData::setShownOharai, &SettingData::setShownOyashiki,
                     &SettingData::setShownBakeneko, &SettingData::setShownRecipe, &SettingData::setShownOtsukai1,
                     &SettingData::setShownOtsukai2, &SettingData::setShownExchange})
        (this->*set)(true);
    setIsAfterTransfer(true);
}

void SettingData::saveParitionDisplayed(PartitionSettingKeys key, const std::vector<bool>& flags) {
    std::string text;
    // One character for a flag, in list order: {true, false, true} is stored as "101". Reordering
    // the sections of a list would therefore shift the stored flags.
    for (bool f : flags) text += f ? '1' : '0';
    saveStrData(getSaveKey(key), text);
}

std::vector<bool> SettingData::loadParitionDisplayed(PartitionSettingKeys key) {
    std::vector<bool> flags;
    // Anything but '1' reads as false. The result is as long as the stored text, which may differ
    // from the number of sections the caller has now.
    for (char c : loadStrData(getSaveKey(key), std::string())) flags.push_back(c == '1');
    return flags;
}

void SettingData::saveIntData(const std::string& key, int value) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(key, value);
}
void SettingData::saveBoolData(const std::string& key, bool value) {
    CCUserDefault::sharedUserDefault()->setBoolForKey(key, value);
}
void SettingData::saveFloatData(const std::string& key, float value) {
    CCUserDefault::sharedUserDefault()->setFloatForKey(key, value);
}
void SettingData::saveStrData(const std::string& key, const std::string& value) {
    CCUserDefault::sharedUserDefault()->setStringForKey(key, value);
}
int SettingData::loadIntData(const std::string& key, int defaultValue) {
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(key, defaultValue);
}
bool SettingData::loadBoolData(const std::string& key, bool defaultValue) {
    return CCUserDefault::sharedUserDefault()->getBoolForKey(key, defaultValue);
}
float SettingData::loadFloatData(const std::string& key, float defaultValue) {
    return CCUserDefault::sharedUserDefault()->getFloatForKey(key, defaultValue);
}
std::string SettingData::loadStrData(const std::string& key, const std::string& defaultValue) {
    return CCUserDefault::sharedUserDefault()->getStringForKey(key, defaultValue);
}
