// The sample deployment as the generator writes it: stable bytes, keys kept to the settings, enciphered
// files the game's tables read, an asset list that matches its files, and replies the game's parsers
// read into their records.

#include "AmfClient.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "AssetInfo.h"
#include "AssetList.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CTwTool.h"
#include "CallbackRecorder.h"
#include "ConfigInfos.h"
#include "DeploymentFolder.h"
#include "GameManager.h"
#include "OpenSslBlowfish.h"
#include "Pieces.h"
#include "PlayerExpInfos.h"
#include "QorMessageInfo.h"
#include "QorMessageInfoDict.h"
#include "SampleDeployment.h"
#include "ScenarioParse.h"
#include "ServerApiEnvironment.h"
#include "TallowinInfo.h"
#include "TestSupport.h"
#include "UserInfo.h"
#include "UserSequence.h"
#include "desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <picojson.h>
#include <unzip.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The whole suite shares this set: the folder is generated with it, the tables are read with it,
// and the test of the settings searches the other files for it.
const sample::SampleKeys kKeys{"testdata", "testbttl", "tLb#9=xQz!"};

// Every file under a folder by its relative path.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> out;
    // Paths are taken relative to root, so the maps of two folders can be compared name by name
    // although the folders lie in different places. The contents are held in memory whole.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) out[fs::relative(entry.path(), root).string()] = lvtest::readFile(entry.path().string());
    return out;
}

// The entries of a ZIP archive by name.
std::map<std::string, std::string> unzipAll(const std::string& path) {
    std::map<std::string, std::string> out;
    unzFile zip = unzOpen64(path.c_str());
    // An archive that cannot be opened gives an empty map, and an error further on gives the
    // entries read so far. Callers therefore check the count or the name before they use an entry.
    if (!zip) return out;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        // The buffer takes its size from the archive's own record of the unpacked length, so one
        // read is enough for the whole entry.
        std::string bytes(info.uncompressed_size, '\0');
        const int read = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        unzCloseCurrentFile(zip);
        // A short read, or the negative number that reports an error, drops the entry instead of
        // storing it padded with zeros. The entry was closed just before, so leaving the loop here
        // leaves nothing open but the archive, which is closed below.
        if (read != static_cast<int>(bytes.size())) break;
        out[name] = bytes;
    }
    unzClose(zip);
    return out;
}

// Generates the sample once for a whole suite, as the tests only read it; a test that changed a
// file under root would disturb those after it. A suite whose fixture derives from this one runs
// the same set-up again and gets a folder of its own.
class SampleGenerated : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment deployment(kKeys);
        sample::buildSample(deployment);
        std::string error;
        // Writes to a subfolder that does not exist yet, since lv_sample's last case shows that a
        // folder in use is refused. The outcome is kept in s_written because the tests run later.
        s_written = deployment.write(s_dir->str() + "/d", &error);
        // The reason is reported once here, and SetUp then stops each test, so none goes on to
        // read a half-written folder.
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() {
        delete s_dir;
        // Cleared so that no pointer to the deleted folder remains when the next suite makes its
        // own.
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_written); }
    static fs::path root() { return s_dir->path() / "d"; }
    static std::string at(const std::string& relative) { return (root() / relative).string(); }

    static lvtest::TempDir* s_dir;
    static bool s_written;
};
lvtest::TempDir* SampleGenerated::s_dir = nullptr;
bool SampleGenerated::s_written = false;

TEST_F(SampleGenerated, theSameKeysGiveTheSameBytesAndOtherKeysOtherEncipheredFiles) {
    lvtest::TempDir again;
    // The second deployment differs in its keys alone, so a difference between the two outputs can
    // come only from them.
    sample::SampleDeployment same(kKeys), other({"otherkey", "otherbtl"});
    sample::buildSample(same);
    sample::buildSample(other);
    ASSERT_TRUE(same.write(again.str() + "/same", nullptr));
    ASSERT_TRUE(other.write(again.str() + "/other", nullptr));
    const auto first = filesUnder(root()), second = filesUnder(again.path() / "same"),
               third = filesUnder(again.path() / "other");
    // Equal counts, together with finding each name of the first in the second, prove that both
    // folders hold the same files and none beyond them.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(bytes == second.at(name)) << name << " differs between two runs";
    }
    EXPECT_NE(first.at("assets/json/mst_config.enc"), third.at("assets/json/mst_config.enc"));
    // Replies are stored in plain form, so other keys must leave this one as it was. The
    // enciphered table above must change.
    EXPECT_EQ(first.at("replies/SystemService.getServerStatus.json"),
              third.at("replies/SystemService.getServerStatus.json"));
}

