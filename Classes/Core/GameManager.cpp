#include "GameManager.h"
#include "GameManagerRecords.h"
#include "MasterDataRegistry.h"
#include "MasterTableIncludes.h"
#include "ObjectData.h"

#include "AppConfig.h"
#include "Blowfish.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "AmfLoader.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCValue.h"
#include "CommonFunctions.h"
#include "RemoteNotification.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <picojson.h>
#include <stdexcept>

namespace {

constexpr const char* kTag = "GameManager";
GameManager* s_sharedGameManager = nullptr;

double systemWallClock() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::atomic<GameManager::WallClock> s_wallClock{nullptr};
std::atomic<double> s_wallClockOffset{0.0};

// Whole seconds, as the hub's clock has always advanced.
double wallClockNow() {
    GameManager::WallClock clock = s_wallClock.load();
    return std::floor((clock ? clock() : systemWallClock()) + s_wallClockOffset.load());
}

}  // namespace

// The hub pointer is written on the main thread only, under the session mutex, so a worker reading it
// under that mutex sees either a live hub or none.
GameManager* GameManager::sharedGameManager() {
    if (!s_sharedGameManager) {
        auto* hub = new GameManager();
        hub->m_lastWallClock = wallClockNow();
        CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(hub, 0, false);
        hub->m_isUpdateScheduled = true;
        std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
        s_sharedGameManager = hub;
    }
    return s_sharedGameManager;
}

GameManager* GameManager::existingGameManager() { return s_sharedGameManager; }

void GameManager::purge() {
    if (!s_sharedGameManager) return;
    GameManager* hub = s_sharedGameManager;
    // Cleared first: nothing the teardown calls may reach the dying hub through the accessor, and a
    // worker holding the session mutex finishes with the hub before it goes.
    {
        std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
        s_sharedGameManager = nullptr;
    }
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (hub->m_isUpdateScheduled) scheduler->unscheduleUpdateForTarget(hub);
    scheduler->unscheduleAllForTarget(hub);
    hub->release();
}

double GameManager::getCurrentTime() const { return m_currentTime; }

void GameManager::setCurrentTime(double seconds) { m_currentTime = seconds; }

void GameManager::setJson(const std::string& path, std::unique_ptr<picojson::value> value) {
    std::lock_guard<std::mutex> lock(m_jsonMutex);
    m_json[path] = std::move(value);
}

std::unique_ptr<picojson::value> GameManager::getJson(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(m_jsonMutex);
        auto it = m_json.find(path);
        if (it != m_json.end()) {
            std::unique_ptr<picojson::value> stored = std::move(it->second);
            m_json.erase(it);
            if (stored) return stored;
        }
    }
    return readJsonFile(path);
}

bool GameManager::hasJson(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_jsonMutex);
    auto it = m_json.find(path);
    return it != m_json.end() && it->second;
}

std::optional<std::string> GameManager::readJsonText(const std::string& path) {
    std::optional<std::string> text = CCFileUtils::sharedFileUtils()->getFileString(path);
    if (!text) return std::nullopt;
    if (text->size() % 8 == 0) {
        auto key = AppConfig::shared().require(AppConfig::kDataKey);
        if (!key) {
            CCLogError(kTag, "cannot decipher '%s' without the data key", path.c_str());
            return std::nullopt;
        }
        Blowfish::decipher(*text, *key);
    }
    std::size_t end = text->size();
    while (end > 0 && (*text)[end - 1] == '\0') --end;
    text->resize(end);
    return text;
}

std::string GameManager::parseJson(picojson::value& out, const std::string& text) {
    try {
        std::string error = picojson::parse(out, text);
        if (!error.empty()) out = picojson::value();
        return error;
    } catch (const std::exception& e) {
        out = picojson::value();
        return std::string("a value the parser cannot hold (") +
               (dynamic_cast<const std::overflow_error*>(&e) ? "a number past the double range" : e.what()) + ")";
    }
}

std::unique_ptr<picojson::value> GameManager::parseJsonText(const std::string& path,
                                                            const std::string& text) {
    auto result = std::make_unique<picojson::value>();
    std::string error = parseJson(*result, text);
    if (!error.empty()) {
        CCLogError(kTag, "'%s' is not JSON: %s", path.c_str(), error.c_str());
        *result = picojson::value();
    }
    return result;
}

std::unique_ptr<picojson::value> GameManager::readJsonFile(const std::string& path) {
    std::optional<std::string> text = readJsonText(path);
    return text ? parseJsonText(path, *text) : std::make_unique<picojson::value>();
}

// --- hub state -------------------------------------------------------------------------------------------

GameManager::~GameManager() = default;

#define LV_GAME_MANAGER_RECORD_BODIES(Name, Type)                                \
    Type* GameManager::get##Name() const { return m_##Name.get(); }              \
    void GameManager::set##Name(Type* value) { m_##Name = value; }
