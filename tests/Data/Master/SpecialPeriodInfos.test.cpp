/*
 * Checks which privilege effects and percentages the special-period rows give to a quest, an area
 * or the youkai. SetUp installs the period table alone; installLinks adds the effect, ranking and
 * virtue tables through which rows and quests are turned into effect numbers, so a test must call
 * it before expecting any effect. The last test asks through the quest objects, which reach the
 * period table by way of the hub rather than through m_periods.
 */
#include "SpecialPeriodInfos.h"

#include "MasterTableFixture.h"
#include "NormalQuestInfos.h"
#include "PrivilegeEffectInfos.h"
#include "RankingInfos.h"
#include "SpecialQuestInfos.h"
#include "SpecialVirtueInfos.h"

namespace {

constexpr double kNow = 1700000000;

// A row open always (period_setting_type 3) or never (0).
std::string row(bool open, int category, int type, const std::string& p1, const std::string& p2, int effect,
                int percentage = 0) {
    // Both param ids are written as texts even when they hold numbers, while the effect id is
    // written as a number.
    return R"({"period_setting_type": )" + std::to_string(open ? 3 : 0) + R"(, "special_period_category": )" +
           std::to_string(category) + R"(, "special_period_type": )" + std::to_string(type) +
           R"(, "param_id1": ")" + p1 + R"(", "param_id2": ")" + p2 + R"(", "mst_privilege_effect_id": )" +
           std::to_string(effect) + R"(, "percentage": )" + std::to_string(percentage) + "}";
}

// Effects 1 to 4 are quest effects numbered 10 times their id; 5 is a footer effect; 6 a summon effect.
const char* kEffectsJson = R"({"mst_privilege_effect": [
    {"id": "1", "effect_type": 1, "effect_num": 10}, {"id": "2", "effect_type": 1, "effect_num": 20},
    {"id": "3", "effect_type": 1, "effect_num": 30}, {"id": "4", "effect_type": 1, "effect_num": 40},
    {"id": "5", "effect_type": 2, "effect_num": 50}, {"id": "6", "effect_type": 3, "effect_num": 60}]})";

class SpecialPeriodInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        setNow(kNow);
        // Category 2 rows name an area by both param ids, and category 3 rows a special quest by
        // the first. Near misses sit beside the rows under test: area 2/6 is closed, 2/50 begins
        // like 2/5, and q1 has both a footer effect and a closed row.
        m_periods = install<SpecialPeriodInfos>(
            "{\"mst_special_period\": [" + row(true, 2, 3, "2", "5", 0, 5000) + "," +  // stamina of 2/5
            row(false, 2, 3, "2", "6", 0, 5000) + "," +                                // closed
            row(true, 2, 14, "2", "5", 2, 1200) + "," + row(true, 2, 15, "2", "5", 6, 1500) + "," +
            row(true, 2, 14, "2", "50", 1) + "," + row(true, 3, 0, "q1", "", 3) + "," +
            row(true, 3, 0, "q1", "", 5) + "," +  // a footer effect
            row(false, 3, 0, "q1", "", 4) + "," + row(true, 3, 0, "q2", "", 4) + "," +
            row(true, 1, 9, "", "", 2) + "," + row(true, 1, 4, "", "", 3) + "," + row(true, 1, 4, "", "", 6) +
            "," +  // not of type 1
            row(true, 1, 1, "", "", 1) + "," + row(true, 4, 0, "", "", 0) + "]}");
        ASSERT_NE(nullptr, m_periods);
    }
    // SetUp does not call this, which lets one test query without the effect table. r1 runs at
    // kNow and ties q1 to effect 1; v1 leads to the quest effect 2 and v5 to the footer effect 5.
    void installLinks() {
        install<PrivilegeEffectInfos>(kEffectsJson);
        install<RankingInfos>(R"({"mst_ranking": {
            "r1": {"id": "r1", "mst_special_quest_id": "q1", "start_datetime": 0, "finish_datetime": 9999999999,
                   "mst_privilege_effect_id": 1}}})");
        install<SpecialVirtueInfos>(R"({"mst_special_virtue": {
            "v1": {"id": "v1", "mst_privilege_effect_id": "2", "mst_special_base_virtue_ids": []},
            "v5": {"id": "v5", "mst_privilege_effect_id": "5", "mst_special_base_virtue_ids": []}}})");
    }
    SpecialPeriodInfos* m_periods = nullptr;
};

TEST_F(SpecialPeriodInfosTest, staminaPercentagesAndExperienceRowsAreThoseOpenForTheArea) {
    ASSERT_NE(nullptr, m_periods->getNormalStaminaPercentage(2, 5));
    EXPECT_EQ(5000, m_periods->getNormalStaminaPercentage(2, 5)->getpercentage());
    EXPECT_EQ(nullptr, m_periods->getNormalStaminaPercentage(2, 6)) << "its row is closed";
    EXPECT_EQ(nullptr, m_periods->getNormalStaminaPercentage(25, 0)) << "numbers are compared as whole texts";
    // Types 14 and 15 both count as experience rows. The open row of type 3 for the same area is
    // left out, so two remain, in table order.
    CCArray* experience = m_periods->getNormalExpPercentage(2, 5);
    ASSERT_EQ(2u, experience->count());
    EXPECT_EQ(1200, static_cast<SpecialPeriodInfo*>(experience->objectAtIndex(0))->getpercentage());
    EXPECT_EQ(1500, static_cast<SpecialPeriodInfo*>(experience->objectAtIndex(1))->getpercentage());
    EXPECT_EQ(0u, m_periods->getNormalExpPercentage(2, 6)->count());
    EXPECT_EQ(1u, m_periods->getAvailableSpecialPeriodsOfErrand()->count());
}

