// The sample's world as the game loads it: every master table through the hub's own master load, each
// row's references naming rows that exist, and the default player's records (served by the deployment
// and read through the all-user-data chain) fitting that world.

#include <gtest/gtest.h>
#include <picojson.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "BannerInfo.h"
#include "BannerInfos.h"
#include "BondInfos.h"
#include "BondQuestInfos.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CallbackRecorder.h"
#include "CharacterBonusMaxInfos.h"
#include "CharacterExperienceInfos.h"
#include "CharacterInfos.h"
#include "CollaborationGachaInfos.h"
#include "DeploymentFolder.h"
#include "ErrandData.h"
#include "ErrandDataArray.h"
#include "ErrandExperienceInfos.h"
#include "ErrandInfos.h"
#include "ExchangeInfos.h"
#include "GachaCharmInfos.h"
#include "GameManager.h"
#include "GemGachaCampaignInfos.h"
#include "GemGachaEventInfos.h"
#include "GemStoreCampaignInfos.h"
#include "GemStoreInfos.h"
#include "HighEvolutionInfos.h"
#include "IconImageInfos.h"
#include "ItemInfos.h"
#include "ItemStoreInfos.h"
#include "LeaderSkillInfos.h"
#include "MansionInfos.h"
#include "MasterDataRegistry.h"
#include "MissionInfos.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyGemGacha.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "NormalQuestDetailInfo.h"
#include "NormalQuestInfo.h"
#include "NormalQuestInfos.h"
#include "NormalQuestMapInfo.h"
#include "Pieces.h"
#include "PrivilegeEffectInfos.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "RankingPointRewardInfo.h"
#include "RarityInfos.h"
#include "RowSearch.h"
#include "SOutil.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "SkillExtensionArray.h"
#include "SkillExtensionInfos.h"
#include "SkillExtensionTypeInfos.h"
#include "SkillInfo.h"
#include "SkillInfos.h"
#include "SkillSEInfos.h"
#include "SkillTypeInfos.h"
#include "SpecialPeriodInfos.h"
#include "SpecialQuestBaseConditionArray.h"
#include "SpecialQuestConditionInfo.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestInfos.h"
#include "SpecialQuestSealsDetailInfo.h"
#include "SpecialQuestSealsDetailInfos.h"
#include "SpecialQuestSealsInfo.h"
#include "SpecialQuestSealsInfos.h"
#include "SpeciesInfos.h"
#include "TestSupport.h"
#include "TipInfos.h"

namespace w = sample::world;

namespace {

// One pair of keys for writing and reading: the deployment is enciphered with it, and its data key
// goes to AppConfig in SetUp and to masterJson below. If the two sides differed, no table could be
// deciphered.
const sample::SampleKeys kKeys{"wrldK3y8", "testbttl"};

// The sample written once for the file's tests, and the master data loaded from it as the game loads a
// finished download: the hub's master load over the served files, the world's tables from the JSON.
class SampleWorld : public ::testing::Test {
protected:
    // A fatal assertion here would not keep the tests from running, so the outcome is kept in
    // s_written and each test's SetUp stops on it. The tests that share the written files only
    // read them; the table test below writes to a folder of its own.
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        s_deployment = new sample::SampleDeployment(kKeys);
        sample::buildSample(*s_deployment);
        std::string error;
        s_written = s_deployment->write(s_dir->str() + "/d", &error);
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() {
        delete s_deployment;
        delete s_dir;
    }
    // Each test gets its own server environment and a freshly loaded hub. The data key and the
    // search paths have to be in place before loadMasterData, which needs both to find and
    // decipher the tables. A fatal failure here skips the test's body, but TearDown still runs, so
    // TearDown has to cope with an m_env that was never made.
    void SetUp() override {
        ASSERT_TRUE(s_written);
        m_env = std::make_unique<lvgateway::ServerApiEnvironment>();
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        CCFileUtils::sharedFileUtils()->setSearchPaths({at("resources") + "/", at("assets") + "/"});
        GameManager* gm = hub();
        // The clock decides what counts as open or available, so the checks on active quests,
        // summon events, campaigns and exchange offers further down hold for this time only and
        // not for the machine's own clock.
        gm->setCurrentTime(sample::kServerTime);
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData()) << "every table is parsed from its JSON";
        // loadMasterData only starts the work and answers the number of tables; the hub is ready
        // some frames later, so nothing may be read from it before this wait ends.
        ASSERT_TRUE(m_env->framesUntil([&] { return gm->isMasterDataLoaded(); }));
    }
    // Undoes SetUp so that no state passes from one test to the next: the environment goes before
    // the hub it worked with, and the pools go last, once nothing is left that could still
    // autorelease objects into them.
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        m_env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    // Gives a path inside the written deployment: at("assets/json/mst_tip.enc") is the temporary
    // folder followed by /d/assets/json/mst_tip.enc.
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }

    // Whether the world holds the reward object: money, one of the five materials, a youkai or an item.
    static bool objectExists(int type, const std::string& id) {
        // Money needs no id, so any id passes with type 1. Type 4 and every other number end in
        // the default and count as missing, so a row with a new kind of reward fails its test
        // until a case is added here.
        switch (type) {
            case 1:
                return true;
            case 2:
                // Exactly one character from 1 to 5: "3" passes, while "03", "6" and an empty id
                // do not.
                return id.size() == 1 && id[0] >= '1' && id[0] <= '5';
            case 3:
                return hub()->getCharacters()->getCharacterInfoById(id) != nullptr;
            case 5:
                return hub()->getItemInfos()->getItemInfoById(id) != nullptr;
            default:
                return false;
        }
    }

    // Static because gtest makes a new fixture object for each test, while the folder and the
    // deployment have to last from SetUpTestSuite to TearDownTestSuite.
    static lvtest::TempDir* s_dir;
    static sample::SampleDeployment* s_deployment;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> m_env;
};
lvtest::TempDir* SampleWorld::s_dir = nullptr;
sample::SampleDeployment* SampleWorld::s_deployment = nullptr;
bool SampleWorld::s_written = false;