LV_GAME_MANAGER_RECORDS(LV_GAME_MANAGER_RECORD_BODIES)
#undef LV_GAME_MANAGER_RECORD_BODIES

UserInfo* GameManager::getUserInfo() const { return m_userInfo; }

SettingData* GameManager::getSettingData() const { return m_settingData; }

void GameManager::setSettingData(SettingData* v) { m_settingData = v; }

#define LV_MASTER_TABLE_ACCESSORS(type, Class, Name)                                                  \
    Class* GameManager::get##Name() const {                                                              \
        return dynamic_cast<Class*>(getMasterTable(MasterFileTypes::type));                              \
    }                                                                                                    \
    void GameManager::set##Name(Class* table) { setMasterTable(MasterFileTypes::type, table); }
LV_MASTER_TABLES(LV_MASTER_TABLE_ACCESSORS)
#undef LV_MASTER_TABLE_ACCESSORS

ParameterBase* GameManager::getMasterTable(MasterFileTypes type) const {
    const int i = static_cast<int>(type);
    return MasterDataRegistry::isValid(i) ? m_masterTables[i].get() : nullptr;
}

void GameManager::setMasterTable(MasterFileTypes type, ParameterBase* table) {
    const int i = static_cast<int>(type);
    if (!MasterDataRegistry::isValid(i)) {
        CCLogError(kTag, "no master table slot %d", i);
        return;
    }
    m_masterTables[i] = table;
}

int GameManager::getPushIdStatus() const {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    return m_pushIdStatus;
}

void GameManager::setPushIdStatus(int v) {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    m_pushIdStatus = v;
}

std::string GameManager::getPushId() const {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    return m_pushId;
}

void GameManager::setPushId(const std::string& v) {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    m_pushId = v;
}

void GameManager::setUserInfo(UserInfo* v) {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    m_userInfo = v;
}


void GameManager::setWallClock(WallClock clock) {
    s_wallClock.store(clock);
    s_wallClockOffset.store(0.0);
}

void GameManager::advanceWallClock(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        CCLogError(kTag, "advanceWallClock: %g seconds ignored; the clock only moves forward", seconds);
        return;
    }
    // Only the main thread moves the clock; the add needs no compare loop against another writer.
    s_wallClockOffset.store(s_wallClockOffset.load() + seconds);
}

void GameManager::update(float) {
    const double now = wallClockNow();
    m_currentTime += now - m_lastWallClock;
    m_lastWallClock = now;

    // A request worker may hold the session lock for a whole login; the poll then waits a frame rather
    // than stalling the frame loop.
    std::unique_lock<std::recursive_mutex> lock(AmfLoader::sessionMutex(), std::try_to_lock);
    if (lock.owns_lock() && m_pushIdStatus == 0 && RemoteNotification::hasRemoteId()) {
        m_pushIdStatus = 1;
        m_pushId = RemoteNotification::getRemoteId();
    }
    if (lock.owns_lock()) lock.unlock();

    if (!m_IsDateChanged) checkDateChanged();
}

void GameManager::removeTempValue() {
    m_PrevLayer = 0;
    m_SelectedNormalQuestMapId.clear();
    m_SelectedNormalQuestId.clear();
    m_SelectedNormalQuestDetailId.clear();
    m_SelectedSpecialQuestDetailId.clear();
    m_SelectedBondQuestDetailId.clear();
    for (bool* flag : {&m_IsSealsQuestSelected, &m_IsLocalEnemyCompleted, &m_IsBigAreaCleared, &m_IsSmallAreaCleared,
                       &m_IsNewBondQuest, &m_IsNewAreaQuest, &m_IsMaterialOver, &m_IsCardNumOver,
                       &m_IsSpecialQuestBonus, &m_IsExchangeOpen})
        *flag = false;
    m_PrevNewInfoTime = 0.0;
    m_questRankingRewards.clear();
}

// --- calendar ------------------------------------------------------------------------------------------

std::tm GameManager::getCurrentTm() const { return convertEpochToTm(m_currentTime, true); }

std::tm GameManager::getLastLoginTm() const { return convertEpochToTm(m_LastLoginTime, true); }

void GameManager::checkDateChanged() {
    if (m_currentTime == 0.0 || m_LastLoginTime == 0.0) return;
    const std::tm now = getCurrentTm();
    const std::tm last = getLastLoginTm();
    if (last.tm_year < now.tm_year || (last.tm_year == now.tm_year && last.tm_yday < now.tm_yday))
        m_IsDateChanged = true;
}

