#pragma once
// The process-wide hub: server clock, master tables, the player's records and the state handed from
// screen to screen, and its save file. Created on first use, updated once per frame by the director's
// scheduler, alive until purge().
//
// Object setters retain the new object and release the old one (the same object again changes nothing);
// string setters copy; scalar setters assign. Getters hand out borrowed pointers.
//
// Master tables: 50 slots selected by MasterFileTypes (names, JSON paths and cache tags in
// MasterDataRegistry), each filled from its enciphered JSON file or from its binary cache. Only tables
// whose class is registered with MasterDataRegistry are loaded; the loader itself never names a class.

#include "CCObject.h"
#include "CCUpdatable.h"
#include "MasterFileTypes.h"
#include "MasterTableList.h"

#include <array>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Everything below is only named here: a source that uses a record, a table or the JSON values includes
// their headers itself (GameManagerRecords.h has every record the hub holds).
class BannerInformationDict;
class BattleInfo;
class BookList;
class ByteStream;
class CampaignInfo;
class CCArray;
class CCDictionary;
class ErrandDataArray;
class FriendInfo;
class Information2Top;
class InformationArray;
class InvitationInformation;
class LoginBonus;
class MyBondDictionary;
class MyCharacterDictionary;
class MyItemArray;
class MyNormalGachaLogs;
class MyParty;
class MyPartyArray;
class MyRecipeLogs;
class NewInformation;
class ParameterBase;
class QuestDataArray;
class ScenarioData;
class SettingData;
class TallowinInfo;
class TutorialInfos;
class UserInfo;
namespace picojson {
class value;
}

#define LV_MASTER_TABLE_FORWARD(type, Class, Name) class Class;
LV_MASTER_TABLES(LV_MASTER_TABLE_FORWARD)
#undef LV_MASTER_TABLE_FORWARD

// Records the hub holds (accessor suffix, class); each retained. TutorialInfos is the packaged tutorial
// texts, outside the master tables.
#define LV_GAME_MANAGER_RECORDS(X)                  \
    X(MyParties, MyPartyArray)                      \
    X(MyCharacters, MyCharacterDictionary)          \
    X(MyBonds, MyBondDictionary)                    \
    X(MyQuestData, QuestDataArray)                  \
    X(MyLoginBonus, LoginBonus)                     \
    X(MyBookList, BookList)                         \
    X(MyNormalGachaLogs, MyNormalGachaLogs)         \
    X(MyNewInformation, NewInformation)             \
    X(MyHelper, CCArray)                            \
    X(MyInvitaion, InvitationInformation)           \
    X(MyRecipeLogs, MyRecipeLogs)                   \
    X(MyErrandData, ErrandDataArray)                \
    X(MyCampaignInfo, CampaignInfo)                 \
    X(MyItemArray, MyItemArray)                     \
    X(TallowinInfo, TallowinInfo)                   \
    X(ScenarioData, ScenarioData)                   \
    X(BattleInfo, BattleInfo)                       \
    X(BattleParty, MyParty)                         \
    X(BattleHelper, FriendInfo)                     \
    X(StatusAfterBattle, CCArray)                   \
    X(Friends, CCArray)                             \
    X(InformationArray, InformationArray)           \
    X(BannerInfoDict, BannerInformationDict)        \
    X(Information2Top, Information2Top)            \
    X(TutorialInfos, TutorialInfos)