TEST_F(SampleGenerated, everyEncipheredFileDeciphersWithTheReferenceCipherAndLoadsThroughTheGamesTables) {
    int checked = 0, scripts = 0;
    for (const auto& [name, bytes] : filesUnder(root())) {
        // The length is tested first because subtracting 4 from a shorter name's unsigned size
        // would wrap round to a huge position and make compare throw.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".enc") != 0) continue;
        // A player's device keeps copies of the downloaded files; the originals are counted.
        if (name.starts_with("data/")) continue;
        SCOPED_TRACE(name);
        std::string text = bytes;
        // Deciphers with the reference cipher rather than the game's, so a mistake shared by the
        // game's enciphering and deciphering would still show. The text is changed in place.
        ASSERT_TRUE(bfref::ecbLittleEndianWords(text, kKeys.data, false));
        ASSERT_FALSE(text.empty());
        // At least one zero byte must follow the text. The padding is then stripped, because the
        // JSON, script and XML checks below look at the text alone.
        EXPECT_EQ('\0', text.back()) << "zero padding";
        while (!text.empty() && text.back() == '\0') text.pop_back();
        // The folder decides which check applies: tables must parse as JSON, stories must pass the
        // game's script parser, and what remains must start as XML.
        if (name.find("json/") != std::string::npos) {
            picojson::value json;
            EXPECT_EQ("", picojson::parse(json, text));
        } else if (name.find("script/") != std::string::npos) {
            std::string trace;
            bool ok = false;
            const int length = static_cast<int>(text.size());
            // The parser hands its result over to the caller, and only the flag matters here.
            // Deleting is harmless if it returned null.
            delete scenarioParse(text.data(), length, trace, ok);
            EXPECT_TRUE(ok) << "a story script";
            ++scripts;
        } else {
            EXPECT_EQ(0u, text.find("<?xml")) << text.substr(0, 40);
        }
        ++checked;
    }
    // Three packaged files and the downloaded table served as it stands (the zipped one holds the packaged
    // file's bytes, which the asset-list test checks); the world's tables, served as they stand, and its
    // tips, packaged too (every master table but the two above, the tips and the material shop); the
    // download screen's youkai table and the tutorial's three other tables (the scripted battles' youkai
    // share the first; their leader skill, skill and rarities), packaged.
    // And the stories' enciphered scripts: the replay's and a quest's two; and the help tree, downloaded.
    EXPECT_EQ(static_cast<int>(std::size(sample::scenario::kReplayScripts)) + 2, scripts);
    // In order: the three packaged files and the downloaded table, then the world's tables with
    // the tips, the youkai table with the tutorial's three, the help tree, and the scripts. A new
    // enciphered file in the sample has to be added to this sum.
    EXPECT_EQ(4 + kMasterFileTypeCount + 1 + 4 + 1 + scripts, checked);

    // The game's loaders take the data key from the shared settings, so it must be there before
    // the first deserialize.
    AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
    ConfigInfos* configs = ConfigInfos::deserialize(at("assets/json/mst_config.enc"));
    ASSERT_NE(nullptr, configs);
    EXPECT_EQ(sample::core::kCapGem, configs->getConfigInt(ConfigInfos::CAP_GEM));
    EXPECT_EQ(sample::core::kGachaMinMaterial, configs->getConfigInt(ConfigInfos::NORMAL_GACHA_MIN_MATERIAL));
    EXPECT_EQ(sample::core::kExchangeableLevel, configs->getConfigInt(ConfigInfos::EXCHANGEABLE_LEVEL));
    EXPECT_EQ(sample::core::kInformationHeader, configs->getConfigString(ConfigInfos::INFORMATION2_HEADER));
    EXPECT_EQ(sample::core::kInformationFooter, configs->getConfigString(ConfigInfos::INFORMATION2_FOOTER));
    for (int battleTunable : {7, 10, 11, 12, 14, 15, 16, 17})
        EXPECT_NE(nullptr, configs->getConfigInfoByType(battleTunable)) << "configuration " << battleTunable;

    PlayerExpInfos* ranks = PlayerExpInfos::deserialize(at("assets/json/mst_experience.enc"));
    ASSERT_NE(nullptr, ranks);
    // The lookup counts from 0, so rank 1 is found at 0 and the highest rank at kMaxRank - 1.
    // Asking for kMaxRank itself is one past the end and must give null.
    EXPECT_EQ(nullptr, ranks->getPlayerExpInfoByLevel(sample::core::kMaxRank));
    for (int rank : {1, 2, sample::core::kMaxRank}) {
        PlayerExpInfo* row = ranks->getPlayerExpInfoByLevel(rank - 1);
        ASSERT_NE(nullptr, row) << rank;
        EXPECT_EQ(rank, row->getlevel());
        EXPECT_EQ(sample::core::rankExperience(rank), row->getexperience());
        EXPECT_EQ(sample::core::rankMaxStamina(rank), row->getmax_stamina());
    }

    // The game looks for its settings file along the search paths, so they must point into the
    // generated folder before getAppSettings is called.
    CCFileUtils::sharedFileUtils()->setSearchPaths({at("assets") + "/"});
    CCDictionary* settings = GameManager::sharedGameManager()->getAppSettings();
    ASSERT_NE(nullptr, settings);
    // The dictionary holds text, so the sample's numbers are turned into strings before they are
    // compared.
    EXPECT_EQ(std::to_string(sample::core::kFrameSkip), settings->valueForKey("101")->getCString());
    EXPECT_EQ(std::to_string(sample::core::kCriticalCalcType), settings->valueForKey("102")->getCString());
    EXPECT_EQ(std::to_string(sample::core::kDefenseCalcType), settings->valueForKey("103")->getCString());
    // Search paths, manager, key and pool belong to the whole process. They are put back so that
    // later tests do not see this sample's settings or objects.
    CCFileUtils::sharedFileUtils()->setSearchPaths({});
    GameManager::purge();
    AppConfig::shared().unset(AppConfig::kDataKey);
    CCPoolManager::sharedPoolManager()->finalize();
}