// The JSON root object of an enciphered master file's bytes, deciphered with the run's key.
picojson::object masterJson(const std::string& bytes) {
    std::string text;
    // The function returns a value, so it cannot use the ASSERT macros, which return nothing. A
    // failure is recorded and the work goes on with whatever text there is.
    EXPECT_TRUE(SOutil::decipherWhole(bytes, kKeys.data, &text));
    while (!text.empty() && text.back() == '\0') text.pop_back();
    picojson::value json;
    EXPECT_EQ("", picojson::parse(json, text));
    // A root of another kind becomes an empty object; a caller that then uses at() gets an
    // exception, which gtest reports as a failure of that test.
    return json.is<picojson::object>() ? json.get<picojson::object>() : picojson::object{};
}

// Works on small deployments of its own and needs no hub, hence a plain TEST without the fixture.
// The first half adds rows that give only some of their fields and reads back what was written;
// the second half adds faulty rows and looks for the reason that write gives.
TEST(SampleWorldTables, aRowGetsEveryFieldOfItsClassNestedRowsTooAndAKeyItsClassLacksIsAProblem) {
    lvtest::TempDir dir;
    sample::SampleDeployment d(kKeys);
    // The returned reference is kept while a second table is added and is read only after write,
    // so adding a file must not move the ones already in the deployment.
    const sample::SampleFile& items = w::addTable(d, "mst_item", R"({"501":{"id":"501","name":"藥"}})");
    const sample::SampleFile& missions =
        w::addTable(d, "mst_mission", R"({"1":{"mission_type":1,"mst_mission":[{"id":"7","obj_num":3}]}})");
    std::string error;
    ASSERT_TRUE(d.write(dir.str() + "/d", &error)) << error;
    EXPECT_TRUE(items.isDownloaded());

    const picojson::object itemRoot = masterJson(items.bytes());
    const picojson::object& item =
        itemRoot.at("mst_item").get<picojson::object>().at("501").get<picojson::object>();
    EXPECT_EQ("藥", item.at("name").get<std::string>()) << "given fields stay";
    // The given row has only id and name. A text field that was left out comes back as an empty
    // string and a number as 0, so the class finds each of its fields present.
    EXPECT_EQ("", item.at("description").get<std::string>());
    EXPECT_EQ(0, item.at("item_max").get<std::int64_t>());
    EXPECT_FALSE(ItemInfos::create()->fromJson(itemRoot)) << "every field filled";
    const picojson::object missionRoot = masterJson(missions.bytes());
    // The table's name occurs twice on the way down: the root's mst_mission holds the groups by
    // key, group "1" holds its own mst_mission, and that one is an array whose first row is the
    // mission. The given obj_num 3 stays, and the missing appearance_id is filled in at this depth
    // too.
    const picojson::object& mission = missionRoot.at("mst_mission")
                                          .get<picojson::object>()
                                          .at("1")
                                          .get<picojson::object>()
                                          .at("mst_mission")
                                          .get<picojson::array>()
                                          .at(0)
                                          .get<picojson::object>();
    EXPECT_EQ(3, mission.at("obj_num").get<std::int64_t>());
    EXPECT_EQ("", mission.at("appearance_id").get<std::string>());
    EXPECT_FALSE(MissionInfos::create()->fromJson(missionRoot));

    // Each case gives a table name, its rows as text and a part of the expected reason. The reason
    // names the place of the fault: keyed rows appear by their key, as in mst_item.501, while rows
    // of an array appear as [] without their position.
    struct Case {
        const char* name;
        const char* rows;
        const char* says;
    } cases[] = {
        {"mst_item", R"({"501":{"id":"501","nmae":"藥"}})", "mst_item.501 has no field 'nmae'"},
        {"mst_mission", R"({"1":{"mst_mission":[{"id":"7","titel":"x"}]}})",
         "mst_mission.1.mst_mission[] has no field 'titel'"},
        {"mst_item", R"([{"id":"501"}])", "mst_item is not of its field's kind"},
        {"mst_item", R"({"501":)", "the rows of mst_item are not JSON"},
        {"mst_enemy", R"({})", "no table class is named mst_enemy"},
    };
    for (const Case& c : cases) {
        // A new deployment for each case, so that a problem left by one case cannot be mistaken
        // for that of the next. addTable itself reports nothing here; the problem comes out when
        // write fails.
        sample::SampleDeployment wrong(kKeys);
        w::addTable(wrong, c.name, c.rows);
        std::string reason;
        EXPECT_FALSE(wrong.write(dir.str() + "/wrong", &reason)) << c.says;
        EXPECT_NE(std::string::npos, reason.find(c.says)) << reason;
    }
}

