/*
 * Checks the quest tree of maps, areas and stages: walking it by index and id, finding a stage's
 * place in it, and deriving values from it. The derived values need more than the tree itself.
 * Stamina depends on the clock and on the table of special periods, while lock status and enemy
 * percentage depend on progress data passed in by the caller. The fixture installs the same tree
 * and sets the same time before each test, and the helpers at the top build stages, areas and
 * periods as JSON.
 */
#include "NormalQuestInfos.h"

#include "CCValue.h"
#include "MasterTableFixture.h"
#include "QuestDataArray.h"
#include "QuestProgress.h"
#include "SpecialPeriodInfos.h"

namespace {

// Each period below starts or ends a few seconds from this moment, so moving the clock slightly
// opens or closes it.
constexpr double kNow = 1700000000;

// The id is worked into the name, the scripts and the enemy id, so "s4" gets "Stage s4", "pr_s4"
// and "ep_s4". The map and area numbers are plain fields: nothing here ties them to where the
// stage is nested, so callers must keep the two in step.
std::string stage(const std::string& id, int map, int area, int stamina) {
    return R"({"battle": 3, "description": "d", "epilogue_script": "ep_)" + id + R"(", "icon_earth": 0,
        "icon_fire": 1, "icon_metal": 0, "icon_water": 0, "icon_wood": 1, "id": ")" +
           id + R"(", "image_id": 2,
        "local_enemy_flag": 1, "mst_enemy_id": "en)" +
           id + R"(", "mst_normal_quest_map_id": )" + std::to_string(map) + R"(, "mst_normal_quest_num": )" +
           std::to_string(area) + R"(, "name": "Stage )" + id + R"(", "prologue_script": "pr_)" + id +
           R"(", "stamina": )" + std::to_string(stamina) + R"(, "x_coord": 10, "y_coord": 20})";
}

// The stages are passed as JSON text already joined by commas; no text at all gives an area with
// an empty list.
std::string area(const std::string& id, int localEnemies, const std::string& stages) {
    return R"({"id": ")" + id + R"(", "local_enemy": )" + std::to_string(localEnemies) +
           R"(, "name": "Area )" + id +
           R"(", "image_id": 1, "x_coord": 5, "y_coord": 6, "mst_normal_quest_detail": [)" + stages + "]}";
}

// Map m1: area a1 (stages s1, s2), area a2 (s3, and s2 again). Map m2: area a3 (s4), area a4 without stages.
const std::string kQuestsJson = R"({"mst_normal_quest_map": [
    {"id": "m1", "image_id": 1, "name": "First", "mst_normal_quest": [)" +
                                area("a1", 4, stage("s1", 1, 1, 15) + "," + stage("s2", 1, 1, 10)) + "," +
                                area("a2", 0, stage("s3", 1, 2, 9) + "," + stage("s2", 1, 2, 99)) + R"(]},
    {"id": "m2", "image_id": 2, "name": "Second", "mst_normal_quest": [)" +
                                area("a3", 3, stage("s4", 2, 1, 15)) + "," + area("a4", 0, "") + "]}]}";

// The percentage counts in hundredths of a percent, so 5000 halves a cost: 15 * 5000 / 10000 =
// 7.5. Map and area go in as strings, although a stage holds them as numbers. The weekday flags
// are 0 and the list of times is empty, which does not close the period, so start and finish alone
// decide here.
std::string staminaPeriod(int map, int area, int percentage, double start, double finish) {
    return R"({"period_setting_type": 1, "special_period_category": 2, "special_period_type": 3,
        "start_datetime": )" +
           std::to_string(start) + R"(, "finish_datetime": )" + std::to_string(finish) +
           R"(, "percentage": )" + std::to_string(percentage) + R"(, "mst_privilege_effect_id": 0,
        "param_id1": ")" +
           std::to_string(map) + R"(", "param_id2": ")" + std::to_string(area) + R"(",
        "appearance_fri": 0, "appearance_mon": 0, "appearance_sat": 0, "appearance_sun": 0, "appearance_thu": 0,
        "appearance_tue": 0, "appearance_wed": 0, "appearance_time": []})";
}

class NormalQuestInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        m_table = install<NormalQuestInfos>(kQuestsJson);
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_table
        // without checking it.
        ASSERT_NE(nullptr, m_table);
        setNow(kNow);
    }
    // Progress: detail id -> status; a missing id has no record.
    static QuestDataArray* progress(std::initializer_list<std::pair<const char*, int>> records) {
        QuestDataArray* data = QuestDataArray::create();
        data->setNormalQuests(lvtest::questRecords(records));
        return data;
    }
    NormalQuestInfos* m_table = nullptr;
};

TEST_F(NormalQuestInfosTest, theTreeIsWalkedByIndexAndById) {
    ASSERT_NE(nullptr, m_table->getNormalQuestMapInfoByIndex(1));
    EXPECT_EQ("m2", m_table->getNormalQuestMapInfoByIndex(1)->getid());
    // There are two maps, so 2 is the first index past the end.
    EXPECT_EQ(nullptr, m_table->getNormalQuestMapInfoByIndex(2));
    EXPECT_EQ(nullptr, m_table->getNormalQuestMapInfoByIndex(-1));
    EXPECT_EQ(1, m_table->getIndexById("m2"));
    // Index lookups report a miss as -1, since 0 is a valid position; lookups of objects report it
    // as null.
    EXPECT_EQ(-1, m_table->getIndexById("m9"));
    EXPECT_EQ(nullptr, m_table->getNormalQuestMapInfoById("m9"));
    NormalQuestMapInfo* map = m_table->getNormalQuestMapInfoById("m1");
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(1, map->getIndexById("a2"));
    // Area a3 exists, but in map m2: a map searches only its own areas.
    EXPECT_EQ(-1, map->getIndexById("a3"));
    EXPECT_EQ(nullptr, map->getNormalQuestInfoById("a3"));
    NormalQuestInfo* area = map->getNormalQuestInfoById("a2");
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(1, area->getIndexById("s2"));
    // In the same way s1 belongs to area a1, so a2 does not know it.
    EXPECT_EQ(-1, area->getIndexById("s1"));
    EXPECT_EQ("s3", area->getNormalQuestDetailInfoByIndex(0)->getid());
    EXPECT_EQ(nullptr, area->getNormalQuestDetailInfoByIndex(2));
    EXPECT_EQ(nullptr, area->getNormalQuestDetailInfoByDetailId("s4"));
    // The last quest is the last by position. Area a2 lists s3 and then s2, so s2 is its last
    // although it also stands in a1.
    EXPECT_TRUE(area->isLastQuest("s2"));
    EXPECT_FALSE(area->isLastQuest("s3"));
    // An area without stages has no last quest, so the answer is false.
    EXPECT_FALSE(m_table->getNormalQuestMapInfoById("m2")->getNormalQuestInfoById("a4")->isLastQuest(""));
}

TEST_F(NormalQuestInfosTest, aStageIdIsFoundInTheFirstMapAndAreaThatHoldIt) {
    // Stage s2 stands in a1 with stamina 10 and in a2 with stamina 99. The 10 shows that the
    // search stops at the first hit, and the lookups of map, area and stage must agree on it.
    struct Case {
        const char* detail;
        const char* map;
        const char* area;
        int stamina;
    } cases[] = {{"s2", "m1", "a1", 10}, {"s3", "m1", "a2", 9}, {"s4", "m2", "a3", 15}};
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, m_table->getNormalQuestMapInfoByDetailId(c.detail)) << c.detail;
        EXPECT_EQ(c.map, m_table->getNormalQuestMapInfoByDetailId(c.detail)->getid());
        EXPECT_EQ(c.area, m_table->getNormalQuestInfoByDetailId(c.detail)->getid());
        EXPECT_EQ(c.stamina, m_table->getNormalQuestDetailInfoByDetailId(c.detail)->getstamina());
    }
    EXPECT_EQ(nullptr, m_table->getNormalQuestMapInfoByDetailId("s9"));
    EXPECT_EQ(nullptr, m_table->getNormalQuestInfoByDetailId("s9"));
    EXPECT_EQ(nullptr, m_table->getNormalQuestDetailInfoByDetailId("s9"));
    // The prefix names the area that holds this copy of s2, which is a1 and not a2.
    EXPECT_EQ("【Area a1】Stage s2", m_table->getNormalQuestDetailInfoByDetailId("s2")->getStageName());

    NormalQuestDetailInfo* loose = NormalQuestDetailInfo::create();
    loose->setid("s9");
    loose->setname("Alone");
    EXPECT_EQ("Alone", loose->getStageName()) << "a stage of no area";
}

