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
#include "MasterDataRegistry.h"
#include "SOutil.h"

namespace {

constexpr const char* kTag = "GameManager";

template <class T>
void writeRecord(ByteStream& stream, T* record) {
    SOutil::serialize2SsTemple<bool>(stream, record == nullptr);
    if (record) record->serialize(stream);
}

// A flag of 1 leaves the holder empty. False when the record cannot be read.
template <class T>
bool readRecord(ByteStream& stream, CCRefPtr<T>& holder) {
    bool absent = true;
    if (!SOutil::deserialize4SsTemple<bool>(stream, &absent)) return false;
    if (absent) return true;
    T* record = T::create();
    if (!record || !record->deserialize(stream) || !stream.ok()) {
        stream.fail();
        return false;
    }
    holder = record;
    return true;
}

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

}  // namespace

struct GameManager::SaveFileContent {
    int resVersion = 0;
    bool isInitFinished = false;
    CCRefPtr<UserInfo> account;
    CCRefPtr<MyPartyArray> parties;
    CCRefPtr<MyCharacterDictionary> characters;
    CCRefPtr<MyBondDictionary> bonds;
    CCRefPtr<QuestDataArray> questData;
    CCRefPtr<BookList> bookList;
    CCRefPtr<MyNormalGachaLogs> normalGachaLogs;
    CCRefPtr<ScenarioData> scenarioData;
    CCRefPtr<BattleInfo> battleInfo;
    CCRefPtr<MyParty> battleParty;
    CCRefPtr<FriendInfo> battleHelper;
    int battleResult = 0;
    std::string selectedNormalQuestMapId, selectedNormalQuestId, selectedNormalQuestDetailId;
    std::string selectedSpecialQuestId, selectedSpecialQuestDetailId, selectedBondQuestDetailId;
    bool isSealsQuestSelected = false;
    bool isLocalEnemyCompleted = false;
    double lastLoginTime = 0.0;
    CCRefPtr<MyRecipeLogs> recipeLogs;
    CCRefPtr<ErrandDataArray> errandData;
    CCRefPtr<CampaignInfo> campaignInfo;
    CCRefPtr<MyItemArray> itemArray;

    // The whole stream after the head, then exactly the version tail; false otherwise.
    bool read(ByteStream& stream) {
        SOutil::deserialize4SsTemple<int>(stream, &resVersion);
        SOutil::deserialize4SsTemple<bool>(stream, &isInitFinished);
        readRecord(stream, account) && readRecord(stream, parties) && readRecord(stream, characters) &&
            readRecord(stream, bonds) && readRecord(stream, questData) && readRecord(stream, bookList) &&
            readRecord(stream, normalGachaLogs) && readRecord(stream, scenarioData) &&
            readRecord(stream, battleInfo) && readRecord(stream, battleParty) &&
            readRecord(stream, battleHelper);
        SOutil::deserialize4SsTemple<int>(stream, &battleResult);
        for (std::string* id :
             {&selectedNormalQuestMapId, &selectedNormalQuestId, &selectedNormalQuestDetailId,
              &selectedSpecialQuestId, &selectedSpecialQuestDetailId, &selectedBondQuestDetailId})
            SOutil::deserialize4SsString(stream, id);
        SOutil::deserialize4SsTemple<bool>(stream, &isSealsQuestSelected);
        SOutil::deserialize4SsTemple<bool>(stream, &isLocalEnemyCompleted);
        SOutil::deserialize4SsTemple<double>(stream, &lastLoginTime);
        readRecord(stream, recipeLogs) && readRecord(stream, errandData) &&
            readRecord(stream, campaignInfo) && readRecord(stream, itemArray);
        if (!stream.ok()) return false;
        const std::string tail = versionTail();
        std::string rest(stream.remaining(), '\0');
        return stream.read(rest.data(), rest.size()) && rest == tail;
    }
};

std::string GameManager::getFilePath() {
    return CCFileUtils::sharedFileUtils()->getWritablePath() + kSaveFileName;
}

int GameManager::checkSaveFile() const {
    const std::string path = getFilePath();
    if (!CCFileUtils::sharedFileUtils()->isFile(path)) return -1;
    auto key = AppConfig::shared().require(AppConfig::kDataKey);
    std::string data;
    if (!key || !SOutil::readFromFile(path, *key, &data)) return -2;
    const std::string head = versionHead();
    const std::string tail = versionTail();
    if (data.size() < head.size() + tail.size() || data.compare(0, head.size(), head) != 0 ||
        data.compare(data.size() - tail.size(), tail.size(), tail) != 0)
        return -2;
    return 0;
}