TEST_F(SampleGenerated, theAssetListNamesEveryDownloadedFileWithItsRealSizeAndEachZipUnpacksToItsFile) {
    const auto lists = unzipAll(at(sample::SampleDeployment::kAssetListPath));
    // The list must be the only entry of its archive, under the fixed name filelist.json.
    ASSERT_EQ(1u, lists.size());
    ASSERT_TRUE(lists.count("filelist.json"));
    picojson::value json;
    ASSERT_EQ("", picojson::parse(json, lists.at("filelist.json")));
    AssetList* list = AssetList::create();
    list->deserialize(json);
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, list->getVersion());
    std::map<std::string, std::string> zipped;
    for (const CCDictElement& e : *list->getAssetInfos()) {
        // The dictionary stores plain objects, so the cast checks that each entry really became an
        // AssetInfo.
        auto* info = dynamic_cast<AssetInfo*>(e.getObject());
        ASSERT_NE(nullptr, info);
        SCOPED_TRACE(info->getName());
        EXPECT_EQ(1, info->getVersion());
        const std::string packaged = lvtest::readFile(at("assets/" + info->getName()));
        if (info->isDownloadFileZip()) {
            const auto entries = unzipAll(at("resources/" + info->getDownloadName()));
            ASSERT_EQ(1u, entries.size());
            ASSERT_TRUE(entries.count(info->getName())) << "the entry is named after the file";
            // For a zipped file the listed size is that of the unpacked file, not of the archive
            // that is downloaded.
            EXPECT_EQ(static_cast<std::size_t>(info->getSize()), entries.at(info->getName()).size());
            EXPECT_TRUE(packaged == entries.at(info->getName()));
            // Remembered so that the end of the test can demand that exactly one file is served
            // this way.
            zipped[info->getName()] = info->getDownloadName();
        } else {
            EXPECT_EQ(info->getName(), info->getDownloadName());
            const std::string served = lvtest::readFile(at("resources/" + info->getName()));
            EXPECT_EQ(static_cast<std::size_t>(info->getSize()), served.size());
            // A downloaded file need not be packaged as well. If it is, both copies must hold the
            // same bytes.
            if (fs::exists(at("assets/" + info->getName()))) {
                EXPECT_TRUE(packaged == served);
            }
        }
    }
    // The start-up files' two tables, the world's files, the main frame's artwork (the header's animation
    // and two gauges, the backgrounds), and the mission screens' three animations, four windows, return
    // button and reward icons, and the other pieces' (the mansion's and the errands' among them) downloaded
    // artwork.
    // A piece may extend another's animation or picture (the same path): each downloaded path counts once.
    std::set<std::string> piecesFiles;
    // Adds one piece to an empty deployment and collects the paths it marks as downloaded. The
    // keys may be empty because only the paths are used. Gathering them in a set makes a path that
    // two pieces share count once, as it does in the list.
    const auto downloaded = [&piecesFiles](void (*add)(sample::SampleDeployment&)) {
        sample::SampleDeployment piece({});
        add(piece);
        for (const sample::SampleFile& f : piece.files())
            if (f.isDownloaded()) piecesFiles.insert(f.path());
    };
    // One piece a line: pieces are added side by side.
    for (auto* add : {
             // A piece whose files are downloaded has to be named here when it joins the sample,
             // or the count below falls short of the asset list.
             sample::mainframe::add,
             sample::home::add,
             sample::battlefield::add,
             sample::battlepanels::add,
             sample::battleskills::add,
             sample::battleresult::add,
             sample::residence::add,
             sample::information::add,
             sample::scenario::add,
             sample::youkai::add,
             sample::errands::add,
             sample::shop::add,
             sample::friends::add,
             sample::ranking::add,
             sample::other::add,
             sample::quests::add,
             sample::gacha::add,
         })
        downloaded(add);
    const std::size_t missionFiles = 3u + 4u + 1u + std::size(sample::missions::kRewardIcons);
    // The terms are the two start-up tables, the world's tables, the mission files and the other
    // pieces' paths. A file that is missing from the list, or one that nobody accounted for,
    // changes the total.
    EXPECT_EQ(2u + kMasterFileTypeCount + missionFiles + piecesFiles.size(),
              list->getAssetInfos()->count());
    EXPECT_EQ((std::map<std::string, std::string>{{"json/mst_experience.enc", "json/mst_experience.zip"}}), zipped);
    EXPECT_FALSE(fs::exists(at("resources/json/mst_experience.enc"))) << "a zipped file is served zipped only";

    const auto voices = unzipAll(at(sample::SampleDeployment::kVoiceListPath));
    ASSERT_TRUE(voices.count("filelist.json"));
    // The voice list names no files but must still be present and well formed, and it is compared
    // as exact text.
    EXPECT_EQ(R"({"version":1,"file":[]})", voices.at("filelist.json"));
}