// Checks each table from two sides: the hub must hold it after its own load, and a new object of
// the same class must find all its fields in the file's JSON. The second pass is needed because a
// table in the hub does not tell whether some of its fields were missing.
TEST_F(SampleWorld, everyTableIsDownloadedAndFillsEveryFieldOfItsRowsWithValuesOfTheFieldsKinds) {
    struct Table {
        std::string name;
        ParameterBase* table;
    };
    std::vector<Table> tables;
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        // The file types are walked by number, so their values have to run from 0 to
        // kMasterFileTypeCount - 1 without a gap.
        const auto type = static_cast<MasterFileTypes>(i);
        EXPECT_NE(nullptr, hub()->getMasterTable(type)) << MasterDataRegistry::getName(type);
        tables.push_back(
            {MasterDataRegistry::getName(type), MasterDataRegistry::shared().find(type)->create()});
    }
    // These two tables are not reached by the loop over the file types, so they are added by hand
    // and go through the same check.
    tables.push_back({"mst_tip", TipInfos::create()});
    tables.push_back({"mst_store", ItemStoreInfos::create()});
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        const sample::SampleFile* file = s_deployment->file("json/" + t.name + ".enc");
        // Fatal because the file is used on the next line; one missing table therefore ends the
        // whole test, and the trace above names it.
        ASSERT_NE(nullptr, file);
        EXPECT_TRUE(file->isDownloaded());
        // fromJson answers true when some field of some row was missing or of another kind.
        EXPECT_FALSE(t.table->fromJson(masterJson(file->bytes())));
    }

    // The tips of both kinds the download screen shows, also among the packaged start-up files.
    TipInfos* tips = TipInfos::deserialize(at("assets/json/mst_tip.enc"));
    ASSERT_NE(nullptr, tips);
    for (int type : w::kTipTypes) {
        ASSERT_NE(nullptr, tips->getTipInfosByType(type)) << type;
        EXPECT_LT(0u, tips->getTipInfosByType(type)->count()) << type;
    }
    // A relative name, found through the search paths that SetUp set, whereas the tips above are
    // read by their full path to make sure that it is the packaged copy.
    ItemStoreInfos* store = ItemStoreInfos::deserialize("json/mst_store.enc");
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(5u, store->getmst_store()->count()) << "one pack of each material";
}

// Walks the youkai by id, which have to be numbered without a gap from kFirstYoukai, and follows
// each reference of a row into the table it names. What has to hold for the world as a whole is
// gathered in the sets and counters and checked after the loop.
TEST_F(SampleWorld, eachYoukaiNamesItsSkillsLeaderSkillEvolutionsBondAndTheRowsOfItsRarityAndSpecies) {
    GameManager* gm = hub();
    std::set<int> rarities, species, attributes;
    int evolutions = 0, highEvolutions = 0, leaders = 0;
    for (int id = w::kFirstYoukai; id < w::kFirstYoukai + w::kYoukaiCount; ++id) {
        SCOPED_TRACE(id);
        CharacterInfo* y = gm->getCharacters()->getCharacterInfoById(std::to_string(id));
        ASSERT_NE(nullptr, y);
        // Rarity and cost are compared with the functions that give them for an id, so the rows
        // and those functions have to change together.
        EXPECT_EQ(w::youkaiRarity(id), y->getrarity());
        EXPECT_EQ(w::youkaiCost(id), y->getcost());
        rarities.insert(y->getrarity());
        species.insert(y->getspecies());
        attributes.insert(y->getattribute());

        SkillInfo* skill = y->getSkillInfo();
        ASSERT_NE(nullptr, skill);
        EXPECT_NE(nullptr, y->getSkillTypeInfo());
        // A lookup that answers 0 is taken as no sound for the skill's effect number.
        EXPECT_NE(0, gm->getSkillSEs()->getSeIdByEffectNum(skill->geteffect_num()));
        // Three tables in a row: the skill lists references, each reference's id names an
        // extension, and the extension names its type. A fatal assertion inside a lambda leaves
        // only the lambda, so a broken reference is recorded and the walk goes on with the next
        // one.
        lvdata::forEach<SkillExtensionArray>(skill->getmst_skill_extension(), [&](SkillExtensionArray* ref) {
            SkillExtensionInfo* extension =
                gm->getSkillExtensionInfos()->getSkillExtentionInfoById(ref->getid());
            ASSERT_NE(nullptr, extension) << ref->getid();
            EXPECT_NE(nullptr, gm->getSkillExtensionTypeInfos()->getSkillExtentionTypeInfoById(
                                   extension->getmst_skill_extension_type_id()));
        });
        // Leader skill, evolution and high evolution are optional: 0 or an empty id means none and
        // is skipped. The counters make sure that these branches were entered at all.
        if (y->getmst_leader_skill_id() != 0) {
            EXPECT_TRUE(y->hasLeaderSkill());
            ++leaders;
        }
        if (!y->getevolution_id().empty()) {
            CharacterInfo* evolved = gm->getCharacters()->getCharacterInfoById(y->getevolution_id());
            ASSERT_NE(nullptr, evolved) << y->getevolution_id();
            // An evolved youkai may keep its rarity but must not fall below it.
            EXPECT_LE(y->getrarity(), evolved->getrarity());
            ++evolutions;
        }
        if (!y->getmst_high_evolution_id().empty()) {
            // The youkai's id names a row of the high evolution table, not the resulting youkai;
            // that one is named by the row's own high_evolution_id, so two lookups are needed.
            HighEvolutionInfo* high =
                gm->getHighEvolutionInfos()->getHighEvolutionInfoById(y->getmst_high_evolution_id());
            ASSERT_NE(nullptr, high);
            EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById(high->gethigh_evolution_id()));
            ASSERT_LT(0, high->getMaterialNum());
            // Types and ids lie in two parallel arrays, and entry m of both makes one material.
            // Type 2 with id "3" is one of the five materials, while type 3 with the same id would
            // be looked up among the youkai.
            for (int m = 0; m < high->getMaterialNum(); ++m) {
                const int type =
                    dynamic_cast<CCInteger*>(high->getMaterialType()->objectAtIndex(m))->getValue();
                const std::string material =
                    dynamic_cast<CCString*>(high->getMaterialId()->objectAtIndex(m))->getCString();
                EXPECT_TRUE(objectExists(type, material)) << type << " " << material;
            }
            ++highEvolutions;
        }
        // Unlike the evolutions a bond is required, so there is no test for an empty id. The final
        // bond level stands in both tables and has to agree, since later checks use the youkai's
        // copy as the limit.
        BondInfo* bond = gm->getBonds()->getBondInfoById(y->getmst_bond_id());
        ASSERT_NE(nullptr, bond);
        EXPECT_EQ(y->getfinal_bond_level(), bond->getfinal_bond_level());
        EXPECT_NE(nullptr, gm->getRarityInfos()->getRarityInfoByRarity(y->getrarity()));
        EXPECT_NE(nullptr, y->getCharacterBonusMaxInfo());
        // The text is Japanese for "unknown", so a species without a proper name of its own fails
        // here.
        EXPECT_NE("不明", y->getSpeciesStr());
        EXPECT_NE("", y->getRarityIconFileName());
        // The growth curve reaches the youkai's highest level.
        EXPECT_NE(nullptr, gm->getCharacterExperiences()->getCharacterExperienceInfoInfoById(
                               y->getrarity(), y->getfinal_level()));
    }
    // The sets hold distinct values, so these sizes show that each rarity and species is used by
    // at least one youkai and that no further one slipped in.
    EXPECT_EQ(w::kRarities, static_cast<int>(rarities.size()));
    EXPECT_EQ(w::kSpecies, static_cast<int>(species.size()));
    EXPECT_EQ(5u, attributes.size());
    // Exactly half of the youkai have an evolution, rounded down: a world of 20 would need 10, one
    // of 21 also 10.
    EXPECT_EQ(w::kYoukaiCount / 2, evolutions);
    EXPECT_LT(0, highEvolutions);
    EXPECT_LT(0, leaders);

    // Every bond quest belongs to a youkai of the world, through that youkai's own bond.
    BondQuestInfos* bondQuests = gm->getBondQuests();
    // Without this an empty table would pass, as the loop below would have nothing to check.
    ASSERT_LT(0u, bondQuests->getmst_bond_quest_detail()->count());
    lvdata::forEach<BondQuestInfo>(bondQuests->getmst_bond_quest_detail(), [&](BondQuestInfo* quest) {
        CharacterInfo* owner = gm->getCharacters()->getCharacterInfoById(quest->getmst_character_id());
        ASSERT_NE(nullptr, owner) << quest->getid();
        EXPECT_EQ(owner->getmst_bond_id(), quest->getmst_bond_id()) << quest->getid();
        // A bond quest belongs to a level from 2 up to its owner's final bond level: with a final
        // level of 5, the levels 2, 3, 4 and 5 are allowed, and 1 never is.
        EXPECT_LE(2, quest->getbond_level());
        EXPECT_GE(owner->getfinal_bond_level(), quest->getbond_level());
    });
}