// Plain values the hub holds (accessor suffix, type, initial value).
#define LV_GAME_MANAGER_VALUES(X)                                       \
    X(AppType, AppTypes, AppTypes::Normal)                              \
    X(IsInitFinished, bool, false)                                      \
    X(LastLoginTime, double, 0.0)                                       \
    X(IsDateChanged, bool, false)                                       \
    X(hidden_serial_android, int, 0)                                    \
    X(hidden_serial_ios, int, 0)                                        \
    X(IsContinueNeeded, bool, false)                                    \
    X(BattleResult, BattleResultTypes, BattleResultTypes::None)         \
    X(SelectedNormalQuestMapId, std::string, std::string())             \
    X(SelectedNormalQuestId, std::string, std::string())                \
    X(SelectedNormalQuestDetailId, std::string, std::string())          \
    X(SelectedSpecialQuestId, std::string, std::string())               \
    X(SelectedSpecialQuestDetailId, std::string, std::string())         \
    X(SelectedBondQuestDetailId, std::string, std::string())            \
    X(IsSealsQuestSelected, bool, false)                                \
    X(IsLocalEnemyCompleted, bool, false)                               \
    X(IsBigAreaCleared, bool, false)                                    \
    X(IsSmallAreaCleared, bool, false)                                  \
    X(IsNewBondQuest, bool, false)                                      \
    X(IsNewAreaQuest, bool, false)                                      \
    X(IsMaterialOver, bool, false)                                      \
    X(IsCardNumOver, bool, false)                                       \
    X(IsSpecialQuestBonus, bool, false)                                 \
    X(IsExchangeOpen, bool, false)                                      \
    X(PrevNewInfoTime, double, 0.0)                                     \
    X(SelectedCampaignId, std::string, std::string())                   \
    X(PrevButtonIndex, int, 0)                                          \
    X(CollectionCharacterID, std::string, std::string())                \
    X(PrevScrollOffset, int, 1)                                         \
    X(PrevLayer, int, 0)                                                \
    X(PrevTitleLayer, int, 0)                                           \
    X(PrevCharacterSelectScrollOffset, int, 1)                          \
    X(PrevCreatePartyScrollOffset, int, 1)                              \
    X(PrevComposeBaseScrollOffset, int, 1)                              \
    X(PrevComposeSozaiScrollOffset, int, 1)                             \
    X(PrevYoukaiSaleScrollOffset, int, 1)                               \
    X(PrevYoukaiListScrollOffset, int, 1)                               \
    X(PrevYoukaiErrandScrollOffset, int, 1)                             \
    X(PrevEvolveScrollOffset, int, 1)

class GameManager : public CCObject, public CCUpdatable {
public:
    // 0 normal; 1 the server's version is below the app's (some menu entries are hidden); 2 review mode.
    enum class AppTypes : int { Normal = 0, ServerOlder = 1, Review = 2 };
    // What the battle hands to the result scene.
    enum class BattleResultTypes : int {
        None = 0,
        Win = 1,
        LostContinueDeclined = 2,
        GaveUp = 3,
        ContinueWithoutGems = 4,  // go to the shop
        ContinueError = 5,        // back to the title
    };

    // Created on first use; lives until purge(). Main thread only.
    static GameManager* sharedGameManager();
    static void purge();
    // The hub if it exists, never creating it: for request workers, which may run past purge(). Valid
    // only while the caller holds AmfLoader::sessionMutex(), under which the hub is published and
    // withdrawn; nothing of it may be kept past the lock.
    static GameManager* existingGameManager();

    // The server clock: seconds since 1970 UTC, set from every reply's time.
    virtual double getCurrentTime() const;
    virtual void setCurrentTime(double seconds);

    // The app version code, 14, also written at the head and tail of the save file.
    static constexpr int kAppVersionCode = 14;
    static int getAppVersionCode() { return kAppVersionCode; }

    // Versions and device (AppVersion is 14 from creation).
    virtual int getResVersion() const { return m_resVersion; }
    virtual void setResVersion(int v) { m_resVersion = v; }
    virtual int getAppVersion() const { return m_appVersion; }
    virtual void setAppVersion(int v) { m_appVersion = v; }
    // The certificate bundle for secure connections. Read on the main thread: a request takes it along
    // when it is queued.
    virtual std::string getCaFilePath() const { return m_caFilePath; }
    virtual void setCaFilePath(const std::string& v) { m_caFilePath = v; }
    virtual int getOs() const { return m_os; }
    virtual void setOs(int v) { m_os = v; }
    // 0 push id not taken yet, 1 taken, 2 sent with a login. A session renewal on a request worker
    // reads and moves it, so both take the session mutex, as the push id does.
    virtual int getPushIdStatus() const;
    virtual void setPushIdStatus(int v);
    virtual std::string getPushId() const;
    virtual void setPushId(const std::string& v);