TEST_F(NormalQuestInfosTest, anOpenStaminaPeriodOfTheAreaScalesTheCostRoundingHalvesAway) {
    NormalQuestDetailInfo* s1 = m_table->getNormalQuestDetailInfoByDetailId("s1");  // map 1, area 1, 15
    NormalQuestDetailInfo* s3 = m_table->getNormalQuestDetailInfoByDetailId("s3");  // map 1, area 2, 9
    EXPECT_EQ(15, s1->getRealStamina()) << "no period table";
    // The first row covers area 1 and opens exactly at the current time. The second covers area 2
    // and opens a second later. The third also covers area 1 and is already open, but it would cut
    // 15 to 1.5, so a result of 8 shows that the first row was used.
    install<SpecialPeriodInfos>("{\"mst_special_period\": [" + staminaPeriod(1, 1, 5000, kNow, kNow + 60) +
                                "," + staminaPeriod(1, 2, 5000, kNow + 1, kNow + 60) + "," +
                                staminaPeriod(1, 1, 1000, kNow - 60, kNow + 60) + "]}");
    EXPECT_EQ(8, s1->getRealStamina()) << "7.5 away from zero; the first open row wins";
    EXPECT_EQ(9, s3->getRealStamina()) << "its period has not begun";
    // The second period starts now and makes 9 into 4.5. The 5 rules out rounding to the even
    // number, which would give 4; 7.5 becomes 8 under both rules.
    setNow(kNow + 1);
    EXPECT_EQ(5, s3->getRealStamina()) << "4.5 away from zero";
    // One second past the finish of all three rows, the same stage object gives its full cost
    // again, so the cost is worked out on each call.
    setNow(kNow + 61);
    EXPECT_EQ(15, s1->getRealStamina()) << "every period is over";
}

TEST_F(NormalQuestInfosTest, stagesAreLockedWithoutARecordAndAreasAndMapsCombineTheirStages) {
    // The numbers are 0 for open, 1 for cleared and 2 for locked. An area is cleared when all its
    // stages are, open when at least one is open, and locked otherwise. A map combines its areas
    // by the same rule.
    struct Case {
        const char* what;
        QuestDataArray* data;
        int s1, s2, a1, a2, m1;
    } cases[] = {
        {"no progress", progress({}), 2, 2, 2, 2, 2},
        {"cleared and locked", progress({{"s1", 1}}), 1, 2, 2, 2, 2},
        {"cleared and open", progress({{"s1", 1}, {"s2", 0}}), 1, 0, 0, 0, 0},
        {"a status other than 1 is open", progress({{"s1", 5}, {"s2", 1}}), 0, 1, 0, 2, 0},
        {"everything cleared", progress({{"s1", 1}, {"s2", 1}, {"s3", 1}}), 1, 1, 1, 1, 1},
    };
    NormalQuestMapInfo* m1 = m_table->getNormalQuestMapInfoById("m1");
    for (const Case& c : cases) {
        EXPECT_EQ(c.s1, m_table->getNormalQuestDetailInfoByDetailId("s1")->getNormalQuestDetailStatus(c.data))
            << c.what;
        EXPECT_EQ(c.s2, m_table->getNormalQuestDetailInfoByDetailId("s2")->getNormalQuestDetailStatus(c.data))
            << c.what;
        // With s1 cleared and s2 locked, no stage is open and not all are cleared, so a1 is
        // locked. Once s2 has status 0, a1 is open.
        EXPECT_EQ(c.a1, m1->getNormalQuestInfoById("a1")->getNormalQuestStatus(c.data)) << c.what;
        // a2 holds s3 and a second s2, judged by the same record.
        EXPECT_EQ(c.a2, m1->getNormalQuestInfoById("a2")->getNormalQuestStatus(c.data)) << c.what;
        // In the fourth case a1 is open and a2 locked, which leaves the map open.
        EXPECT_EQ(c.m1, m1->getNormalQuestMapStatus(c.data)) << c.what;
    }
    // No stage is left uncleared in an empty area, so it counts as cleared even without progress.
    EXPECT_EQ(1, m_table->getNormalQuestMapInfoById("m2")->getNormalQuestInfoById("a4")->getNormalQuestStatus(
                     progress({})))
        << "an area without stages";
    // Missing progress data is treated like a missing record: the stage is locked.
    EXPECT_EQ(2, m_table->getNormalQuestDetailInfoByDetailId("s1")->getNormalQuestDetailStatus(nullptr));
}