// Rebuilds the ids of the normal stages from their numbers and looks each one up, then follows the
// special quest to its stages, conditions, seal and ranking. Changing how the world numbers its
// areas or stages means changing the formulas here as well.
TEST_F(SampleWorld, eachQuestStageHasItsAreaAndEnemiesAndTheSpecialQuestItsConditionVirtueSealAndRanking) {
    GameManager* gm = hub();
    NormalQuestInfos* normal = gm->getNormalQuests();
    NormalQuestMapInfo* map = normal->getNormalQuestMapInfoById(w::kNormalQuestMapId);
    ASSERT_NE(nullptr, map);
    ASSERT_EQ(static_cast<unsigned>(w::kNormalQuestAreas), map->getmst_normal_quest()->count());
    for (int area = 1; area <= w::kNormalQuestAreas; ++area) {
        for (int stage = 1; stage <= w::kStagesPerArea; ++stage) {
            // Area 2, stage 1 gives 1000 + 200 + 1 = 1201, and its area's own id is 10 + 2 = 12.
            // The scheme leaves room for 99 stages in an area before the numbers run into the next
            // one.
            const std::string detailId = std::to_string(1000 + 100 * area + stage);
            SCOPED_TRACE(detailId);
            NormalQuestDetailInfo* detail = normal->getNormalQuestDetailInfoByDetailId(detailId);
            ASSERT_NE(nullptr, detail);
            // The way back from the stage to its area, which must lead to the area that the number
            // was built from.
            NormalQuestInfo* owner = normal->getNormalQuestInfoByDetailId(detailId);
            ASSERT_NE(nullptr, owner);
            EXPECT_EQ(std::to_string(10 + area), owner->getid());
            EXPECT_EQ(std::stoi(w::kNormalQuestMapId), detail->getmst_normal_quest_map_id());
            EXPECT_EQ(area, detail->getmst_normal_quest_num());
            EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById(detail->getmst_enemy_id()));
            // Has to be true for the area's highest stage and false for every other one, so both
            // answers are tested.
            EXPECT_EQ(stage == w::kStagesPerArea, owner->isLastQuest(detailId));
        }
    }
    // The second area's stamina is halved while its period runs.
    NormalQuestDetailInfo* halved = normal->getNormalQuestDetailInfoByDetailId("1201");
    // Half the stamina, rounded up: 5 gives (5 + 1) / 2 = 3, and 6 gives 7 / 2 = 3 as well. The
    // row used here is the first stage of area 2.
    EXPECT_EQ((halved->getstamina() + 1) / 2, halved->getRealStamina());

    SpecialQuestInfos* special = gm->getSpecialQuests();
    SpecialQuestInfo* quest = special->getSpecialQuestInfoById(w::kSpecialQuestId);
    ASSERT_NE(nullptr, quest);
    // Open at the server time: the festival and the kitan quest; the limited one whose window has passed
    // is not.
    ASSERT_EQ(2u, special->getActiveQuests()->count()) << "open at the server time";
    EXPECT_FALSE(special->getActiveQuests()->containsObject(special->getSpecialQuestInfoById(w::kPastLimitedQuestId)));
    ASSERT_NE(nullptr, special->getSpecialQuestInfoById(w::kKitanQuestId));
    EXPECT_EQ(0, special->getSpecialQuestInfoById(w::kKitanQuestId)->getlimited_flag());
    ASSERT_NE(nullptr, quest->getSpecialQuestConditionInfo());
    // The condition lists ids on one side and the rows found for them on the other; equal counts
    // mean that no id was left without its row.
    EXPECT_EQ(quest->getSpecialQuestConditionInfo()->getmst_special_quest_base_condition_id()->count(),
              quest->getSpecialQuestConditionInfo()->getSpecialQuestBaseConditionInfos()->count());
    ASSERT_NE(nullptr, quest->getVirtues());
    EXPECT_LT(0u, quest->getVirtues()->count());
    EXPECT_NE(nullptr, quest->getSpecialQuestType2Info());
    EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById(quest->getmst_enemy_id()));
    ASSERT_LT(0u, quest->getmst_special_quest_detail()->count());
    lvdata::forEach<SpecialQuestDetailInfo>(
        quest->getmst_special_quest_detail(), [&](SpecialQuestDetailInfo* stage) {
            EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById(stage->getmst_enemy_id()))
                << stage->getid();
            EXPECT_TRUE(objectExists(stage->getobj_type(), stage->getobj_id())) << stage->getid();
            // The same rounding up as for the normal stages, written with floats: 5 gives 2.5 +
            // 0.5 = 3, and 6 gives 3.5, which the cast cuts to 3.
            EXPECT_EQ(static_cast<int>(stage->getstamina() * 0.5f + 0.5f), stage->getRealStamina())
                << stage->getid();
        });
    EXPECT_FALSE(quest->getQuestCharmEffects(true).empty());

    // A seal is spread over two tables under one id: this row names the quest it opens, and the
    // detail rows fetched next name the items it costs.
    SpecialQuestSealsInfo* seal = lvdata::rowForKey<SpecialQuestSealsInfo>(
        gm->getSpecialQuestSealsInfos()->getmst_special_quest_seals(), w::kSealId);
    ASSERT_NE(nullptr, seal);
    EXPECT_NE(nullptr, special->getSpecialQuestInfoById(seal->getmst_special_quest_id()));
    CCArray* costs = gm->getSpecialQuestSealsDetailInfos()->getSpecialQuestSealsDetailInfoById(w::kSealId);
    ASSERT_NE(nullptr, costs);
    ASSERT_LT(0u, costs->count());
    lvdata::forEach<SpecialQuestSealsDetailInfo>(costs, [&](SpecialQuestSealsDetailInfo* cost) {
        EXPECT_NE(nullptr, gm->getItemInfos()->getItemInfoById(cost->getmst_item_id()));
    });

    // Found only while the ranking is running, so this too depends on the hub's clock.
    RankingInfo* ranking = gm->getRankingInfos()->getAvailableRankingInfoBySpecialQuestId(w::kSpecialQuestId);
    ASSERT_NE(nullptr, ranking);
    ASSERT_LT(0u, ranking->getmst_ranking_point_reward()->count());
    for (const CCDictElement& e : *ranking->getmst_ranking_point_reward()) {
        // The dictionary hands out plain objects. One of another class gives null, and the fatal
        // check keeps it from being used below.
        auto* reward = dynamic_cast<RankingPointRewardInfo*>(e.getObject());
        ASSERT_NE(nullptr, reward);
        EXPECT_TRUE(objectExists(reward->getobj_type(), reward->getobj_id())) << reward->getid();
    }
}