TEST_F(SampleGenerated, theSettingsCarryTheKeysForTheirOwnerOnly) {
    struct stat st {};
    ASSERT_EQ(0, ::stat(at("settings.conf").c_str(), &st));
    // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
    // write and gives nothing to group or others.
    EXPECT_EQ(0600u, st.st_mode & 0777);
    // A separate object is loaded, so the shared settings that other tests read stay as they are.
    AppConfig config;
    ASSERT_TRUE(config.loadFile(at("settings.conf")));
    EXPECT_EQ(kKeys.data, config.getString(AppConfig::kDataKey));
    EXPECT_EQ(kKeys.battle, config.getString(AppConfig::kBattleKey));
    EXPECT_EQ(kKeys.winDigestLabels, config.getString(AppConfig::kWinDigestLabels));
    // These two need only be present, so the test does not fix their values.
    EXPECT_FALSE(config.getString(CTwTool::kLoginAppIdKey).empty());
    EXPECT_FALSE(config.getString(CTwTool::kLoginAppSecretKey).empty());
    // No other file of the deployment holds a key.
    for (const auto& [name, bytes] : filesUnder(root())) {
        if (name == "settings.conf") continue;
        EXPECT_EQ(std::string::npos, bytes.find(kKeys.data)) << name;
        EXPECT_EQ(std::string::npos, bytes.find(kKeys.battle)) << name;
        EXPECT_EQ(std::string::npos, bytes.find(kKeys.winDigestLabels)) << name;
    }
}

