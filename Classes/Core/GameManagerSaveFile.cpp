// The hub's save file: the player's records and the hand-over state of a quest battle, kept so that an
// interrupted battle can be resumed.
//
// Stream (whole-file enciphered with the data key, written atomically): the app version code (int32),
// resVersion, isInitFinished, the account's profile, parties, youkai box, bonds, quest progress, picture
// book, normal summon history, scenario, battle set-up, battle party, battle helper (each a null flag
// and the record), battleResult, the six selected quest ids, isSealsQuestSelected, isLocalEnemyCompleted,
// lastLoginTime (double), recipes, errands, campaign, belongings (flag and record each), and the version
// code again. The version word's zero bytes fall to the reader's zero stripping; its first byte (14) is
// what ends the data, and it is checked, so a file cut short anywhere before it is refused.

#include "AppConfig.h"
#include "ByteStream.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "GameManager.h"
#include "GameManagerRecords.h"
#include "RecordFields.h"
#include "SOutil.h"

namespace {

constexpr const char* kTag = "GameManager";

// The version word as it reads back: its trailing zero bytes are stripped with the padding.
std::string versionTail() {
    std::string word(4, '\0');
    const int v = GameManager::kAppVersionCode;
    for (int i = 0; i < 4; ++i) word[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    while (!word.empty() && word.back() == '\0') word.pop_back();
    return word;
}

std::string versionHead() {
    ByteStream stream;
    SOutil::serialize2SsTemple<int>(stream, GameManager::kAppVersionCode);
    return stream.str();
}

template <class T>
void take(CCRefPtr<T>& hub, const CCRefPtr<T>& read) {
    if (read) hub = read;
}
template <class T>
void take(T& hub, const T& read) {
    hub = read;
}

}  // namespace

// The file's fields between the two version words, in file order, each with the hub member it comes
// from and goes back to: RECORD(member, class) is a null flag and the record's own stream form; VALUE
// (member, kind) a value in the stream form of its kind. The writer, the reader and the hand-over to
// the hub all run over this one list.
#define LV_SAVE_FILE_FIELDS(RECORD, VALUE)                  \
    VALUE(m_resVersion, Int)                                \
    VALUE(m_IsInitFinished, Bool)                           \
    RECORD(m_userInfo, UserInfo)                            \
    RECORD(m_MyParties, MyPartyArray)                       \
    RECORD(m_MyCharacters, MyCharacterDictionary)           \
    RECORD(m_MyBonds, MyBondDictionary)                     \
    RECORD(m_MyQuestData, QuestDataArray)                   \
    RECORD(m_MyBookList, BookList)                          \
    RECORD(m_MyNormalGachaLogs, MyNormalGachaLogs)          \
    RECORD(m_ScenarioData, ScenarioData)                    \
    RECORD(m_BattleInfo, BattleInfo)                        \
    RECORD(m_BattleParty, MyParty)                          \
    RECORD(m_BattleHelper, FriendInfo)                      \
    VALUE(m_BattleResult, Enum<BattleResultTypes>)          \
    VALUE(m_SelectedNormalQuestMapId, String)               \
    VALUE(m_SelectedNormalQuestId, String)                  \
    VALUE(m_SelectedNormalQuestDetailId, String)            \
    VALUE(m_SelectedSpecialQuestId, String)                 \
    VALUE(m_SelectedSpecialQuestDetailId, String)           \
    VALUE(m_SelectedBondQuestDetailId, String)              \
    VALUE(m_IsSealsQuestSelected, Bool)                     \
    VALUE(m_IsLocalEnemyCompleted, Bool)                    \
    VALUE(m_LastLoginTime, Double)                          \
    RECORD(m_MyRecipeLogs, MyRecipeLogs)                    \
    RECORD(m_MyErrandData, ErrandDataArray)                 \
    RECORD(m_MyCampaignInfo, CampaignInfo)                  \
    RECORD(m_MyItemArray, MyItemArray)

std::string GameManager::getFilePath() {
    return CCFileUtils::sharedFileUtils()->getWritablePath() + kSaveFileName;
}

// Everything the file holds, read in full before any of it reaches the hub.
struct GameManager::SaveFileContent {
#define LV_SAVE_DECLARE_RECORD(member, Class) CCRefPtr<Class> member;
#define LV_SAVE_DECLARE_VALUE(member, Kind) ::lvparam::Kind::Storage member{};
    LV_SAVE_FILE_FIELDS(LV_SAVE_DECLARE_RECORD, LV_SAVE_DECLARE_VALUE)
#undef LV_SAVE_DECLARE_RECORD
#undef LV_SAVE_DECLARE_VALUE

