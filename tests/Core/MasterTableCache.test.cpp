// Every master table through its binary cache: a synthetic file of the table (every field filled, nested
// rows too) loaded into its slot as the game loads it, written to the cache, read back into a fresh slot: the table's
// kept form must come back byte for byte, and each row with every field as it was loaded.

#include <gtest/gtest.h>
#include <picojson.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GameManager.h"
#include "GameManagerFixture.h"
#include "MasterDataRegistry.h"
#include "MasterJson.h"
#include "Pieces.h"
#include "SampleDeployment.h"

namespace {

// Each row of the table as JSON, one line each.
std::string rowsOf(ParameterBase* table) {
    std::vector<ParameterBase*> rows;
    if (!table || !masterjson::tableRows(table, &rows)) return "(no rows)";
    std::string text;
    for (const ParameterBase* row : rows) text += masterjson::rowJson(row) + "\n";
    return text;
}

// The table's kept form as it stands.
std::string streamOf(ParameterBase* table) {
    ByteStream stream;
    table->serialize(stream);
    return stream.str();
}

struct Case {
    MasterFileTypes type;
    const char* tableClass;
    // False for a table whose cache keeps some fields in another form: the youkai's stat ints live in
    // their dispersed twins there, and read back as 0. Its kept form must still come back whole.
    bool fieldsAsLoaded = true;
};

const Case kCases[] = {
    {MasterFileTypes::Banner, "BannerInfos"},
    {MasterFileTypes::Bond, "BondInfos"},
    {MasterFileTypes::BondQuestDetail, "BondQuestInfos"},
    {MasterFileTypes::Character, "CharacterInfos", false},
    {MasterFileTypes::CharacterExperience, "CharacterExperienceInfos"},
    {MasterFileTypes::Config, "ConfigInfos"},
    {MasterFileTypes::CollaborationGacha, "CollaborationGachaInfos"},
    {MasterFileTypes::EvolutionAdjustment, "EvolutionAdjustmentInfos"},
    {MasterFileTypes::EvolutionMaterial, "EvolutionMaterialInfos"},
    {MasterFileTypes::LeaderSkill, "LeaderSkillInfos"},
    {MasterFileTypes::Mansion, "MansionInfos"},
    {MasterFileTypes::Mission, "MissionInfos"},
    {MasterFileTypes::NormalQuestMap, "NormalQuestInfos"},
    {MasterFileTypes::Experience, "PlayerExpInfos"},
    {MasterFileTypes::Skill, "SkillInfos"},
    {MasterFileTypes::SkillSe, "SkillSEInfos"},
    {MasterFileTypes::SkillType, "SkillTypeInfos"},
    {MasterFileTypes::SpecialQuest, "SpecialQuestInfos"},
    {MasterFileTypes::SaleAdjustment, "SaleAdjustmentInfos"},
    {MasterFileTypes::Serialcode, "SerialCodeInfos"},
    {MasterFileTypes::Species, "SpeciesInfos"},
    {MasterFileTypes::SpecialPeriod, "SpecialPeriodInfos"},
    {MasterFileTypes::GemGacha, "GemGachaEventInfos"},
    {MasterFileTypes::Errand, "ErrandInfos"},
    {MasterFileTypes::ErrandExperience, "ErrandExperienceInfos"},
    {MasterFileTypes::ErrandReward, "ErrandRewardInfos"},
    {MasterFileTypes::ErrandMaterialAttribute, "ErrandMaterialAttributeInfos"},
    {MasterFileTypes::ErrandMaterialSpecies, "ErrandMaterialSpeciesInfos"},
    {MasterFileTypes::PrivilegeEffect, "PrivilegeEffectInfos"},
    {MasterFileTypes::CharacterBonusMaxStatus, "CharacterBonusMaxInfos"},
    {MasterFileTypes::Marquee, "MarqueeInfos"},
    {MasterFileTypes::Rarity, "RarityInfos"},
    {MasterFileTypes::Ranking, "RankingInfos"},
    {MasterFileTypes::RankingEnemyConsecutiveDefeat, "RankingEnemyConsecutiveDefeatInfos"},
    {MasterFileTypes::GemStore, "GemStoreInfos"},
    {MasterFileTypes::HighEvolution, "HighEvolutionInfos"},
    {MasterFileTypes::SkillExtension, "SkillExtensionInfos"},
    {MasterFileTypes::SkillExtensionType, "SkillExtensionTypeInfos"},
    {MasterFileTypes::SpecialQuestType2, "SpecialQuestType2Infos"},
    {MasterFileTypes::SpecialQuestCondition, "SpecialQuestConditionInfos"},
    {MasterFileTypes::SpecialQuestBaseCondition, "SpecialQuestBaseConditionInfos"},
    {MasterFileTypes::Exchange, "ExchangeInfos"},
    {MasterFileTypes::IconImage, "IconImageInfos"},
    {MasterFileTypes::SpecialVirtue, "SpecialVirtueInfos"},
    {MasterFileTypes::GemGachaCampaign, "GemGachaCampaignInfos"},
    {MasterFileTypes::GemStoreCampaign, "GemStoreCampaignInfos"},
    {MasterFileTypes::Item, "ItemInfos"},
    {MasterFileTypes::SpecialQuestSeals, "SpecialQuestSealsInfos"},
    {MasterFileTypes::SpecialQuestSealsDetail, "SpecialQuestSealsDetailInfos"},
    {MasterFileTypes::GachaCharm, "GachaCharmInfos"},
};
static_assert(sizeof kCases / sizeof kCases[0] == kMasterFileTypeCount);

class MasterTableCacheTest : public HubFixture {};

TEST_F(MasterTableCacheTest, everyTableComesBackFromItsCacheWithEveryFieldOfEveryRow) {
    std::vector<std::string> unregistered;
    for (const Case& c : kCases) {
        const char* name = MasterDataRegistry::getName(c.type);
        const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(c.type);
        if (!tableClass) {
            unregistered.push_back(name);
            continue;
        }
        EXPECT_STREQ(c.tableClass, tableClass->create()->tagName()) << name;

        // Loaded as the game loads it: the parsed file handed over, then built into its slot.
        auto json = std::make_unique<picojson::value>();
        ASSERT_EQ("", picojson::parse(*json, masterjson::syntheticTableJson(c.type, {3, 2}))) << name;
        hub()->setJson(GameManager::getMasterJsonFilePath(c.type), std::move(json));
        const std::vector<MasterFileTypes> built = hub()->loadMasterFile();
        ASSERT_EQ(std::vector<MasterFileTypes>{c.type}, built) << name;
        CCRefPtr<ParameterBase> loaded = hub()->getMasterTable(c.type);
        ASSERT_NE(nullptr, loaded.get()) << name;
        const std::string rows = rowsOf(loaded);
        EXPECT_NE(std::string::npos, rows.find('\n')) << name << " holds no rows";
        hub()->setMasterTable(c.type, loaded);
        ASSERT_TRUE(hub()->serializeMasterData(c.type)) << name;
        EXPECT_EQ(0, hub()->checkMasterDataFile(c.type)) << name;

        hub()->setMasterTable(c.type, nullptr);
        ASSERT_TRUE(hub()->deserializeMasterData(c.type)) << name;
        ParameterBase* back = hub()->getMasterTable(c.type);
        ASSERT_NE(nullptr, back) << name;
        EXPECT_NE(loaded.get(), back) << name;
        EXPECT_EQ(streamOf(loaded), streamOf(back)) << name;
        if (c.fieldsAsLoaded) {
            EXPECT_EQ(rows, rowsOf(back)) << name;
        }
    }
    // Every table is registered: a type without a class fails, naming each.
    std::string list;
    for (const std::string& n : unregistered) list += " " + n;
    EXPECT_TRUE(unregistered.empty()) << unregistered.size() << " tables have no class:" << list;
}

TEST_F(MasterTableCacheTest, aSyntheticTableFillsEveryFieldSoALostFieldShows) {
    // The fixture's own promise, checked on one table of each shape: no field keeps its empty value.
    for (MasterFileTypes type : {MasterFileTypes::Config, MasterFileTypes::CollaborationGacha}) {
        const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type);
        ASSERT_NE(nullptr, tableClass);
        const std::string path = GameManager::getMasterJsonFilePath(type);
        writeEnciphered(path, masterjson::syntheticTableJson(type, {2, 2}));
        const std::string rows = rowsOf(tableClass->fromJsonFile(path));
        for (const char* empty : {":0,", ":0}", ":\"\"", ":null", ":[]"})
            EXPECT_EQ(std::string::npos, rows.find(empty)) << empty << " in\n" << rows;
    }
}