// Follows the offers, campaigns, missions, errands and buildings to the rows they name. A reward
// or a price is a pair of type and id throughout, so they all go through objectExists.
TEST_F(SampleWorld, summonsShopsMissionsAndRewardsNameRowsThatExist) {
    GameManager* gm = hub();
    PrivilegeEffectInfos* effects = gm->getPrivilegeEffectInfos();
    ASSERT_LT(0u, gm->getGemGachaEventInfos()->getmst_gem_gacha()->count());
    lvdata::forEach<GemGachaEventInfo>(
        gm->getGemGachaEventInfos()->getmst_gem_gacha(), [&](GemGachaEventInfo* event) {
            EXPECT_TRUE(event->isAvailable()) << event->getname();
            // The event keeps the effect's id as a number while the effects are looked up by text,
            // hence the conversion; the gem store rows below need the same.
            EXPECT_NE(nullptr,
                      effects->getEffectInfoById(std::to_string(event->getmst_privilege_effect_id())))
                << event->getname();
        });
    EXPECT_FALSE(gm->getGemGachaEventInfos()->getFooterEffects().empty());
    EXPECT_FALSE(gm->getGachaCharmInfos()->getGachaOneCharmEffects().empty());
    EXPECT_FALSE(gm->getGachaCharmInfos()->getGachaTenCharmEffects().empty());
    GemGachaCampaignInfos* campaigns = gm->getGemGachaCampaignInfos();
    // The three campaigns are fetched separately, and any of them may be missing, so each pointer
    // is checked before its price is read. A price of 0 gems is not accepted.
    for (GemGachaCampaignInfo* available :
         {campaigns->getAvailableGachaOneCampaign(), campaigns->getAvailableGachaTenCampaign(),
          campaigns->getAvailableCollaboCampaign()}) {
        ASSERT_NE(nullptr, available);
        EXPECT_LT(0, available->getgem_num()) << available->getid();
    }
    ASSERT_EQ(1u, gm->getCollaborationGachaInfos()->getmst_collaboration_gacha()->count());

    lvdata::forEach<GemStoreInfo>(gm->getGemStoreInfos()->getmst_gem_store(), [&](GemStoreInfo* gems) {
        // A campaign and an effect are optional for gems: an empty id or a 0 means none, and only
        // a given one has to exist.
        if (!gems->getmst_gem_store_campaign_id().empty()) {
            EXPECT_NE(nullptr, lvdata::rowForKey<GemStoreCampaignInfo>(
                                   gm->getGemStoreCampaignInfos()->getmst_gem_store_campaign(),
                                   gems->getmst_gem_store_campaign_id()));
        }
        if (gems->getmst_privilege_effect_id() != 0) {
            EXPECT_NE(nullptr,
                      effects->getEffectInfoById(std::to_string(gems->getmst_privilege_effect_id())));
        }
    });
    // The displayed gem packs are counted from 1, so at least the first place must be filled.
    EXPECT_NE(nullptr, gm->getGemStoreInfos()->getDisplayedGemStoreInfoByDisplayOrder(1));

    ASSERT_LT(0u, gm->getExchangeInfos()->getmst_exchange()->count());
    // Both sides of an exchange are checked: the object that is offered and, in the inner loop,
    // each object it costs.
    lvdata::forEach<ExchangeInfo>(gm->getExchangeInfos()->getmst_exchange(), [&](ExchangeInfo* offer) {
        EXPECT_TRUE(offer->isAvailable()) << offer->getid();
        EXPECT_TRUE(objectExists(offer->getobj_type(), offer->getobj_id())) << offer->getid();
        lvdata::forEach<ExchangeDetailInfo>(offer->getmst_exchange_detail(), [&](ExchangeDetailInfo* cost) {
            EXPECT_TRUE(objectExists(cost->getobj_type(), cost->getobj_id()))
                << offer->getid() << " " << cost->getobj_id();
        });
    });

    // Two mission groups; a mission that waits for another names one that exists, and some do.
    MissionInfos* missions = gm->getMissionInfos();
    // Counts the missions that wait for another one. If there were none, the checks on that link
    // would pass without having tested anything.
    int dependent = 0;
    for (int group : {1, 2}) {
        // The groups are stored under their number as text, so group 1 is the row with the key
        // "1".
        MissionDict* missionsOfGroup =
            lvdata::rowForKey<MissionDict>(missions->getmst_mission(), std::to_string(group));
        ASSERT_NE(nullptr, missionsOfGroup) << group;
        lvdata::forEach<MissionInfo>(missionsOfGroup->getmst_mission(), [&](MissionInfo* mission) {
            EXPECT_TRUE(objectExists(mission->getobj_type(), mission->getobj_id())) << mission->getid();
            // Leaves only the lambda: a mission that waits for nothing is done, and the walk goes
            // on with the next one.
            if (mission->getappearance_id().empty()) return;
            EXPECT_NE(nullptr, missions->getMissionInfoByMissionId(mission->getappearance_id()))
                << mission->getid();
            // The link is tested from the other end as well: the mission that is waited for has to
            // know that it has a follower.
            EXPECT_TRUE(missions->hasChildMission(mission->getappearance_id()));
            ++dependent;
        });
    }
    EXPECT_LT(0, dependent);

    // Each item, material and the money has its icon.
    for (const char* item : {"501", w::kSealItemId, "503"}) {
        EXPECT_NE(nullptr, gm->getItemInfos()->getItemInfoById(item)) << item;
        // 5 is the same type number that objectExists uses for items.
        EXPECT_NE(nullptr, gm->getIconImageInfos()->getIconImageInfo(5, item)) << item;
    }
    // Materials have an icon lookup of their own, and its numbers 1 to 5 are the ids that
    // objectExists accepts for type 2.
    for (int material = 1; material <= 5; ++material)
        EXPECT_NE(nullptr, gm->getIconImageInfos()->getMaterialIconImageInfoByAttribute(material))
            << material;

    // Every errand kind and building has its rows, and the errand period runs.
    for (ErrandTypes type : {ErrandTypes::Near, ErrandTypes::Walk, ErrandTypes::Far}) {
        EXPECT_NE(nullptr, gm->getErrandInfos()->getErrandInfoByType(type)) << static_cast<int>(type);
        // A highest level of 1 would leave an errand kind no room to grow, so at least two levels
        // are asked for.
        EXPECT_LT(1, gm->getErrandExperienceInfos()->getMaxLevelByType(type)) << static_cast<int>(type);
    }
    EXPECT_LT(0u, gm->getErrandInfos()->getSpecialPeriodInfos()->count());
    // Runs over the enum's values from the first building to the last, both included, so a
    // building added outside this range would not be checked.
    for (int building = kMansionMainHouse; building <= kMansionBakeneko; ++building)
        EXPECT_NE(nullptr, gm->getMansionInfos()->getMansionInfoById(static_cast<MansionIds>(building)))
            << building;
}