void GameManager::writeSaveStream(ByteStream& stream) const {
    SOutil::serialize2SsTemple<int>(stream, kAppVersionCode);
    SOutil::serialize2SsTemple<int>(stream, m_resVersion);
    SOutil::serialize2SsTemple<bool>(stream, m_IsInitFinished);
    writeRecord(stream, m_userInfo.get());
    writeRecord(stream, m_MyParties.get());
    writeRecord(stream, m_MyCharacters.get());
    writeRecord(stream, m_MyBonds.get());
    writeRecord(stream, m_MyQuestData.get());
    writeRecord(stream, m_MyBookList.get());
    writeRecord(stream, m_MyNormalGachaLogs.get());
    writeRecord(stream, m_ScenarioData.get());
    writeRecord(stream, m_BattleInfo.get());
    writeRecord(stream, m_BattleParty.get());
    writeRecord(stream, m_BattleHelper.get());
    SOutil::serialize2SsTemple<int>(stream, static_cast<int>(m_BattleResult));
    for (const std::string* id :
         {&m_SelectedNormalQuestMapId, &m_SelectedNormalQuestId, &m_SelectedNormalQuestDetailId,
          &m_SelectedSpecialQuestId, &m_SelectedSpecialQuestDetailId, &m_SelectedBondQuestDetailId})
        SOutil::serialize2SsString(stream, *id);
    SOutil::serialize2SsTemple<bool>(stream, m_IsSealsQuestSelected);
    SOutil::serialize2SsTemple<bool>(stream, m_IsLocalEnemyCompleted);
    SOutil::serialize2SsTemple<double>(stream, m_LastLoginTime);
    writeRecord(stream, m_MyRecipeLogs.get());
    writeRecord(stream, m_MyErrandData.get());
    writeRecord(stream, m_MyCampaignInfo.get());
    writeRecord(stream, m_MyItemArray.get());
    SOutil::serialize2SsTemple<int>(stream, kAppVersionCode);
}

bool GameManager::serialize() const {
    auto key = AppConfig::shared().require(AppConfig::kDataKey);
    if (!key) return false;
    ByteStream stream;
    writeSaveStream(stream);
    return SOutil::writeToFile(stream.str(), getFilePath(), *key);
}

bool GameManager::deserialize() {
    const std::string path = getFilePath();
    auto key = AppConfig::shared().require(AppConfig::kDataKey);
    std::string data;
    if (!key || !SOutil::readFromFile(path, *key, &data)) return false;
    ByteStream stream(std::move(data));
    int version = 0;
    if (!SOutil::deserialize4SsTemple<int>(stream, &version) || version != kAppVersionCode) {
        CCLogError(kTag, "save file '%s' is of app version %d, not %d; not read", path.c_str(), version,
                   kAppVersionCode);
        return false;
    }
    SaveFileContent content;
    if (!content.read(stream)) {
        CCLogError(kTag, "save file '%s' is short or damaged (stopped at byte %zu of %zu); not read",
                   path.c_str(), stream.tell(), stream.size());
        return false;
    }
    applySaveFile(content);
    return true;
}

void GameManager::applySaveFile(SaveFileContent& c) {
    m_resVersion = c.resVersion;
    m_IsInitFinished = c.isInitFinished;
    // The account itself (id, password, session) is never in the file: only its profile is taken over.
    if (c.account) {
        if (m_userInfo) {
            m_userInfo->setPlayerInfo(c.account->getPlayerInfo());
        } else {
            setUserInfo(c.account);
        }
    }
    if (c.parties) setMyParties(c.parties);
    if (c.characters) setMyCharacters(c.characters);
    if (c.bonds) setMyBonds(c.bonds);
    if (c.questData) setMyQuestData(c.questData);
    if (c.bookList) setMyBookList(c.bookList);
    if (c.normalGachaLogs) setMyNormalGachaLogs(c.normalGachaLogs);
    if (c.scenarioData) setScenarioData(c.scenarioData);
    if (c.battleInfo) setBattleInfo(c.battleInfo);
    if (c.battleParty) setBattleParty(c.battleParty);
    if (c.battleHelper) setBattleHelper(c.battleHelper);
    m_BattleResult = static_cast<BattleResultTypes>(c.battleResult);
    m_SelectedNormalQuestMapId = c.selectedNormalQuestMapId;
    m_SelectedNormalQuestId = c.selectedNormalQuestId;
    m_SelectedNormalQuestDetailId = c.selectedNormalQuestDetailId;
    m_SelectedSpecialQuestId = c.selectedSpecialQuestId;
    m_SelectedSpecialQuestDetailId = c.selectedSpecialQuestDetailId;
    m_SelectedBondQuestDetailId = c.selectedBondQuestDetailId;
    m_IsSealsQuestSelected = c.isSealsQuestSelected;
    m_IsLocalEnemyCompleted = c.isLocalEnemyCompleted;
    m_LastLoginTime = c.lastLoginTime;
    if (c.recipeLogs) setMyRecipeLogs(c.recipeLogs);
    if (c.errandData) setMyErrandData(c.errandData);
    if (c.campaignInfo) setMyCampaignInfo(c.campaignInfo);
    if (c.itemArray) setMyItemArray(c.itemArray);
}

bool GameManager::removeSaveFile() const {
    const std::string path = getFilePath();
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    return !files->isFileExist(path) || files->removeFile(path);
}