TEST_F(NormalQuestInfosTest, theFoundEnemyPercentageIsTruncatedAndZeroWithoutLocalEnemies) {
    // Builds progress that maps an area id to a list of found enemies. The ids "en0", "en1" and so
    // on match no enemy id of the stages, so only the length of the list counts.
    auto found = [](std::initializer_list<std::pair<const char*, int>> areas) {
        CCDictionary* enemies = CCDictionary::create();
        for (const auto& [id, count] : areas) {
            CCArray* ids = CCArray::create();
            for (int i = 0; i < count; ++i) ids->addObject(CCString::create("en" + std::to_string(i)));
            enemies->setObject(ids, id);
        }
        QuestDataArray* data = QuestDataArray::create();
        data->setLocalEnemies(enemies);
        return data;
    };
    NormalQuestInfo* a1 = m_table->getNormalQuestInfoByDetailId("s1");  // 4 local enemies
    NormalQuestInfo* a2 = m_table->getNormalQuestInfoByDetailId("s3");  // none
    NormalQuestInfo* a3 = m_table->getNormalQuestInfoByDetailId("s4");  // 3
    // Two of three enemies are 66.67 percent and must give 66, where rounding would give 67. Area
    // a2 has two finds but a total of 0, so the total must be checked before dividing. Finds in a3
    // must not count for a1, and progress without enemy data, or no progress at all, gives 0.
    struct Case {
        NormalQuestInfo* area;
        QuestDataArray* data;
        int percentage;
    } cases[] = {
        {a1, found({{"a1", 1}}), 25},      {a1, found({{"a1", 4}}), 100},
        {a1, found({{"a3", 2}}), 0},       {a3, found({{"a3", 1}}), 33},
        {a3, found({{"a3", 2}}), 66},      {a2, found({{"a2", 2}}), 0},
        {a1, QuestDataArray::create(), 0}, {a1, nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.percentage, c.area->getPercentageOfFoundEnemy(c.data)) << c.area->getid();
}

TEST_F(NormalQuestInfosTest, theCacheKeepsTheWholeTree) {
    // Stage s4 is the last stage in the tree, so if anything before it were read back with a
    // different length than it was written, the values below would be wrong. The checks take
    // fields from a stage, its area and its map.
    NormalQuestInfos* back = reload(m_table);
    NormalQuestDetailInfo* s4 = back->getNormalQuestDetailInfoByDetailId("s4");
    ASSERT_NE(nullptr, s4);
    EXPECT_EQ("pr_s4", s4->getprologue_script());
    EXPECT_EQ("ep_s4", s4->getepilogue_script());
    EXPECT_EQ(2, s4->getmst_normal_quest_map_id());
    EXPECT_EQ(20, s4->gety_coord());
    EXPECT_EQ(3, back->getNormalQuestInfoByDetailId("s4")->getlocal_enemy());
    EXPECT_EQ("Second", back->getNormalQuestMapInfoByIndex(1)->getname());
}

}  // namespace