// The home screen's news replies point into the world: banners, the ranking event, the seal and the stage
// it opens, the exchange offer and the item they pay with.
TEST_F(SampleWorld, theNewsRepliesNameRowsOfTheWorld) {
    namespace sc = sample::servercalls;
    // The constants come from the servercalls side and the rows from the world side; nothing but
    // this test ties the two together here, so an id changed on one side only shows up as a
    // failure.
    GameManager* gm = hub();
    for (const sc::BannerText& text : sc::kBannerTexts) {
        EXPECT_NE(nullptr,
                  lvdata::findFirst<BannerInfo>(gm->getBanners()->getmst_banner(),
                                                [&](BannerInfo* b) { return b->getid() == text.id; }))
            << text.id;
    }
    EXPECT_NE(nullptr, gm->getRankingInfos()->getRankingInfoById(sc::kRankingId));
    SpecialQuestSealsInfo* seal = lvdata::rowForKey<SpecialQuestSealsInfo>(
        gm->getSpecialQuestSealsInfos()->getmst_special_quest_seals(), sc::kSealId);
    ASSERT_NE(nullptr, seal);
    // The reply names a stage, so the quest is found through its stage first and then compared
    // with the one the seal's own row names. Both ways have to end at the same quest.
    SpecialQuestInfo* sealed = gm->getSpecialQuests()->getSpecialQuestInfoByDetailId(sc::kSealQuestDetailId);
    ASSERT_NE(nullptr, sealed);
    EXPECT_EQ(seal->getmst_special_quest_id(), sealed->getid());
    EXPECT_NE(nullptr, lvdata::findFirst<ExchangeInfo>(
                           gm->getExchangeInfos()->getmst_exchange(),
                           [&](ExchangeInfo* x) { return x->getid() == sc::kExchangeId; }));
    EXPECT_NE(nullptr, gm->getItemInfos()->getItemInfoById(sc::kItemId));
}