// The sample player's replies, served by the deployment and read by the game's own request functions.
class SampleReplies : public SampleGenerated {
protected:
    // The base class runs first because it checks that the folder was written. The replies must be
    // in place in the gateway before a test sends its first request.
    void SetUp() override {
        SampleGenerated::SetUp();
        lvgateway::DeploymentFolder(root().string()).serve(env.gateway());
        receiver = Receiver::create();
    }
    // The login reply fills this shared object, so it is dropped after each test for the next one
    // to start empty.
    void TearDown() override { CTwTool::purge(); }
    using Receiver = lvtest::CallbackRecorder<>;
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }
    // Starts a request and runs frames until its callback came; the object it got.
    template <class T>
    T* answer(const std::function<void(AmfLoader*)>& request) {
        // One recorder serves many requests in a test, so its count is noted first and the wait is
        // for a higher one. Otherwise the callback of an earlier request would end the wait at
        // once.
        const int before = receiver->calls;
        request(env.loader());
        EXPECT_TRUE(env.framesUntil([&] { return receiver->calls > before; }));
        T* result = receiver->as<T>();
        EXPECT_NE(nullptr, result);
        if (result) {
            // Checked here for each reply, so the tests themselves need look only at the fields of
            // their own record.
            EXPECT_EQ(ServerObject::StatusCodes(10000), result->getStatus());
            EXPECT_EQ(sample::kServerTime, result->getTime());
        }
        return result;
    }

    lvgateway::ServerApiEnvironment env;
    // A counted reference keeps the recorder alive while frames run and replies may still call it.
    CCRefPtr<Receiver> receiver;
};

TEST_F(SampleReplies, theAccountRepliesGiveTheSamplePlayer) {
    namespace a = sample::account;
    Receiver* r = receiver.get();
    UserInfo* status = answer<UserInfo>([&](AmfLoader* l) { l->requestServerStatus(r, cb(), a::kPlayerId); });
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(a::kServerAppVersion, status->getserver_version());
    EXPECT_EQ(a::kHiddenSerialAndroid, status->gethidden_serial_android());
    EXPECT_EQ(a::kHiddenSerialIos, status->gethidden_serial_ios());
    // Reading the status reply also sets the game's clock, so this checks an effect beyond the
    // returned object.
    EXPECT_EQ(sample::kServerTime, GameManager::sharedGameManager()->getCurrentTime());

    // The desktop host and the sample each define this id, and the login below sends the sample's.
    // If they drifted apart, the desktop player would no longer be the sample's player.
    EXPECT_STREQ(DesktopHost::kMemberId, a::kMemberId);
    TallowinInfo* platform =
        answer<TallowinInfo>([&](AmfLoader* l) { l->requestTallowinLogin(r, cb(), "", a::kMemberId); });
    ASSERT_NE(nullptr, platform);
    EXPECT_EQ(a::kPlayerId, platform->getPlayerId());
    EXPECT_EQ(a::kMemberId, platform->getTallowinId());
    EXPECT_EQ(a::kPassword, platform->getPassword());
    EXPECT_EQ(a::kTutorialStep, platform->getTutorialstatus());
    EXPECT_EQ(a::kExtraTutorial, platform->getExtra_Tutorialstatus());
    // The login reply carries shop settings as well, which end up in CTwTool and not in the
    // returned object.
    EXPECT_EQ(a::kShopButtonSwitch, CTwTool::Instance()->GetButtonSwitch());
    EXPECT_EQ(a::kShopConversation, CTwTool::Instance()->GetShopConversation(a::kShopConversationId));

    TallowinInfo* stored = answer<TallowinInfo>([&](AmfLoader* l) { l->requestGetTallowin(r, cb(), a::kPlayerId); });
    ASSERT_NE(nullptr, stored);
    // Compares pointers: the manager must hold the very object that the callback received, not an
    // equal one.
    EXPECT_EQ(stored, GameManager::sharedGameManager()->getTallowinInfo());
    EXPECT_EQ(a::kPassword, stored->getPassword());

    UserInfo* login =
        answer<UserInfo>([&](AmfLoader* l) { l->requestExistingUserLogin(r, cb(), a::kPlayerId, a::kPassword); });
    ASSERT_NE(nullptr, login);
    EXPECT_EQ(a::kSessionCode, login->getSession());
    EXPECT_EQ(0, login->getrecovery_flag());

    // A login with a new name creates an account, so the id and password expected are the new
    // player's and not those used above.
    UserInfo* created = answer<UserInfo>([&](AmfLoader* l) { l->requestLogin(r, cb(), "新玩家", 2, "desktop"); });
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(a::kNewPlayerId, created->getPlayerId());
    EXPECT_EQ(a::kNewPassword, created->getPassword());

    // The tutorial steps' replies are dropped unread; the server got both calls.
    env.loader()->requestUpdateTutorial(r, cb(), 16);
    env.loader()->requestUpdateExtraTutorial(r, cb(), 3);
    // With no callback to wait for, the test watches the gateway's record of calls. It also waits
    // for the queue to empty, so that no request is still under way when the fixture is taken
    // down.
    EXPECT_TRUE(env.framesUntil([&] {
        return env.gateway().callsTo("QorService.UpdateTutorial").size() == 1 &&
               env.gateway().callsTo("QorService.UpdateExtraTutorial").size() == 1 && env.loader()->getQueueCount() == 0;
    }));
}