std::string GameManager::getRestTimeString(double deadline) const {
    constexpr long kServerZoneOffset = 8 * 3600;
    constexpr long kDay = 24 * 3600;
    const long end = static_cast<long>(deadline);
    const long now = static_cast<long>(m_currentTime);
    // Midnight, on the server's day, of the deadline's day.
    long dayOfDeadline = end + kServerZoneOffset;
    dayOfDeadline -= ((dayOfDeadline % kDay) + kDay) % kDay;
    const long midnight = dayOfDeadline - kServerZoneOffset;
    char text[64];
    if (now <= midnight) {
        const long days = (midnight - now) / 3600 / 24;
        if (days == 0) return "距離明天";
        std::snprintf(text, sizeof text, "還有%ld日", std::min(days + 1, 99L));
        return text;
    }
    const long left = std::max(end - now, 0L);
    if (left / 60 >= 61) {
        std::snprintf(text, sizeof text, "還有%ld小時", left / 3600);
    } else {
        std::snprintf(text, sizeof text, "還有%ld分", left / 60);
    }
    return text;
}

// --- files and search paths ------------------------------------------------------------------------------

CCDictionary* GameManager::getAppSettings() {
    static constexpr const char* kAppSettingsFile = "plist/appsettings.enc";
    auto bytes = CCFileUtils::sharedFileUtils()->getFileBytes(kAppSettingsFile);
    if (!bytes) return nullptr;
    std::string text(bytes->begin(), bytes->end());
    if (!text.empty() && text.size() % 8 == 0) {
        auto key = AppConfig::shared().require(AppConfig::kDataKey);
        if (!key) {
            CCLogError(kTag, "cannot decipher '%s' without the data key", kAppSettingsFile);
            return nullptr;
        }
        Blowfish::decipher(text, *key);
    }
    std::size_t begin = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::size_t end = text.size();
    while (end > begin && text[end - 1] == '\0') --end;
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfData(text.data() + begin, end - begin);
}

int GameManager::getResourcePathType() const { return m_settingData ? m_settingData->getResourcePathType() : 0; }

std::string GameManager::getResourcePath(int storageType) const {
    return CCFileUtils::sharedFileUtils()->getAppSupportPath(storageType) + "Resources/";
}

std::string GameManager::getResourcePath() const { return getResourcePath(getResourcePathType()); }

namespace {
bool s_isAssetsSearchPathAdded = false;
std::string s_assetsSearchPath;
}  // namespace

void GameManager::addAssetsSearchPath() {
    if (s_isAssetsSearchPathAdded) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    s_assetsSearchPath = getResourcePath();
    std::vector<std::string> paths{s_assetsSearchPath};
    for (const std::string& old : files->getSearchPaths())
        if (old != s_assetsSearchPath) paths.push_back(old);
    files->setSearchPaths(paths);
    files->purgeCachedEntries();
    s_isAssetsSearchPathAdded = true;
}

void GameManager::removeAssetsSearchPath() {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The folder added may differ from today's setting when the resources were moved meanwhile.
    const std::string added = s_assetsSearchPath.empty() ? getResourcePath() : s_assetsSearchPath;
    files->removeSearchPath(added);
    s_assetsSearchPath.clear();
    s_isAssetsSearchPathAdded = false;
    files->purgeCachedEntries();
}

// --- youkai that can be given away -------------------------------------------------------------------------

CCArray* GameManager::getMyCharactersByCharacterMasterID(const std::string& masterId,
                                                          const std::string& exceptCardNo) const {
    CCArray* result = CCArray::create();
    CCDictionary* box = m_MyCharacters ? m_MyCharacters->getMyCharacters() : nullptr;
    if (!box) return result;
    for (const CCDictElement& e : *box) {
        auto* card = dynamic_cast<MyCharacter*>(e.getObject());
        if (!card || card->getCharacterId() != masterId || card->getStatus() != 0 || card->getIsFavorite() != 0 ||
            card->getMyCardNo() == exceptCardNo)
            continue;
        if (m_MyParties && m_MyParties->isPartiesLeader(card->getMyCardNo())) continue;
        if (m_MyErrandData && m_MyErrandData->isErrandYoukai(card->getMyCardNo())) continue;
        result->addObject(card);
    }
    return result;
}

CCArray* GameManager::getSelectConsumedCharacterIds(CCArray* costs) const {
    CCArray* ids = CCArray::create();
    if (!costs) return ids;
    std::vector<std::string> picked;
    for (CCObject* o : *costs) {
        auto* cost = dynamic_cast<ObjectData*>(o);
        if (!cost || cost->getType() != static_cast<int>(ObjectData::ObjectTypes::Youkai)) continue;
        std::vector<MyCharacter*> candidates;
        for (CCObject* c : *getMyCharactersByCharacterMasterID(cost->getId(), std::string())) {
            auto* card = static_cast<MyCharacter*>(c);
            // Two costs naming the same youkai must not spend one card twice.
            if (std::find(picked.begin(), picked.end(), card->getMyCardNo()) == picked.end()) candidates.push_back(card);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const MyCharacter* a, const MyCharacter* b) { return a->getLevel() < b->getLevel(); });
        for (int i = 0; i < cost->getNum() && i < static_cast<int>(candidates.size()); ++i) {
            picked.push_back(candidates[i]->getMyCardNo());
            ids->addObject(CCString::create(candidates[i]->getMyCardNo()));
        }
    }
    return ids;
}