// The default player's records, served by the deployment, against the world they live in.
TEST_F(SampleWorld, thePlayersBoxPartiesProgressAndErrandsLiveInTheWorld) {
    // The master tables are already in the hub from SetUp; from here on the written folder also
    // answers the requests that the loader sends.
    lvgateway::DeploymentFolder(s_dir->str() + "/d").serve(m_env->gateway());
    // The test holds a reference of its own, so the recorder outlives the frames that pass between
    // the request and its reply.
    auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
    m_env->loader()->requestAllUserData(receiver.get(),
                                        callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
    // The whole chain of requests reports back once, at its end, so a single call means that the
    // player's records can be read from the hub.
    ASSERT_TRUE(m_env->framesUntil([&] { return receiver->calls == 1; }));
    GameManager* gm = hub();

    MyCharacterDictionary* box = gm->getMyCharacters();
    // Together with the loop below this makes the two boxes equal in card numbers: none is
    // missing, and none is there beyond the list.
    ASSERT_EQ(std::size(w::kBox), box->getMyCharacters()->count());
    for (const w::OwnedYoukai& owned : w::kBox) {
        SCOPED_TRACE(owned.cardNo);
        MyCharacter* card = box->getMyCharacter(owned.cardNo);
        ASSERT_NE(nullptr, card);
        CharacterInfo* master = gm->getCharacters()->getCharacterInfoById(card->getCharacterId());
        ASSERT_NE(nullptr, master);
        // A card's level and bond level are the player's, while their limits come from the master
        // row, so a lower limit in the world can break the box without a change to the box itself.
        EXPECT_LE(card->getLevel(), master->getfinal_level());
        EXPECT_LE(card->getBondLevel(), master->getfinal_bond_level());
    }

    CCArray* parties = gm->getMyParties()->getMyParties();
    ASSERT_EQ(std::size(w::kParties), parties->count());
    // The party's cost limit follows from the player's level, so a lower level or dearer youkai
    // can make a party too costly.
    const int maxCost = sample::core::rankMaxCost(sample::servercalls::kPlayerLevel);
    // Filled while the parties are walked and needed again for the errands at the end of the test,
    // so the parties have to be checked first.
    std::set<std::string> inParties;
    lvdata::forEach<MyParty>(parties, [&](MyParty* party) {
        SCOPED_TRACE(party->getId());
        EXPECT_TRUE(party->isAvailableParty()) << "a leader in the first slot";
        EXPECT_LT(0, party->getTotalCost(""));
        EXPECT_GE(maxCost, party->getTotalCost(""));
        lvdata::forEach<MyPartyDetail>(party->getPartyDetails(), [&](MyPartyDetail* slot) {
            // The card number "0" marks an empty slot, which has no card to look up and must not
            // get into the set.
            if (slot->getMyCardNo() == "0") return;
            EXPECT_NE(nullptr, box->getMyCharacter(slot->getMyCardNo())) << slot->getMyCardNo();
            inParties.insert(slot->getMyCardNo());
        });
    });

    QuestDataArray* progress = gm->getMyQuestData();
    EXPECT_EQ(std::size(w::kNormalProgress), progress->getNormalQuests()->count());
    lvdata::forEach<QuestData>(progress->getNormalQuests(), [&](QuestData* q) {
        EXPECT_NE(nullptr, gm->getNormalQuests()->getNormalQuestDetailInfoByDetailId(q->getQuestDetailId()))
            << q->getQuestDetailId();
    });
    // The stage the player has reached is also kept as a constant for the server's replies, and
    // the records have to agree with it.
    EXPECT_EQ(sample::servercalls::kNormalQuestDetailId, progress->getCurrentNormalDetailId());
    lvdata::forEach<QuestData>(progress->getBondQuests(), [&](QuestData* q) {
        EXPECT_NE(nullptr, gm->getBondQuests()->getBondQuestInfoByDetailId(q->getQuestDetailId()))
            << q->getQuestDetailId();
    });
    // Each kind of progress is looked up in its own table by stage id, as a stage of one kind
    // would not be found among those of another.
    lvdata::forEach<QuestData>(progress->getSpecialQuests(), [&](QuestData* q) {
        EXPECT_NE(nullptr, gm->getSpecialQuests()->getSpecialQuestDetailInfoByDetailId(q->getQuestDetailId()))
            << q->getQuestDetailId();
    });
    EXPECT_NE(nullptr, progress->getSealsQuestDataById(w::kSealId));
    // A found local enemy is the enemy of one of its area's local stages.
    ASSERT_NE(nullptr, progress->getLocalEnemies());
    for (const w::FoundEnemies& area : w::kFoundEnemies) {
        NormalQuestInfo* info = gm->getNormalQuests()
                                    ->getNormalQuestMapInfoById(w::kNormalQuestMapId)
                                    ->getNormalQuestInfoById(area.areaId);
        ASSERT_NE(nullptr, info) << area.areaId;
        // Gathers the enemies of the area's stages that carry the local enemy flag. An enemy that
        // appears only on other stages of the area does not count as one that can be found.
        std::set<std::string> local;
        lvdata::forEach<NormalQuestDetailInfo>(info->getmst_normal_quest_detail(),
                                               [&](NormalQuestDetailInfo* d) {
                                                   if (d->getlocal_enemy_flag())
                                                       local.insert(d->getmst_enemy_id());
                                               });
        // The list can hold empty strings for places without an enemy, and these are skipped.
        for (const char* enemy : area.enemies)
            if (*enemy) {
                EXPECT_TRUE(local.count(enemy)) << area.areaId << " " << enemy;
            }
        // At least one enemy is found in each listed area, so its share must be above 0.
        EXPECT_LT(0, info->getPercentageOfFoundEnemy(progress));
    }

    ASSERT_LT(0u, gm->getMyItemArray()->getMyItems()->count());
    lvdata::forEach<MyItem>(gm->getMyItemArray()->getMyItems(), [&](MyItem* item) {
        EXPECT_NE(nullptr, gm->getItemInfos()->getItemInfoById(item->getmst_item_id()))
            << item->getmst_item_id();
    });

    // A summon at the world's single-summon campaign brings a youkai of the world under a new card number.
    GemGachaCampaignInfo* campaign = gm->getGemGachaCampaignInfos()->getAvailableGachaOneCampaign();
    ASSERT_NE(nullptr, campaign);
    // The recorder has already counted the reply to the first request, so the wait is for a call
    // beyond this number; waiting for one call would end at once with the old reply.
    const int before = receiver->calls;
    m_env->loader()->requestRareOneGacha(
        receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply), campaign->getid());
    ASSERT_TRUE(m_env->framesUntil([&] { return receiver->calls > before; }));
    // Gives null if the last reply was of another class, for instance because the summon failed.
    auto* summoned = receiver->as<MyGemGacha>();
    ASSERT_NE(nullptr, summoned);
    ASSERT_NE(nullptr, summoned->getCharacterDic());
    ASSERT_LT(0u, summoned->getCharacterDic()->count());
    for (const CCDictElement& e : *summoned->getCharacterDic()) {
        auto* card = dynamic_cast<MyCharacter*>(e.getObject());
        ASSERT_NE(nullptr, card);
        EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById(card->getCharacterId()))
            << card->getCharacterId();
        // Holds only while the box does not yet contain the summoned card, so this has to be
        // checked before anything adds the reply to the box.
        EXPECT_EQ(nullptr, box->getMyCharacter(card->getMyCardNo())) << card->getMyCardNo();
    }

    ErrandDataArray* errands = gm->getMyErrandData();
    for (const w::Errand& e : w::kErrands) {
        ErrandData* slot = errands->getErrandDataByType(static_cast<ErrandTypes>(e.type));
        ASSERT_NE(nullptr, slot) << e.type;
        // The limit comes from the same experience rows that were checked for each errand kind in
        // the test on the shops and missions.
        EXPECT_GE(gm->getErrandExperienceInfos()->getMaxLevelByType(static_cast<ErrandTypes>(e.type)),
                  slot->getlevel());
        // A status of 0 means that nobody is out, so there is no youkai to look up.
        if (!e.status) continue;
        EXPECT_NE(nullptr, box->getMyCharacter(slot->getcharacter_id())) << e.type;
        EXPECT_FALSE(inParties.count(slot->getcharacter_id())) << "a youkai out on an errand is in no party";
    }
}

}  // namespace