TEST_F(SampleReplies, theCountersMessagesAndResourceListsReadIntoTheirRecords) {
    namespace a = sample::account;
    Receiver* r = receiver.get();
    UserSequence* sequence = answer<UserSequence>([&](AmfLoader* l) { l->requestGetNextSequnece(r, cb()); });
    ASSERT_NE(nullptr, sequence);
    // Pairs each key of the reply with its getter, so the sample's table can be walked by key. A
    // counter added to that table without a line here makes at throw, which fails the test.
    const std::map<std::string, int> read = {
        {"quest", sequence->getquest()},
        {"winBattle", sequence->getwinBattle()},
        {"loseBattle", sequence->getloseBattle()},
        {"continueBattle", sequence->getcontinueBattle()},
        {"healStamina", sequence->gethealStamina()},
        {"extendMaxCharacter", sequence->getextendMaxCharacter()},
        {"extendMaxFriend", sequence->getextendMaxFriend()},
        {"gemGacha0", sequence->getgemGacha0()},
        {"gemGacha1", sequence->getgemGacha1()},
        {"buyItem", sequence->getbuyItem()},
        {"normalGacha", sequence->getnormalGacha()},
        {"levelupMansion", sequence->getlevelupMansion()},
        {"exchange", sequence->getExchange()},
    };
    for (const a::Counter& c : a::kCounters) EXPECT_EQ(c.value, read.at(c.key)) << c.key;
    // Relies on the quest counter being the first entry of kCounters. It shows that the reply also
    // updated the loader's own counts.
    EXPECT_EQ(a::kCounters[0].value, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyQuest));
    ASSERT_NE(nullptr, sequence->getcollaborationGacha());
    EXPECT_EQ(1u, sequence->getcollaborationGacha()->count());
    // Each collaboration gacha has its counter at a base number plus its id, so the id has to be
    // added to find it.
    EXPECT_EQ(a::kCollaborationGachaCount,
              AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyCollaborationGachaBase + a::kCollaborationGachaId));

    QorMessageInfoDict* messages =
        answer<QorMessageInfoDict>([&](AmfLoader* l) { l->requestGetQorMessageData(r, cb(), 1); });
    ASSERT_NE(nullptr, messages);
    ASSERT_NE(nullptr, messages->getQorMessageInfos());
    // The count rules out extra messages, and the lookups below rule out missing or mixed-up ones.
    EXPECT_EQ(std::size(a::kMessages), messages->getQorMessageInfos()->count());
    for (const a::Message& m : a::kMessages) {
        QorMessageInfo* info = messages->getInfoById(m.key);
        ASSERT_NE(nullptr, info) << m.key;
        EXPECT_EQ(m.id, info->getid());
        EXPECT_EQ(m.type, info->gettype());
        EXPECT_EQ(m.text, info->getmessage());
    }

    // The resource server (the routing text sends it here too) hands out the zipped lists.
    AmfClient client;
    for (const auto& [target, file] : {std::pair{"ResourceService.getList", sample::SampleDeployment::kAssetListPath},
                                       std::pair{"ResourceService.getVoiceList", sample::SampleDeployment::kVoiceListPath}}) {
        SCOPED_TRACE(target);
        AMF3::amf_object_handle reply = client.send(target, {}, true);
        ASSERT_FALSE(reply.isnull());
        EXPECT_EQ(10000, reply->get_child("code")->int_value);
        AMF3::amf_object_handle value = reply->get_child("value");
        ASSERT_FALSE(value.isnull());
        // The list must travel as raw bytes. Sent as text, the archive could not be relied on to
        // arrive unchanged.
        ASSERT_EQ(AMF3::DataType::ByteArray, value->type);
        EXPECT_TRUE(std::string(value->bytes.begin(), value->bytes.end()) == lvtest::readFile(at(file)));
    }
    // The list goes by the version the device sends: with the sample's own it is up to date, with 0 (no
    // list recorded) it gets the list, however often it asks.
    for (const auto& [version, code] : {std::pair{std::to_string(sample::SampleDeployment::kAssetListVersion), 10001},
                                        std::pair{std::string("0"), 10000}, std::pair{std::string("0"), 10000}}) {
        SCOPED_TRACE("version " + version);
        // The version is sent as text, so the number from the sample is converted before the call.
        argument sent;
        sent.string = version;
        AMF3::amf_object_handle again = client.send("ResourceService.getList", {sent}, true);
        ASSERT_FALSE(again.isnull());
        EXPECT_EQ(code, again->get_child("code")->int_value);
    }
}