    // The account record and the player's settings; retained. The account is replaced under the session
    // mutex, which request workers read it under (its session, password and player id take the mutex
    // themselves).
    virtual UserInfo* getUserInfo() const;
    virtual void setUserInfo(UserInfo* v);
    virtual SettingData* getSettingData() const;
    virtual void setSettingData(SettingData* v);

    // A parsed master JSON file, owned by the caller. A value stored for the path with setJson is handed
    // over (and forgotten); otherwise the file is read through the engine's file utilities, deciphered
    // with the data key when its size is a multiple of 8 (else taken as plain text), stripped of trailing
    // zero bytes and parsed. A file that cannot be read or parsed gives a null JSON value (logged).
    std::unique_ptr<picojson::value> getJson(const std::string& path);
    // Stores a parsed value for a path (a loader thread fills these), replacing one stored before.
    void setJson(const std::string& path, std::unique_ptr<picojson::value> value);
    // getJson's reading of the file itself, without the stored values; safe on any thread.
    static std::unique_ptr<picojson::value> readJsonFile(const std::string& path);
    // Its two steps: the file's text (read, deciphered, trailing zero bytes dropped; nothing, logged, when
    // it cannot be read or deciphered), and the text parsed (a null value, logged, when it is no JSON).
    static std::optional<std::string> readJsonText(const std::string& path);
    static std::unique_ptr<picojson::value> parseJsonText(const std::string& path, const std::string& text);
    // The parse itself, for every JSON text that comes from a file or a server: "" when out holds the
    // value, else why not. Never throws: a number past the double range, which the parser reports by
    // throwing, is a damaged text like any other.
    static std::string parseJson(picojson::value& out, const std::string& text);
    // Whether a value is stored for the path.
    bool hasJson(const std::string& path);

    // --- per frame ------------------------------------------------------------------------------------
    // Advances the server clock by the wall-clock seconds since the last update (whatever dt says), takes
    // the host's push registration id once it exists, and checks for the server's day change.
    void update(float dt) override;
    // The wall clock the hub's update reads, in seconds since 1970, plus an offset: tests replace the
    // clock (null: the system's), and a scripted run moves the game's time forward by the offset. A new
    // clock starts with no offset.
    using WallClock = double (*)();
    static void setWallClock(WallClock clock);
    // Moves the wall clock forward (a negative or non-finite amount is logged and ignored); the server
    // clock follows at the hub's next update.
    static void advanceWallClock(double seconds);

    // --- held records and hand-over state -----------------------------------------------------------
#define LV_GAME_MANAGER_RECORD_ACCESSORS(Name, Type) \
    virtual Type* get##Name() const;                \
    virtual void set##Name(Type* value);
    LV_GAME_MANAGER_RECORDS(LV_GAME_MANAGER_RECORD_ACCESSORS)
#undef LV_GAME_MANAGER_RECORD_ACCESSORS
#define LV_GAME_MANAGER_VALUE_ACCESSORS(Name, Type, Initial)     \
    virtual Type get##Name() const { return m_##Name; }         \
    virtual void set##Name(const Type& value) { m_##Name = value; }
    LV_GAME_MANAGER_VALUES(LV_GAME_MANAGER_VALUE_ACCESSORS)
#undef LV_GAME_MANAGER_VALUE_ACCESSORS
    virtual std::vector<std::string> getQuestRankingRewards() const { return m_questRankingRewards; }
    virtual void setQuestRankingRewards(const std::vector<std::string>& v) { m_questRankingRewards = v; }

    // Clears the hand-over state of one quest: the previous screen, the selected normal quest map,
    // quest and detail, the selected special quest detail and bond quest detail (the selected special
    // quest stays), the ten one-shot flags, the news fetch time and the ranking rewards.
    void removeTempValue();