// Gathers the skill and leader kinds of all youkai and then asks for the ones that the battle has
// to meet. It stands outside the unnamed namespace but can use the fixture, which is visible in
// the rest of the file.
TEST_F(SampleWorld, theBattlesSkillKindsLeaderKindsAndPossessionFormsAreAmongTheYoukai) {
    namespace bs = sample::battleskills;
    GameManager* gm = hub();
    std::set<int> types, extended, kinds;
    for (int id = w::kFirstYoukai; id < w::kFirstYoukai + w::kYoukaiCount; ++id) {
        CharacterInfo* y = gm->getCharacters()->getCharacterInfoById(std::to_string(id));
        ASSERT_NE(nullptr, y);
        SkillInfo* skill = y->getSkillInfo();
        ASSERT_NE(nullptr, skill);
        types.insert(skill->getskill_type());
        // The list of extensions may be null as well as empty, and both count as a skill without
        // one.
        if (skill->getmst_skill_extension() && skill->getmst_skill_extension()->count() > 0)
            extended.insert(skill->getskill_type());
        // Not every youkai has a leader skill, so a null one is passed over here.
        if (LeaderSkillInfo* leader = y->getLeaderSkillInfo()) kinds.insert(leader->getleader_skill_type());
        const std::string form = y->getpossession_id();
        // The field has three states: empty, the mark kNoSoulMark, or the id of another youkai.
        // Only the last is a reference that has to lead to a row.
        if (!form.empty() && form != bs::kNoSoulMark) {
            EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById(form)) << id;
        }
    }
    // Each count is 0 or 1 because a set holds a value once; 1 means that at least one youkai has
    // a skill of that kind.
    for (int type : {1, 5, 11, 33, 40}) EXPECT_EQ(1u, types.count(type)) << type;
    EXPECT_EQ(1u, extended.count(40));
    for (int kind : {1, 5, 6}) EXPECT_EQ(1u, kinds.count(kind)) << kind;
    // These are looked up in the table of skill types and not among the youkai, so 101 and 121
    // need a row here even if no youkai's own skill is of that kind.
    for (int type : {1, 33, 101, 121}) {
        SkillTypeInfo* row = gm->getSkillTypes()->getSkillTypeInfoById(std::to_string(type));
        ASSERT_NE(nullptr, row) << type;
        EXPECT_EQ(1, row->getattack_type()) << type;
    }
    // One chosen youkai for each of the two filled states: this one names a real form, the next
    // one carries the mark.
    EXPECT_EQ(std::to_string(bs::kPossessionForm),
              gm->getCharacters()->getCharacterInfoById(std::to_string(bs::kPossessingYoukai))->getpossession_id());
    EXPECT_EQ(bs::kNoSoulMark,
              gm->getCharacters()->getCharacterInfoById(std::to_string(bs::kNoSoulYoukai))->getpossession_id());
    // The mark must not be the id of any youkai, or the loop above could not tell it from a real
    // form.
    EXPECT_EQ(nullptr, gm->getCharacters()->getCharacterInfoById(bs::kNoSoulMark));
}