TEST_F(SpecialPeriodInfosTest, withoutThePrivilegeEffectTableEveryEffectQueryIsEmpty) {
    EXPECT_TRUE(m_periods->getSpecialQuestEffects("q1", "v1", true).empty());
    EXPECT_TRUE(m_periods->getNormalQuestEffects(2, 5).empty());
    EXPECT_TRUE(m_periods->getYoukaiSpecialEffects().empty());
}

TEST_F(SpecialPeriodInfosTest, aSpecialQuestsEffectsComeFromItsRankingItsVirtueAndItsOpenRowsInThatOrder) {
    installLinks();
    // r1 gives effect 1 and so 10, v1 gives effect 2 and so 20, and the open q1 row gives effect 3
    // and so 30. The footer row and the closed row for effect 4 add nothing. Passing false drops
    // only the ranking's 10.
    EXPECT_EQ((std::vector<int>{10, 20, 30}), m_periods->getSpecialQuestEffects("q1", "v1", true));
    EXPECT_EQ((std::vector<int>{20, 30}), m_periods->getSpecialQuestEffects("q1", "v1", false));
    EXPECT_EQ((std::vector<int>{30}), m_periods->getSpecialQuestEffects("q1", "v5", false))
        << "a virtue whose effect is no quest effect adds nothing";
    EXPECT_EQ((std::vector<int>{40}), m_periods->getSpecialQuestEffects("q2", "", true))
        << "q2 has no ranking";
    EXPECT_EQ((std::vector<int>{20}), m_periods->getNormalQuestEffects(2, 5))
        << "effect 6 is a summon effect";
    EXPECT_EQ((std::vector<int>{10}), m_periods->getNormalQuestEffects(2, 50));
    // The rows are listed as types 9, 4, 4 and 1 with effects 2, 3, 6 and 1. Ordered by type, that
    // gives 10, 30, 20, with the summon effect 6 dropped.
    EXPECT_EQ((std::vector<int>{10, 30, 20}), m_periods->getYoukaiSpecialEffects()) << "by period type";
}

TEST_F(SpecialPeriodInfosTest, questsAskForTheirCharmEffectsAndTheTopScreenForAnyFavouredQuest) {
    installLinks();
    SpecialQuestInfos* quests = install<SpecialQuestInfos>(R"({"mst_special_quest": [
        {"id": "q1", "special_type": 1, "start_datetime": 0, "finish_datetime": 9999999999, "mst_special_virtue_id": "v1",
         "mst_privilege_effect_id": 6, "mst_special_quest_detail": []},
        {"id": "q3", "special_type": 1, "start_datetime": 0, "finish_datetime": 9999999999,
         "mst_privilege_effect_id": 6, "mst_special_quest_detail": []}]})");
    ASSERT_NE(nullptr, quests);
    EXPECT_EQ((std::vector<int>{10, 20, 30}),
              quests->getSpecialQuestInfoById("q1")->getQuestCharmEffects(true));
    EXPECT_TRUE(quests->getSpecialQuestInfoById("q3")->getQuestCharmEffects(true).empty());
    EXPECT_TRUE(m_periods->isSpecialQuestInSpecialPeriod()) << "q1 has effects";
    // A finish of 1 lies far before kNow, so q1 is over and its effects no longer count.
    quests->getSpecialQuestInfoById("q1")->setfinish_datetime(1);
    EXPECT_FALSE(m_periods->isSpecialQuestInSpecialPeriod()) << "q3 alone: no effect, no footer effect";
    quests->getSpecialQuestInfoById("q3")->setmst_privilege_effect_id(5);
    EXPECT_TRUE(m_periods->isSpecialQuestInSpecialPeriod()) << "q3's footer effect";

    NormalQuestInfos* normal =
        install<NormalQuestInfos>(R"({"mst_normal_quest_map": [{"id": "m", "mst_normal_quest": [
        {"id": "a", "mst_normal_quest_detail": [{"id": "s", "mst_normal_quest_map_id": 2, "mst_normal_quest_num": 5}]},
        {"id": "b", "mst_normal_quest_detail": []}]}]})");
    ASSERT_NE(nullptr, normal);
    // The stage's map id 2 and quest number 5 name the area 2/5. Quest b has no stage to take an
    // area from, so its list is empty.
    EXPECT_EQ((std::vector<int>{20}), normal->getNormalQuestInfoByDetailId("s")->getQuestCharmEffects());
    EXPECT_TRUE(
        normal->getNormalQuestMapInfoByIndex(0)->getNormalQuestInfoById("b")->getQuestCharmEffects().empty());
    // The quests look the period table up on the hub, so once it is removed they give empty lists.
    hub()->setSpecialPeriodInfos(nullptr);
    EXPECT_TRUE(normal->getNormalQuestInfoByDetailId("s")->getQuestCharmEffects().empty());
    EXPECT_TRUE(quests->getSpecialQuestInfoById("q1")->getQuestCharmEffects(true).empty());
}

}  // namespace
