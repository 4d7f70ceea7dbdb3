/*
 * Puts the hub's master data load through both of its routes: parsing enciphered JSON on a worker,
 * and reading back the tagged binary caches that the first route leaves on disk. The fixture cuts
 * the shared registry down to five table classes before a test and restores it afterwards.
 * loadMasterData returns how many tables have to be parsed, finishLoad polls until their results
 * are in the hub, and expectFixtureTables compares them with the JSON constants.
 * GameManager::purge plays the restart: the hub's memory goes while the files stay, so the next
 * load finds the caches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "CCDirector.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "GameManagerFixture.h"
#include "MasterDataRegistry.h"
#include "PlayerExpInfos.h"
#include "SettingData.h"

namespace {

// Three stand-in tables for indices whose real classes do not exist yet, covering a dictionary table
// (tag MD02), an array table (MD03) and a table of tag MD04.
#define TEST_BANNER_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                             \
    FIELD(priority, Int)
// Row class of two tables: both TestBannerInfos and TestSpecialQuestInfos hold dictionaries of it,
// so a new field here changes the cached form of the MD02 and the MD04 table alike.
class TestBannerInfo : public ParameterBase {
    LV_PARAMETER_CLASS(TestBannerInfo, "id", TEST_BANNER_INFO_FIELDS)
};
#define TEST_BANNER_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_banner, RowDict<TestBannerInfo>)
class TestBannerInfos : public ParameterBase {
    LV_PARAMETER_CLASS(TestBannerInfos, nullptr, TEST_BANNER_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(TestBannerInfos)
};

// The reward is a Float so that one column meets both number forms in kMissionJson, the fraction
// 2.5 and the whole number 1.
#define TEST_MISSION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                              \
    FIELD(title, String)                           \
    FIELD(reward, Float)
class TestMissionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(TestMissionInfo, "id", TEST_MISSION_INFO_FIELDS)
};
// The member name has to equal the outer key of the JSON and the name of the index the class is
// registered for; a JSON object without that key gives no table.
#define TEST_MISSION_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_mission, RowArray<TestMissionInfo>)
class TestMissionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(TestMissionInfos, nullptr, TEST_MISSION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(TestMissionInfos)
};

#define TEST_SPECIAL_QUEST_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_special_quest, RowDict<TestBannerInfo>)
class TestSpecialQuestInfos : public ParameterBase {
    LV_PARAMETER_CLASS(TestSpecialQuestInfos, nullptr, TEST_SPECIAL_QUEST_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(TestSpecialQuestInfos)
};

const char* kConfigJson = R"({"mst_config":{
    "HEAL_STAMINA_INTERVAL":{"config_key":"HEAL_STAMINA_INTERVAL","int_value":300,"string_value":""},
    "SUPPORT_MAIL_ADDRESS":{"config_key":"SUPPORT_MAIL_ADDRESS","int_value":0,"string_value":"a@b.invalid"}}})";
// The experience and stamina values differ between the two rows, so a lookup that returns the
// wrong row shows up in expectFixtureTables.
const char* kExperienceJson = R"({"mst_experience":[
    {"experience":10,"level":1,"max_cost":20,"max_friend":5,"max_stamina":10},
    {"experience":25,"level":2,"max_cost":22,"max_friend":6,"max_stamina":11}]})";
const char* kBannerJson = R"({"mst_banner":{"b1":{"id":"b1","priority":3},"b2":{"id":"b2","priority":1}}})";
const char* kMissionJson =
    R"({"mst_mission":[{"id":"m1","title":"初陣","reward":2.5},{"id":"m2","title":"二","reward":1}]})";
const char* kSpecialQuestJson = R"({"mst_special_quest":{"q9":{"id":"q9","priority":9}}})";

struct Fixture {
    MasterFileTypes type;
    const char* json;
};
// SetUp writes one asset per entry and the loops over all tables run on this list, so its length
// has to stay equal to kRegisteredTables.
const Fixture kFixtures[] = {
    {MasterFileTypes::Config, kConfigJson},
    {MasterFileTypes::Experience, kExperienceJson},
    {MasterFileTypes::Banner, kBannerJson},
    {MasterFileTypes::Mission, kMissionJson},
    {MasterFileTypes::SpecialQuest, kSpecialQuestJson},
};
// Two real classes (Config, Experience) plus the three test classes. With no cache on disk,
// loadMasterData has to report exactly this many tables to parse.
constexpr int kRegisteredTables = 5;

// The registry is one shared object that outlives a test, so whatever SetUp takes out or adds has
// to be undone in TearDown, or later tests would load other tables.
class MasterDataTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        MasterDataRegistry& registry = MasterDataRegistry::shared();
        // The load under test is of the five fixture tables alone: every other registered class, and the
        // real classes of the three tables the test's own classes stand in for, are set aside for the
        // test, so the counts do not change with each table class that joins the list.
        for (int i = 0; i < kMasterFileTypeCount; ++i) {
            const auto type = static_cast<MasterFileTypes>(i);
            const bool isRealFixture = type == MasterFileTypes::Config || type == MasterFileTypes::Experience;
            if (isRealFixture || !registry.find(type)) continue;
            // The entry is copied out through the pointer from find before remove drops it;
            // TearDown registers the class again from this copy.
            m_setAside.emplace_back(type, *registry.find(type));
            registry.remove(type);
        }
        // A refused registration would only surface later as a wrong table count, so it stops the
        // set-up here.
        ASSERT_TRUE(registry.add<TestBannerInfos>(MasterFileTypes::Banner));
        ASSERT_TRUE(registry.add<TestMissionInfos>(MasterFileTypes::Mission));
        ASSERT_TRUE(registry.add<TestSpecialQuestInfos>(MasterFileTypes::SpecialQuest));
        for (const Fixture& f : kFixtures)
            writeEnciphered(GameManager::getMasterJsonFilePath(f.type), f.json);
    }
    void TearDown() override {
        MasterDataRegistry& registry = MasterDataRegistry::shared();
        // The test classes leave first, because the real classes of these same three indices may
        // be waiting in m_setAside to take their places again.
        registry.remove(MasterFileTypes::Banner);
        registry.remove(MasterFileTypes::Mission);
        registry.remove(MasterFileTypes::SpecialQuest);
        // add wants the member list of the class besides the entry itself, so one table is created
        // just to hand over its list.
        for (const auto& [type, tableClass] : m_setAside)
            registry.add(type, tableClass, tableClass.create()->_getClassVarList());
        // The base goes last: it finalizes the pool manager, and the tables created just above
        // are, by the cocos2d convention for create, left to the autorelease pool.
        HubFixture::TearDown();
    }
    std::vector<std::pair<MasterFileTypes, MasterDataRegistry::TableClass>> m_setAside;

    // Runs the load to its end through the main thread's poll; false when it did not finish in time.
    static bool finishLoad(GameManager* gm) {
        // With 1000 rounds of 5 ms a stuck load fails after five seconds or a little more instead
        // of hanging the run. A hub that got everything from caches is already loaded and skips
        // the loop.
        for (int i = 0; i < 1000 && !gm->isMasterDataLoaded(); ++i) {
            gm->pollMasterJsonLoad();
            if (!gm->isMasterDataLoaded()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return gm->isMasterDataLoaded();
    }

    // A first load from JSON, then a fresh hub, as at the next start.
    void loadOnceAndRestart() {
        // Caches left by an earlier round of a looping test would lower the count below five, so
        // they are deleted before the load.
        hub()->removeAllMasterDataFile();
        ASSERT_EQ(kRegisteredTables, hub()->loadMasterData());
        ASSERT_TRUE(finishLoad(hub()));
        GameManager::purge();
    }

    // The tables as the fixtures describe them.
    static void expectFixtureTables(GameManager* gm) {
        ConfigInfos* configs = gm->getConfigs();
        ASSERT_NE(configs, nullptr);
        EXPECT_EQ(300, configs->getConfigInt(ConfigInfos::HEAL_STAMINA_INTERVAL));
        EXPECT_EQ("a@b.invalid", configs->getConfigString(ConfigInfos::SUPPORT_MAIL_ADDRESS));
        PlayerExpInfos* exps = gm->getPlayerExps();
        ASSERT_NE(exps, nullptr);
        // The argument is not matched against the level column: asking for 1 gives the row with
        // level 2, experience 25 and stamina 11, the second one in kExperienceJson.
        ASSERT_NE(exps->getPlayerExpInfoByLevel(1), nullptr);
        EXPECT_EQ(25, exps->getPlayerExpInfoByLevel(1)->getexperience());
        EXPECT_EQ(11, exps->getPlayerExpInfoByLevel(1)->getmax_stamina());
        // The cast also proves which class built the table: a real banner class left in the
        // registry would give null here.
        auto* banners = dynamic_cast<TestBannerInfos*>(gm->getMasterTable(MasterFileTypes::Banner));
        ASSERT_NE(banners, nullptr);
        ASSERT_NE(banners->getmst_banner(), nullptr);
        auto* b1 = dynamic_cast<TestBannerInfo*>(banners->getmst_banner()->objectForKey("b1"));
        ASSERT_NE(b1, nullptr);
        EXPECT_EQ(3, b1->getpriority());
        auto* missions = dynamic_cast<TestMissionInfos*>(gm->getMasterTable(MasterFileTypes::Mission));
        ASSERT_NE(missions, nullptr);
        ASSERT_EQ(2u, missions->getmst_mission()->count());
        auto* m1 = dynamic_cast<TestMissionInfo*>(missions->getmst_mission()->objectAtIndex(0));
        EXPECT_EQ("初陣", m1->gettitle());
        EXPECT_FLOAT_EQ(2.5f, m1->getreward());
        auto* quests =
            dynamic_cast<TestSpecialQuestInfos*>(gm->getMasterTable(MasterFileTypes::SpecialQuest));
        ASSERT_NE(quests, nullptr);
        EXPECT_EQ(1u, quests->getmst_special_quest()->count());
    }

    // Goes through the hub object because the folder depends on the storage chosen in the hub's
    // SettingData.
    std::string cachePath(MasterFileTypes type) { return hub()->getMasterFilePath(type); }
};

TEST_F(MasterDataTest, everyIndexHasItsNameJsonPathAndCacheTag) {
    struct Case {
        int index;
        const char* name;
        const char* tag;
    };
    // A sample of indices with their names and tags. Tags are shared between tables, as MD01 is by
    // four of these, so a tag alone does not tell which table a cache holds.
    const Case cases[] = {{0, "mst_banner", "MD02"},
                          {2, "mst_bond_quest_detail", "MD01"},
                          {5, "mst_config", "MD01"},
                          {11, "mst_mission", "MD03"},
                          {13, "mst_experience", "MD01"},
                          {17, "mst_special_quest", "MD04"},
                          {32, "mst_ranking", "MD04"},
                          {43, "mst_special_virtue", "MD02"},
                          {45, "mst_gem_store_campaign", "MD03"},
                          {49, "mst_gacha_charm", "MD01"}};
    for (const Case& c : cases) {
        const auto type = static_cast<MasterFileTypes>(c.index);
        EXPECT_STREQ(c.name, MasterDataRegistry::getName(type));
        EXPECT_STREQ(c.tag, MasterDataRegistry::getTag(type));
        EXPECT_EQ(std::string("json/") + c.name + ".enc", GameManager::getMasterJsonFilePath(type));
    }
    // Goes through all indices, not just the sample: if two of them shared a path, the lookup
    // could return only one of the two and the other would fail.
    for (int i = 0; i < kMasterFileTypeCount; ++i)
        EXPECT_EQ(i, GameManager::getMasterFileType(
                         GameManager::getMasterJsonFilePath(static_cast<MasterFileTypes>(i))));
    // The whole path has to match. The cache's extension, a bare table name, a trailing space and
    // an unlisted file from the same folder all give -1.
    for (const char* other :
         {"", "json/mst_config.bin", "mst_config", "json/mst_config.enc ", "json/tutorial_mst_character.enc"})
        EXPECT_EQ(-1, GameManager::getMasterFileType(other)) << other;
}

TEST_F(MasterDataTest, aTableClassIsRefusedForAnotherTablesIndex) {
    MasterDataRegistry& registry = MasterDataRegistry::shared();
    lvtest::LogCapture log;
    // Each of these two classes carries the member of another table than the index names:
    // mst_banner against mst_config here, and the configuration table against the bond index
    // below.
    EXPECT_FALSE(registry.add<TestBannerInfos>(MasterFileTypes::Config));
    EXPECT_FALSE(registry.add<ConfigInfos>(MasterFileTypes::Bond));
    EXPECT_TRUE(log.contains("'mst_config'"));
    // SetUp has emptied this index if it held a class, so null here means that the refused add
    // stored nothing.
    EXPECT_EQ(nullptr, registry.find(MasterFileTypes::Bond));
    ASSERT_NE(nullptr, registry.find(MasterFileTypes::Config));
    // The refused registration left the real class in place.
    ParameterBase* table = registry.find(MasterFileTypes::Config)->create();
    EXPECT_NE(nullptr, dynamic_cast<ConfigInfos*>(table));
}

TEST_F(MasterDataTest, aFirstLoadParsesTheJsonOnTheWorkerAndCachesEveryTableUnderItsTag) {
    GameManager* gm = hub();
    EXPECT_EQ(kRegisteredTables, gm->loadMasterData());
    // Both states are accepted, so the result does not hang on how quickly the worker gets through
    // five small files.
    EXPECT_TRUE(gm->isMasterDataLoading() || gm->isMasterDataLoaded());
    // -1 stands apart from 0, which means that nothing is left to parse.
    EXPECT_EQ(-1, gm->loadMasterData());  // one load at a time
    ASSERT_TRUE(finishLoad(gm));
    expectFixtureTables(gm);
    for (const Fixture& f : kFixtures) {
        const std::string cache = decipherFile(cachePath(f.type));
        const std::string tag = MasterDataRegistry::getTag(f.type);
        // A cache is the four-byte tag, one flag byte, the table's data and the tag again. Tags
        // and flag alone take 4 + 1 + 4 = 9 bytes, so anything longer holds data.
        ASSERT_GT(cache.size(), 9u) << tag;
        EXPECT_EQ(tag, cache.substr(0, 4));
        EXPECT_EQ('\0', cache[4]) << "a table follows";
        EXPECT_EQ(tag, cache.substr(cache.size() - 4));
        // 0 means that the file deciphers and has the right tags, -1 that there is no file, and -2
        // that a file is there but fails the check.
        EXPECT_EQ(0, gm->checkMasterDataFile(f.type));
    }
    // Indices without a class take no part: no cache appears for them.
    EXPECT_EQ(-1, gm->checkMasterDataFile(MasterFileTypes::Bond));
}

TEST_F(MasterDataTest, theDirectorsFramesCompleteTheLoad) {
    GameManager* gm = hub();
    ASSERT_EQ(kRegisteredTables, gm->loadMasterData());
    CCDirector* director = CCDirector::sharedDirector();
    director->startAnimation();
    // pollMasterJsonLoad is not called in this test, so the load can only complete through what
    // the director runs in its frames.
    for (int i = 0; i < 1000 && !gm->isMasterDataLoaded(); ++i) {
        director->mainLoop(1.0f / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(gm->isMasterDataLoaded());
    expectFixtureTables(gm);
}

TEST_F(MasterDataTest, theNextStartReadsEveryTableFromItsCacheWithoutParsingJson) {
    loadOnceAndRestart();
    // Were anything parsed, these would give no tables.
    for (const Fixture& f : kFixtures)
        writeEnciphered(GameManager::getMasterJsonFilePath(f.type), "not json");
    // No table needs parsing, so the load is complete when the call returns and neither a poll nor
    // finishLoad is needed.
    EXPECT_EQ(0, hub()->loadMasterData());
    EXPECT_TRUE(hub()->isMasterDataLoaded());
    expectFixtureTables(hub());
}

TEST_F(MasterDataTest, aDamagedCacheIsRebuiltFromItsJson) {
    using Damage = std::string (*)(const std::string& plain);
    struct Case {
        const char* what;
        Damage damage;  // turns the deciphered cache into what is written back
        bool encipher;  // write it back enciphered
        int check;      // what checkMasterDataFile then says
    };
    // The check compares only the tags at both ends, so damage between them passes with 0 and is
    // caught when the table is read. In the last case the stored bytes are plain and end in "D02x"
    // instead of "MD02".
    const Case cases[] = {
        {"an older tag at head and tail",
         [](const std::string& p) { return "MD01" + p.substr(4, p.size() - 8) + "MD01"; }, true, -2},
        {"a wrong tail", [](const std::string& p) { return p.substr(0, p.size() - 4) + "MD09"; }, true, -2},
        {"cut to its first half", [](const std::string& p) { return p.substr(0, p.size() / 2); }, true, -2},
        {"garbled inside, head and tail intact",
         [](const std::string& p) {
             std::string d = p;
             // Starts at 5 to keep the tag and the flag byte, and stops four bytes before the end
             // to keep the tail, so only the table's data is overwritten.
             for (std::size_t i = 5; i < d.size() - 4; ++i) d[i] = static_cast<char>(0x7f);
             return d;
         },
         true, 0},
        {"a table written as absent",
         [](const std::string& p) { return p.substr(0, 4) + '\x01' + p.substr(0, 4); }, true, 0},
        {"bytes that are not enciphered", [](const std::string& p) { return p + "x"; }, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadOnceAndRestart();
        const std::string path = cachePath(MasterFileTypes::Banner);
        const std::string damaged = c.damage(decipherFile(path));
        ASSERT_TRUE(CCFileUtils::sharedFileUtils()->writeDataToFile(
            c.encipher ? SOutil::encipherWhole(damaged, kKey) : damaged, path));
        EXPECT_EQ(c.check, hub()->checkMasterDataFile(MasterFileTypes::Banner));
        // The slot is compared before and after, since a refused cache must not replace what the
        // hub holds, not even with null.
        ParameterBase* held = hub()->getMasterTable(MasterFileTypes::Banner);
        EXPECT_FALSE(hub()->deserializeMasterData(MasterFileTypes::Banner)) << "refused on its own too";
        EXPECT_EQ(held, hub()->getMasterTable(MasterFileTypes::Banner));

        EXPECT_EQ(1, hub()->loadMasterData()) << "only the damaged table is parsed";
        ASSERT_TRUE(finishLoad(hub()));
        expectFixtureTables(hub());
        EXPECT_EQ(0, hub()->checkMasterDataFile(MasterFileTypes::Banner));
        // A second restart shows that the rebuild was written to disk and not just kept in memory:
        // now nothing at all is parsed.
        GameManager::purge();
        EXPECT_EQ(0, hub()->loadMasterData()) << "the rebuilt cache is sound";
        GameManager::purge();
    }
}

TEST_F(MasterDataTest, aJsonFileThatGivesNoTableWritesNoCacheAndIsTriedAgainNextTime) {
    // A null text has two meanings, told apart by encipher: false leaves the file missing, true
    // writes good JSON under a key that is not the test's.
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        bool encipher;
    };
    // The brackets balance, so only the depth is wrong with this text. The string is declared
    // before the cases because one of them keeps its c_str pointer.
    const std::string depthBomb = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {"a missing file", nullptr, false},
        {"enciphered text that is not JSON", "{\"mst_banner\": {", true},
        {"a number past the double range", R"({"mst_banner":[{"id":1,"cost":1e999}]})", true},
        {"a text holding a lone surrogate", R"({"mst_banner":[{"id":1,"url":"\ud800x"}]})", true},
        {"arrays nested a hundred thousand deep", depthBomb.c_str(), true},
        {"a JSON array", "[1, 2]", true},
        {"an object without the table's member", R"({"mst_bond":{}})", true},
        {"bytes enciphered under another key", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string json = GameManager::getMasterJsonFilePath(MasterFileTypes::Banner);
        // Takes away the good file from SetUp or the one from the previous round; without this the
        // missing-file case would find a table.
        std::filesystem::remove(dir.path() / "assets" / json);
        if (c.text) {
            if (c.encipher)
                writeEnciphered(json, c.text);
            else
                writeAsset(json, c.text);
        } else if (c.encipher) {
            writeAsset(json, SOutil::encipherWhole(kBannerJson, "OtherKey"));
        }
        GameManager* gm = hub();
        // The broken table is counted as well: the count is taken before anyone knows whether the
        // JSON will give a table.
        EXPECT_EQ(kRegisteredTables, gm->loadMasterData());
        ASSERT_TRUE(finishLoad(gm));
        EXPECT_EQ(nullptr, gm->getMasterTable(MasterFileTypes::Banner));
        EXPECT_EQ(-1, gm->checkMasterDataFile(MasterFileTypes::Banner));
        EXPECT_NE(nullptr, gm->getConfigs()) << "the other tables load and cache as usual";
        EXPECT_EQ(0, gm->checkMasterDataFile(MasterFileTypes::Mission));
        GameManager::purge();
        EXPECT_EQ(1, hub()->loadMasterData())
            << "the broken table is parsed again, the others come from caches";
        ASSERT_TRUE(finishLoad(hub()));
        GameManager::purge();
        // The next round expects five tables to parse again, so the caches of the four good ones
        // have to go.
        hub()->removeAllMasterDataFile();
        GameManager::purge();
    }
}

TEST_F(MasterDataTest, aFailedRebuildKeepsTheTableTheHubAlreadyHolds) {
    GameManager* gm = hub();
    ConfigInfos* held = ConfigInfos::create();
    gm->setConfigs(held);
    writeEnciphered(GameManager::getMasterJsonFilePath(MasterFileTypes::Config), "garbage");
    // Feeds the rebuild by hand, without loadMasterData or its worker: setJson stores the outcome
    // of reading the file, and loadMasterFile then tries to turn it into a table.
    gm->setJson(GameManager::getMasterJsonFilePath(MasterFileTypes::Config),
                GameManager::readJsonFile(GameManager::getMasterJsonFilePath(MasterFileTypes::Config)));
    EXPECT_TRUE(gm->loadMasterFile().empty());
    EXPECT_EQ(held, gm->getConfigs());
}

TEST_F(MasterDataTest, plainJsonWhoseSizeIsNoMultipleOfEightIsReadAsItStands) {
    const std::string text = R"({"mst_banner":{"p":{"id":"p","priority":7}}})";
    // The text is 44 bytes long, which leaves 4 over a multiple of eight. Enciphered files come in
    // whole blocks of eight, so this length marks the text as plain; an edit that makes it a
    // multiple would test something else.
    ASSERT_NE(0u, text.size() % 8);
    writeAsset(GameManager::getMasterJsonFilePath(MasterFileTypes::Banner), text);
    TestBannerInfos* table =
        TestBannerInfos::deserialize(GameManager::getMasterJsonFilePath(MasterFileTypes::Banner));
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(7, dynamic_cast<TestBannerInfo*>(table->getmst_banner()->objectForKey("p"))->getpriority());
}

TEST_F(MasterDataTest, anEmptySlotIsCachedAsTagFlagTagAndReadsBackAsNoTable) {
    GameManager* gm = hub();
    ASSERT_TRUE(gm->serializeMasterData(MasterFileTypes::Banner));
    // The flag byte 1 marks an absent table. The hex escape ends after 01 because M is not a hex
    // digit, so the literal has the intended nine bytes.
    EXPECT_EQ(std::string("MD02\x01MD02"), decipherFile(cachePath(MasterFileTypes::Banner)));
    EXPECT_EQ(0, gm->checkMasterDataFile(MasterFileTypes::Banner));
    // The cache is well formed and passes the check, yet reading it reports false because there is
    // no table to put into the slot.
    EXPECT_FALSE(gm->deserializeMasterData(MasterFileTypes::Banner));
    EXPECT_EQ(nullptr, gm->getMasterTable(MasterFileTypes::Banner));
}

TEST_F(MasterDataTest, removeAllMasterDataFileDeletesEveryCache) {
    loadOnceAndRestart();
    for (const Fixture& f : kFixtures) ASSERT_EQ(0, hub()->checkMasterDataFile(f.type));
    hub()->removeAllMasterDataFile();
    for (const Fixture& f : kFixtures) EXPECT_EQ(-1, hub()->checkMasterDataFile(f.type));
    EXPECT_TRUE(hub()->removeMasterDataFile(MasterFileTypes::Config)) << "removing what is gone succeeds";
}

TEST_F(MasterDataTest, cachesLiveInTheSupportFolderOfTheChosenStorage) {
    SettingData* settings = SettingData::create();
    hub()->setSettingData(settings);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The setting changes after the hub has received the object, so the hub has to look it up on
    // each call. Only the SD card value leads to its own folder; the other values tried here fall
    // back to storage 0.
    for (int storage : {0, 1, 2, 3}) {
        settings->setResourcePathType(storage);
        const int expected = storage == CCFileUtils::kStorageSdCard ? CCFileUtils::kStorageSdCard : 0;
        EXPECT_EQ(files->getAppSupportPath(expected) + "mst_config.bin",
                  hub()->getMasterFilePath(MasterFileTypes::Config))
            << storage;
        EXPECT_EQ(files->getAppSupportPath(expected) + "Resources/", hub()->getResourcePath()) << storage;
    }
    // Were the two folders the same, the loop above would pass whatever the hub did with the
    // setting.
    EXPECT_NE(files->getAppSupportPath(0), files->getAppSupportPath(2));
}

}  // namespace