    // The whole stream after the head, then exactly the version tail; false otherwise.
    bool read(ByteStream& stream) {
#define LV_SAVE_READ_RECORD(member, Class) \
    if (!::lvparam::Record<Class>::ops.deserialize(&member, stream)) return false;
#define LV_SAVE_READ_VALUE(member, Kind) \
    if (!::lvparam::Kind::ops.deserialize(&member, stream)) return false;
        LV_SAVE_FILE_FIELDS(LV_SAVE_READ_RECORD, LV_SAVE_READ_VALUE)
#undef LV_SAVE_READ_RECORD
#undef LV_SAVE_READ_VALUE
        if (!stream.ok()) return false;
        const std::string tail = versionTail();
        std::string rest(stream.remaining(), '\0');
        return stream.read(rest.data(), rest.size()) && rest == tail;
    }
};

void GameManager::writeSaveStream(ByteStream& stream) const {
    SOutil::serialize2SsTemple<int>(stream, kAppVersionCode);
#define LV_SAVE_WRITE_RECORD(member, Class) ::lvparam::Record<Class>::ops.serialize(&member, stream);
#define LV_SAVE_WRITE_VALUE(member, Kind) ::lvparam::Kind::ops.serialize(&member, stream);
    LV_SAVE_FILE_FIELDS(LV_SAVE_WRITE_RECORD, LV_SAVE_WRITE_VALUE)
#undef LV_SAVE_WRITE_RECORD
#undef LV_SAVE_WRITE_VALUE
    SOutil::serialize2SsTemple<int>(stream, kAppVersionCode);
}

bool GameManager::serialize() const {
    auto key = AppConfig::shared().require(AppConfig::kDataKey);
    if (!key) return false;
    ByteStream stream;
    writeSaveStream(stream);
    return SOutil::writeToFile(stream.str(), getFilePath(), *key);
}

// The one reader behind the check and the load: 0 with the content read in full, -1 without a file, -2
// (logged) for a file that cannot be deciphered, is of another version, or does not read whole. A file
// that passes the check therefore always loads, so a resumed battle never goes on without its records.
int GameManager::readSaveFile(SaveFileContent& content) const {
    const std::string path = getFilePath();
    if (!CCFileUtils::sharedFileUtils()->isFile(path)) return -1;
    auto key = AppConfig::shared().require(AppConfig::kDataKey);
    std::string data;
    if (!key || !SOutil::readFromFile(path, *key, &data)) return -2;
    const std::string head = versionHead();
    if (data.size() < head.size() || data.compare(0, head.size(), head) != 0) {
        CCLogError(kTag, "save file '%s' is not of app version %d; not read", path.c_str(), kAppVersionCode);
        return -2;
    }
    ByteStream stream(std::move(data));
    int version = 0;
    if (!SOutil::deserialize4SsTemple<int>(stream, &version) || !content.read(stream)) {
        CCLogError(kTag, "save file '%s' is short or damaged (stopped at byte %zu of %zu); not read",
                   path.c_str(), stream.tell(), stream.size());
        return -2;
    }
    return 0;
}

int GameManager::checkSaveFile() const {
    SaveFileContent content;
    return readSaveFile(content);
}

bool GameManager::deserialize() {
    SaveFileContent content;
    if (readSaveFile(content) != 0) return false;
    applySaveFile(content);
    return true;
}

void GameManager::applySaveFile(SaveFileContent& c) {
    // The account itself (id, password, session) is never in the file: only its profile is taken over,
    // by the account the hub holds or, without one, by the fresh account it was read into.
    CCRefPtr<UserInfo> account = m_userInfo;
    if (account && c.m_userInfo) account->setPlayerInfo(c.m_userInfo->getPlayerInfo());
    else if (c.m_userInfo) account = c.m_userInfo;
    c.m_userInfo = nullptr;
    // Records absent from the file leave the hub's as they were; values are taken as read.
#define LV_SAVE_APPLY(member, Type) take(member, c.member);
    LV_SAVE_FILE_FIELDS(LV_SAVE_APPLY, LV_SAVE_APPLY)
#undef LV_SAVE_APPLY
    if (account != m_userInfo) setUserInfo(account);
}

bool GameManager::removeSaveFile() const {
    const std::string path = getFilePath();
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    return !files->isFileExist(path) || files->removeFile(path);
}