// The load the player's start makes, run to its end through the main thread's poll.
bool finishLoad(GameManager* gm) {
    for (int i = 0; i < 2000 && !gm->isMasterDataLoaded(); ++i) {
        gm->pollMasterJsonLoad();
        if (!gm->isMasterDataLoaded()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return gm->isMasterDataLoaded();
}

TEST_F(MasterTableCacheTest, theSampleWorldsTablesComeBackFromTheNextStartsCachesAsTheJsonLoadGaveThem) {
    sample::SampleDeployment deployment({kKey, "Tb8bytes"});
    sample::core::add(deployment);
    sample::world::add(deployment);
    std::set<MasterFileTypes> written;
    for (const sample::SampleFile& f : deployment.files()) {
        const int type = GameManager::getMasterFileType(f.path());
        if (type < 0) continue;
        writeAsset(f.path(), f.bytes());
        written.insert(static_cast<MasterFileTypes>(type));
    }
    ASSERT_FALSE(written.empty());
    int registered = 0;
    for (int i = 0; i < kMasterFileTypeCount; ++i)
        if (MasterDataRegistry::shared().find(static_cast<MasterFileTypes>(i))) ++registered;

    // A first start parses every table and caches those its files gave.
    EXPECT_EQ(registered, hub()->loadMasterData());
    ASSERT_TRUE(finishLoad(hub()));
    std::map<MasterFileTypes, std::pair<std::string, std::string>> loaded;  // rows, kept form
    for (MasterFileTypes type : written) {
        ParameterBase* table = hub()->getMasterTable(type);
        ASSERT_NE(nullptr, table) << MasterDataRegistry::getName(type);
        loaded[type] = {rowsOf(table), streamOf(table)};
    }

    // The next start reads those from their caches and parses only the tables the sample has no file of.
    GameManager::purge();
    EXPECT_EQ(registered - static_cast<int>(written.size()), hub()->loadMasterData());
    ASSERT_TRUE(finishLoad(hub()));
    for (const Case& c : kCases) {
        if (!written.count(c.type)) continue;
        const char* name = MasterDataRegistry::getName(c.type);
        ParameterBase* back = hub()->getMasterTable(c.type);
        ASSERT_NE(nullptr, back) << name;
        EXPECT_EQ(loaded[c.type].second, streamOf(back)) << name;
        if (c.fieldsAsLoaded) {
            EXPECT_EQ(loaded[c.type].first, rowsOf(back)) << name;
        }
    }
}

}  // namespace