    // --- calendar -------------------------------------------------------------------------------------
    // Sets IsDateChanged when the server clock's day (UTC+8) is later than the last login's; nothing
    // while either time is 0. Once set it stays until a caller clears it.
    void checkDateChanged();
    // Calendar time at UTC+8 of the server clock and of the last login.
    std::tm getCurrentTm() const;
    std::tm getLastLoginTm() const;
    // The time left until a deadline (seconds since 1970), by the server's day (UTC+8): a deadline on a
    // later day gives "距離明天" (tomorrow) or "還有N日" (N at most 99); one later today "還有N小時" from
    // 61 minutes on, else "還有N分"; a passed deadline "還有0分".
    std::string getRestTimeString(double deadline) const;

    // True unless the server hides gift-code entry on this OS (hidden_serial_android 1).
    bool isSerialCodeDisplayed() const { return m_hidden_serial_android != 1; }

    // --- files and search paths -----------------------------------------------------------------------
    // "plist/appsettings.enc" as a dictionary (keys are decimal texts), deciphered when its size is a
    // multiple of 8; autoreleased; null when it cannot be read or is no dictionary.
    CCDictionary* getAppSettings();
    // The downloaded-resource folder of a storage location (2 the SD card, anything else internal
    // storage): its app-support folder + "Resources/". Without an argument: the location in the settings.
    std::string getResourcePath(int storageType) const;
    std::string getResourcePath() const;
    // The storage location in the settings (internal storage without settings).
    int getResourcePathType() const;
    // Puts the resource folder first among the search paths, once per run, so downloaded files shadow
    // packaged ones; removeAssetsSearchPath takes it out again.
    void addAssetsSearchPath();
    void removeAssetsSearchPath();

    // --- youkai that can be given away --------------------------------------------------------------
    // The player's youkai of that master id with status 0 that lead no party, are not on an errand,
    // are no favourite and are not exceptCardNo; an empty array without a box. Box order.
    CCArray* getMyCharactersByCharacterMasterID(const std::string& masterId, const std::string& exceptCardNo) const;
    // For each ObjectData of kind 3 in costs, the card numbers (CCString) of that many such youkai, the
    // lowest level first; fewer when the player has fewer. A card is never picked twice.
    CCArray* getSelectConsumedCharacterIds(CCArray* costs) const;

    // --- master data ----------------------------------------------------------------------------------
    // The table in a slot (null while none is loaded) and the hand-over of a table to a slot.
    virtual ParameterBase* getMasterTable(MasterFileTypes type) const;
    virtual void setMasterTable(MasterFileTypes type, ParameterBase* table);
    // Typed views of the slots, one pair per line of MasterTableList.h (getConfigs, setConfigs, ...):
    // null while the slot holds no table; the setter retains the new table and releases the old.
#define LV_MASTER_TABLE_ACCESSORS(type, Class, Name) \
    virtual Class* get##Name() const;                \
    virtual void set##Name(Class* table);
    LV_MASTER_TABLES(LV_MASTER_TABLE_ACCESSORS)
#undef LV_MASTER_TABLE_ACCESSORS

    // "json/" + name + ".enc".
    static std::string getMasterJsonFilePath(MasterFileTypes type);
    // The cache: the app-support folder of the storage location in the settings + name + ".bin".
    std::string getMasterFilePath(MasterFileTypes type) const;
    // The type whose JSON path is exactly the text, or -1.
    static int getMasterFileType(const std::string& jsonPath);
    // 0 the cache's head and tail carry the table's tag; -1 no cache file; -2 anything else (wrong tag,
    // short, not decipherable).
    int checkMasterDataFile(MasterFileTypes type) const;
    // Writes the cache of the slot's table: tag, null flag, the table's stream form, tag (the flag 1
    // alone for an empty slot). False (logged) when it cannot be written.
    bool serializeMasterData(MasterFileTypes type) const;
    // Reads the cache into the slot when the type's class is registered, the tag matches at both ends,
    // a table is present and its stream form ends exactly at the tail tag. False otherwise (the slot is
    // then unchanged).
    bool deserializeMasterData(MasterFileTypes type);
    bool removeMasterDataFile(MasterFileTypes type) const;
    void removeAllMasterDataFile() const;
    // Builds, for each type in order, the table from a parsed JSON value stored for its JSON path
    // (setJson) and hands it to the slot; types without a stored value, without a registered class or
    // whose value is no JSON object are left as they are. Returns the types it built.
    std::vector<MasterFileTypes> loadMasterFile();