// lv_sample as scripts/run runs it.
class SampleProgram : public ::testing::Test {
protected:
    struct Outcome {
        int status = -1;
        std::string output;
    };
    Outcome run(const std::string& arguments, const std::string& environment = "") {
        const char* bin = std::getenv("LV_BINARY_DIR");
        const std::string exe = std::string(bin ? bin : ".") + "/tools/sample/lv_sample";
        const std::string log = dir.str() + "/output";
        // The three key variables are removed before `environment` is applied, so keys set on the
        // developer's machine cannot change a result. Both output streams go into one log, which
        // lets the search for printed keys cover errors as well.
        const std::string command = "env -u LV_DATA_KEY -u LV_BATTLE_KEY -u LV_WIN_DIGEST_LABELS " +
                                    environment + " '" + exe + "' " + arguments + " >'" + log + "' 2>&1";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, lvtest::readFile(log)};
    }
    lvtest::TempDir dir;
};

TEST_F(SampleProgram, takesItsKeysFromTheSettingsOrTheEnvironmentAndNeverPrintsThem) {
    const std::string settings = dir.write(
        "keys.conf", "data_key = fileDKey\nbattle_key = fileBKey\nwin_digest_labels = fileLabels\n");
    // The folder made here is needed again by the last case below, which expects it to be in use.
    Outcome fromFile = run("--out '" + dir.str() + "/a' --settings '" + settings + "'");
    ASSERT_EQ(0, fromFile.status) << fromFile.output;
    EXPECT_EQ(std::string::npos, fromFile.output.find("fileDKey")) << fromFile.output;
    EXPECT_EQ(std::string::npos, fromFile.output.find("fileLabels")) << fromFile.output;
    AppConfig config;
    ASSERT_TRUE(config.loadFile(dir.str() + "/a/settings.conf"));
    EXPECT_EQ("fileDKey", config.getString(AppConfig::kDataKey));
    EXPECT_EQ("fileLabels", config.getString(AppConfig::kWinDigestLabels));

    // One key comes from the environment and the rest from the file, which shows that the
    // environment wins key by key and does not replace the settings as a whole.
    Outcome fromEnvironment = run("--out '" + dir.str() + "/b' --settings '" + settings + "'", "LV_DATA_KEY=envDataK");
    ASSERT_EQ(0, fromEnvironment.status) << fromEnvironment.output;
    AppConfig other;
    ASSERT_TRUE(other.loadFile(dir.str() + "/b/settings.conf"));
    EXPECT_EQ("envDataK", other.getString(AppConfig::kDataKey));
    EXPECT_EQ("fileBKey", other.getString(AppConfig::kBattleKey));

    struct Case {
        const char* name;
        std::string arguments;
        int status;
        const char* says;
    } cases[] = {
        {"no key", "--out '" + dir.str() + "/c' --settings '" + dir.write("half.conf", "data_key = x1234567\n") + "'", 2,
         "'battle_key' is missing"},
        {"unreadable settings", "--out '" + dir.str() + "/c' --settings '" + dir.str() + "/none.conf'", 2, "none.conf"},
        {"no output folder", "--settings '" + settings + "'", 2, "no --out"},
        {"unknown argument", "--what", 2, "unknown argument"},
        {"folder in use", "--out '" + dir.str() + "/a' --settings '" + settings + "'", 1, "not an empty folder"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.arguments);
        EXPECT_EQ(c.status, r.status) << c.name << "\n" << r.output;
        // The expected words are only part of the message, so the rest of the wording may change
        // freely.
        EXPECT_NE(std::string::npos, r.output.find(c.says)) << c.name << "\n" << r.output;
    }
}

}  // namespace