    // The start-up load: every registered table whose cache is sound is read from it; the others lose
    // their cache and are parsed from JSON on one worker thread, then built on the main thread (a
    // scheduled poll, or pollMasterJsonLoad) and cached, so the next start reads caches. A table whose
    // JSON cannot be read or parsed gets no cache. Returns the number of tables sent to the worker
    // (0: everything came from caches and the load is already complete); -1 when a load is running.
    int loadMasterData();
    // The load has finished (tables built and cached).
    bool isMasterDataLoaded() const { return m_masterLoadState == MasterLoadState::Done; }
    bool isMasterDataLoading() const { return m_masterLoadState == MasterLoadState::Parsing; }
    // The tables of the last load whose JSON gave no table (unreadable, not JSON, no rows).
    const std::vector<MasterFileTypes>& getMasterLoadFailures() const { return m_masterLoadFailures; }
    // The main thread's poll of the worker: completes the load once the worker is done. The scheduler
    // calls it every frame while a load runs; callers may call it themselves.
    void pollMasterJsonLoad(float dt = 0);

    // --- save file ------------------------------------------------------------------------------------
    // The engine's writable folder + "game_manager_data.bin".
    static std::string getFilePath();
    static constexpr const char* kSaveFileName = "game_manager_data.bin";
    // 0 the file reads whole (its version code at head and tail, every record between); -1 no file; -2
    // anything else (logged).
    int checkSaveFile() const;
    // Writes the player's records and the battle hand-over state (atomically). False (logged) when it
    // cannot be written or no data key is set.
    bool serialize() const;
    // Reads the file back into the hub when its head and tail carry the app version code and it holds
    // the whole stream; a file of another version, a short or damaged one changes nothing (false).
    bool deserialize();
    bool removeSaveFile() const;

protected:
    GameManager() = default;
    ~GameManager() override;

private:
    double m_currentTime = 0.0;
    int m_resVersion = 0;
    int m_appVersion = kAppVersionCode;
    std::string m_caFilePath;
    int m_os = 0;
    int m_pushIdStatus = 0;
    std::string m_pushId;
    CCRefPtr<UserInfo> m_userInfo;
    CCRefPtr<SettingData> m_settingData;
#define LV_GAME_MANAGER_RECORD_MEMBER(Name, Type) CCRefPtr<Type> m_##Name;
    LV_GAME_MANAGER_RECORDS(LV_GAME_MANAGER_RECORD_MEMBER)
#undef LV_GAME_MANAGER_RECORD_MEMBER
#define LV_GAME_MANAGER_VALUE_MEMBER(Name, Type, Initial) Type m_##Name = Initial;
    LV_GAME_MANAGER_VALUES(LV_GAME_MANAGER_VALUE_MEMBER)
#undef LV_GAME_MANAGER_VALUE_MEMBER
    std::vector<std::string> m_questRankingRewards;
    double m_lastWallClock = 0.0;
    bool m_isUpdateScheduled = false;

    std::array<CCRefPtr<ParameterBase>, kMasterFileTypeCount> m_masterTables;
    enum class MasterLoadState { Idle, Parsing, Done };
    MasterLoadState m_masterLoadState = MasterLoadState::Idle;
    struct MasterJsonJob;  // shared by the hub and its worker, so a purge never strands the worker
    std::shared_ptr<MasterJsonJob> m_masterJsonJob;
    std::vector<MasterFileTypes> m_masterJsonTypes;
    std::vector<MasterFileTypes> m_masterLoadFailures;

    struct SaveFileContent;  // a save file read in full before any of it reaches the hub
    int readSaveFile(SaveFileContent& content) const;
    void applySaveFile(SaveFileContent& content);
    void writeSaveStream(ByteStream& stream) const;
    std::mutex m_jsonMutex;
    std::map<std::string, std::unique_ptr<picojson::value>> m_json;
};
