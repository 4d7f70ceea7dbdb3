/*
 * Checks the special quest table: which quests are open at a given moment and for how long, how
 * quests and stages are found, and what progress records and linked tables make of them. SetUp
 * installs one JSON table of four quests and sets the clock to a moment when q1 and q2 are open;
 * tests then move the clock with setNow. Tables for stamina periods, privilege effects, conditions
 * and virtues are installed by single tests, after a first check of what the quests answer without
 * them. Tests that change the time zone or the shared file settings undo that before they end.
 */
#include "SpecialQuestInfos.h"

#include <cstdlib>
#include <ctime>

#include "CCFileUtils.h"
#include "MasterTableFixture.h"
#include "PrivilegeEffectInfos.h"
#include "QuestDataArray.h"
#include "QuestProgress.h"
#include "SpecialPeriodInfos.h"
#include "SpecialQuestBaseConditionInfos.h"
#include "SpecialQuestConditionInfos.h"
#include "SpecialQuestType2Infos.h"
#include "SpecialVirtueInfos.h"

namespace {

constexpr double kMonday1830 = 1699871400;  // 2023-11-13 18:30:00 at UTC+8, a Monday
// The finish lies 300000 seconds after the start and kMonday1830 falls between the two, so
// whatever carries these dates is open at the time SetUp sets.
constexpr double kStart = 1699800000;
constexpr double kFinish = 1700100000;

// The dates pass through std::to_string and reach the JSON with six decimals, 1699800000 as
// 1699800000.000000. The id is pasted in unescaped, so it must not hold quotes or backslashes.
// With both dates left at 0 the stage has no time limit.
std::string stage(const std::string& id, int stamina, double start = 0, double finish = 0) {
    return R"({"id": ")" + id + R"(", "name": "Stage )" + id + R"(", "description": "desc )" + id +
           R"(", "stamina": )" + std::to_string(stamina) + R"(, "start_datetime": )" + std::to_string(start) +
           R"(, "finish_datetime": )" + std::to_string(finish) + "}";
}

// q1 dated, q2 weekly on Mondays 12:00-13:00 and 18:00-19:00, q3 of an unknown type, q4 without stages.
const std::string kQuestsJson = R"({"mst_special_quest": [
    {"id": "q1", "name": "Dated", "special_type": 1, "special_type2": 5, "mst_privilege_effect_id": 7,
     "start_datetime": )" + std::to_string(kStart) +
                                R"(, "finish_datetime": )" + std::to_string(kFinish) + R"(,
     "mst_special_virtue_id": "v1", "mst_special_quest_condition_id": "c1",
     "mst_special_quest_detail": [)" +
                                stage("d1", 10) + "," + stage("d2", 7, kStart, kFinish) + "," +
                                stage("d3", 12) + R"(]},
    {"id": "q2", "name": "Weekly", "special_type": 2, "mst_privilege_effect_id": 8,
     "appearance_mon": 1, "appearance_tue": 0, "appearance_wed": 0, "appearance_thu": 0, "appearance_fri": 0,
     "appearance_sat": 0, "appearance_sun": 0, "mst_special_quest_condition_id": "c2",
     "appearance_time": [{"start_time": "12:00:00", "finish_time": "13:00:00"},
                         {"start_time": "18:00:00", "finish_time": "19:00:00"}],
     "mst_special_quest_detail": [)" +
                                stage("w1", 20) + R"(]},
    {"id": "q3", "name": "Odd", "special_type": 3, "start_datetime": 0, "finish_datetime": 9999999999,
     "mst_special_quest_detail": [)" +
                                stage("d1", 99) + R"(]},
    {"id": "q4", "name": "Empty", "special_type": 1, "start_datetime": 0, "finish_datetime": 1,
     "mst_special_quest_detail": []}
]})";

// gtest builds a new fixture for each test, so every test loads its own table from kQuestsJson and
// may change records through their setters without touching the other tests.
class SpecialQuestInfosTest : public MasterTableFixture {
protected:
    // The base SetUp comes first because install and setNow both work on the hub. If the table
    // doesn't load, the fatal assertion makes gtest skip the test body, which is why the tests use
    // m_quests unchecked.
    void SetUp() override {
        MasterTableFixture::SetUp();
        m_quests = install<SpecialQuestInfos>(kQuestsJson);
        ASSERT_NE(nullptr, m_quests);
        setNow(kMonday1830);
    }
    // Puts a space after each id, so two open quests read as "q1 q2 "; comparing the text checks
    // the order of the list as well as its members. The list must not be null.
    std::string ids(CCArray* quests) const {
        std::string out;
        for (CCObject* o : *quests) out += static_cast<SpecialQuestInfo*>(o)->getid() + " ";
        return out;
    }
    // Each pair is a stage id and its state: 0 for a stage that is open but not cleared, 1 for a
    // cleared one. A stage left out has no record at all, which the quest tells apart from 0.
    static QuestDataArray* progress(std::initializer_list<std::pair<const char*, int>> records) {
        QuestDataArray* data = QuestDataArray::create();
        data->setSpecialQuests(lvtest::questRecords(records));
        return data;
    }
    SpecialQuestInfos* m_quests = nullptr;
};

// q1 goes by its dates and q2 by weekday and time of day at UTC+8, both ends included. q3 stays
// closed although its dates cover every case, because its special_type is neither 1 nor 2. q4's
// dates ended at second 1.
TEST_F(SpecialQuestInfosTest, eachQuestOpensByItsOwnRule) {
    struct Case {
        double now;
        const char* active;
    } cases[] = {
        {kMonday1830, "q1 q2 "},
        {kMonday1830 - 1800, "q1 q2 "},  // 18:00:00, a window's first second
        {kMonday1830 - 1801, "q1 "},     // 17:59:59
        {kMonday1830 + 1800, "q1 q2 "},  // 19:00:00, its last second
        {kMonday1830 + 1801, "q1 "},
        {kMonday1830 + 86400, "q1 "},  // Tuesday 18:30
        {kFinish + 1, ""},
        {kStart, "q1 "},  // Monday 10:40 at UTC+8
    };
    // Just the clock changes between the cases, so the list has to be worked out anew on each
    // call.
    for (const Case& c : cases) {
        setNow(c.now);
        EXPECT_EQ(c.active, ids(m_quests->getActiveQuests())) << static_cast<long>(c.now);
    }
}

TEST_F(SpecialQuestInfosTest, theRestTimeRunsToTheFinishOrToTheEndOfTheCurrentWindow) {
    ::setenv("TZ", "UTC+3", 1);  // the rest time must not depend on the device's zone
    ::tzset();
    // A dated quest counts down to its finish: 1700100000 - 1699871400 = 228600 seconds.
    EXPECT_EQ(kFinish - kMonday1830, m_quests->getSpecialQuestInfoById("q1")->getRestTime());
    EXPECT_EQ(1800, m_quests->getSpecialQuestInfoById("q2")->getRestTime());
    // An unknown type has no rest time, even with a finish that lies far ahead.
    EXPECT_EQ(0, m_quests->getSpecialQuestInfoById("q3")->getRestTime());
    // 12:20 lies in the first window, which ends at 13:00, so 40 minutes or 2400 seconds remain.
    // The evening window of the same day adds nothing.
    setNow(kMonday1830 - 6 * 3600 - 600);  // 12:20:00
    EXPECT_EQ(2400, m_quests->getSpecialQuestInfoById("q2")->getRestTime());
    // The weekday still matches here but no window holds the time, so the result is 0 and not the
    // wait until 18:00.
    setNow(kMonday1830 - 3 * 3600);  // 15:30:00, outside every window
    EXPECT_EQ(0, m_quests->getSpecialQuestInfoById("q2")->getRestTime());
    ::unsetenv("TZ");
    ::tzset();
}

// A failed lookup answers -1 for an index, null for a record and 0 for a stamina, so callers have
// to check a record before using it.
TEST_F(SpecialQuestInfosTest, questsAndStagesAreFoundByIndexAndId) {
    EXPECT_EQ(1, m_quests->getIndexById("q2"));
    EXPECT_EQ(-1, m_quests->getIndexById("q9"));
    EXPECT_EQ(nullptr, m_quests->getSpecialQuestInfoById("q9"));
    EXPECT_EQ(nullptr, m_quests->getSpecialQuestInfoByIndex(4));
    // d1 is a stage of both q1 and q3. The search takes the quests in table order and stops at q1,
    // which is why the stamina below is 10 and not q3's 99.
    EXPECT_EQ("q1", m_quests->getSpecialQuestInfoByDetailId("d1")->getid()) << "the first quest holding it";
    EXPECT_EQ(10, m_quests->getSpecialQuestDetailInfoByDetailId("d1")->getstamina());
    EXPECT_EQ(nullptr, m_quests->getSpecialQuestInfoByDetailId("x"));
    EXPECT_EQ(nullptr, m_quests->getSpecialQuestDetailInfoByDetailId("x"));
    SpecialQuestInfo* q1 = m_quests->getSpecialQuestInfoById("q1");
    EXPECT_EQ("d3", q1->getSpecialQuestDetailInfoByIndex(2)->getid());
    EXPECT_EQ(nullptr, q1->getSpecialQuestDetailInfoByIndex(3));
    EXPECT_EQ(nullptr, q1->getSpecialQuestDetailInfoByDetailId("w1"));
    // The least of 10, 7 and 12. A quest without stages and an unknown quest both give 0, so a
    // caller can't tell these two apart by the result.
    EXPECT_EQ(7, m_quests->getMinStaminaById("q1"));
    EXPECT_EQ(20, m_quests->getMinStaminaById("q2"));
    EXPECT_EQ(0, m_quests->getMinStaminaById("q4"));
    EXPECT_EQ(0, m_quests->getMinStaminaById("q9"));
    EXPECT_EQ("Stage d2【desc d2】", q1->getSpecialQuestDetailInfoByIndex(1)->getStageName());
    // A reloaded table must keep the dates and the order of the time windows; position 1 is the
    // evening window.
    EXPECT_EQ(kFinish, reload(m_quests)->getSpecialQuestInfoById("q1")->getfinish_datetime());
    EXPECT_EQ("18:00:00",
              static_cast<AppearanceTimeInfo*>(
                  reload(m_quests)->getSpecialQuestInfoById("q2")->getappearance_time()->objectAtIndex(1))
                  ->getstart_time());
}

// New means that no stage of the quest has a record, complete that every stage is cleared, and
// cleared that at least one is. With d1 and d3 at 1 and d2 at 0 the quest is therefore cleared but
// not complete.
TEST_F(SpecialQuestInfosTest, progressTellsNewCompleteAndCleared) {
    SpecialQuestInfo* q1 = m_quests->getSpecialQuestInfoById("q1");
    SpecialQuestInfo* q4 = m_quests->getSpecialQuestInfoById("q4");
    struct Case {
        const char* what;
        QuestDataArray* data;
        bool isNew, isComp, cleared;
    } cases[] = {
        {"no records", progress({}), true, false, false},
        {"no progress at all", nullptr, true, false, false},
        {"one stage open", progress({{"d2", 0}}), false, false, false},
        {"one stage cleared", progress({{"d2", 1}}), false, false, true},
        {"all cleared", progress({{"d1", 1}, {"d2", 1}, {"d3", 1}}), false, true, true},
        {"all recorded, one open", progress({{"d1", 1}, {"d2", 0}, {"d3", 1}}), false, false, true},
    };
    // All three calls also get the null progress, which has to act like an empty list of records.
    for (const Case& c : cases) {
        EXPECT_EQ(c.isNew, q1->isNew(c.data)) << c.what;
        EXPECT_EQ(c.isComp, q1->isComp(c.data)) << c.what;
        EXPECT_EQ(c.cleared, q1->isDetailQuestCleared(c.data)) << c.what;
    }
    // With no stages there is nothing recorded and nothing left to clear, so q4 is new and
    // complete at once. Cleared needs at least one cleared stage and stays false.
    EXPECT_TRUE(q4->isNew(progress({})));
    EXPECT_TRUE(q4->isComp(progress({})));
    EXPECT_FALSE(q4->isDetailQuestCleared(progress({})));
}

// Mode 0 tests both ends, 1 just the start and 2 just the finish; the other values tried, 3 and
// -1, test neither. The ends belong to the window: in mode 0 kFinish is available and kFinish + 1
// is not.
TEST_F(SpecialQuestInfosTest, aStageWindowIsTestedAtTheEndTheModeNames) {
    SpecialQuestDetailInfo* windowed = m_quests->getSpecialQuestDetailInfoByDetailId("d2");
    SpecialQuestDetailInfo* open = m_quests->getSpecialQuestDetailInfoByDetailId("d1");
    struct Case {
        double now;
        int mode;
        bool available;
    } cases[] = {{kStart - 1, 0, false},  {kStart, 0, true},       {kFinish, 0, true},
                 {kFinish + 1, 0, false}, {kStart - 1, 1, false},  {kFinish + 1, 1, true},
                 {kStart - 1, 2, true},   {kFinish + 1, 2, false}, {kFinish + 1, 3, true},
                 {kStart - 1, -1, true}};
    for (const Case& c : cases) {
        setNow(c.now);
        EXPECT_EQ(c.available, windowed->isAvailable(c.mode)) << c.mode << " at " << static_cast<long>(c.now);
        // A date of 0 means no limit. Read as a real time, d1's finish would be long past and
        // modes 0 and 2 would refuse it.
        EXPECT_TRUE(open->isAvailable(c.mode)) << "both date-times 0";
    }
}

// The percentage counts in ten-thousandths: 10 x 5000 / 10000 = 5 for d1 and 20 x 1000 / 10000 = 2
// for w1. Rows are tried in order for the quest that holds the stage; the q1 row with
// period_setting_type 0 is passed over, and the next one ends the search before 9000 is reached.
TEST_F(SpecialQuestInfosTest, aStagesStaminaFollowsItsQuestsOpenStaminaPeriod) {
    SpecialQuestDetailInfo* d1 = m_quests->getSpecialQuestDetailInfoByDetailId("d1");
    EXPECT_EQ(10, d1->getRealStamina());
    install<SpecialPeriodInfos>(R"({"mst_special_period": [
        {"period_setting_type": 3, "special_period_type": 7, "param_id1": "q2", "percentage": 1000},
        {"period_setting_type": 0, "special_period_type": 7, "param_id1": "q1", "percentage": 2000},
        {"period_setting_type": 3, "special_period_type": 7, "param_id1": "q1", "percentage": 5000},
        {"period_setting_type": 3, "special_period_type": 7, "param_id1": "q1", "percentage": 9000}]})");
    EXPECT_EQ(5, d1->getRealStamina()) << "the first open row of the quest";
    EXPECT_EQ(2, m_quests->getSpecialQuestDetailInfoByDetailId("w1")->getRealStamina());
    // A stage created on its own has no quest by which a period could be looked up, so its stamina
    // comes back unchanged.
    SpecialQuestDetailInfo* loose = SpecialQuestDetailInfo::create();
    loose->setstamina(4);
    EXPECT_EQ(4, loose->getRealStamina()) << "a stage of no quest";
}

// The start is given to the minute in the device's zone: 22:13:20 UTC plus eight hours is 06:13 on
// the next day, and the seconds are dropped.
TEST_F(SpecialQuestInfosTest, theAnnouncementsGiveTheStartInLocalTimeAndTheDialogsEndText) {
    ::setenv("TZ", "UTC-8", 1);  // POSIX: eight hours east of UTC
    ::tzset();
    SpecialQuestDetailInfo* d2 = m_quests->getSpecialQuestDetailInfoByDetailId("d2");
    d2->setstart_datetime(1700000000);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ("2023/11/15 06:13 開放", d2->getStartAnnounceString());
    ::unsetenv("TZ");
    ::tzset();

    // The file utilities are one shared object, so the old root and search paths are kept here and
    // put back at the end. The checks in between are EXPECT and not ASSERT, because a fatal one
    // would return before the settings are restored.
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string oldRoot = files->getResourceRoot();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setResourceRoot(m_dir.str() + "/");
    files->setSearchPaths({""});
    // The miss must not be remembered, since the same call has to find the file written next.
    // Entry 258 in that file shows that the text is picked by its key, 259.
    EXPECT_EQ("", d2->getFinishAnnounceString()) << "no dialog texts";
    m_dir.write("plist/dialog.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>258</key><string>other</string><key>259</key><string>活動已結束</string></dict></plist>)");
    EXPECT_EQ("活動已結束", d2->getFinishAnnounceString());
    files->setResourceRoot(oldRoot);
    files->setSearchPaths(oldPaths);
}

// Each open quest whose effect row has effect_type 2 adds that row's effect_num. At first q1 adds
// 70 through row 7, while q2 points at row 8 of type 1 and adds nothing.
TEST_F(SpecialQuestInfosTest, footerEffectsComeFromTheActiveQuestsPrivilegeEffects) {
    EXPECT_TRUE(m_quests->getFooterEffects().empty()) << "no effect table";
    install<PrivilegeEffectInfos>(R"({"mst_privilege_effect": [
        {"id": "7", "effect_type": 2, "effect_num": 70}, {"id": "8", "effect_type": 1, "effect_num": 80}]})");
    EXPECT_EQ(std::vector<int>{70}, m_quests->getFooterEffects()) << "q2's effect is a quest effect";
    // Both open quests now point at row 7 and 70 appears twice: the list has one entry per quest
    // and isn't reduced to distinct effects.
    m_quests->getSpecialQuestInfoById("q2")->setmst_privilege_effect_id(7);
    EXPECT_EQ((std::vector<int>{70, 70}), m_quests->getFooterEffects());
    setNow(kFinish + 1);
    EXPECT_TRUE(m_quests->getFooterEffects().empty()) << "no quest open";
}

// The quest holds ids and looks the linked records up when asked, so the same q1 object answers
// null before a table is installed and a record afterwards. Keeping the first answer would break
// the second half of this test.
TEST_F(SpecialQuestInfosTest, theLinkedTablesGiveTheClassConditionVirtuesAndContinueRule) {
    SpecialQuestInfo* q1 = m_quests->getSpecialQuestInfoById("q1");
    SpecialQuestInfo* q2 = m_quests->getSpecialQuestInfoById("q2");
    EXPECT_EQ(nullptr, q1->getSpecialQuestType2Info());
    EXPECT_EQ(nullptr, q1->getSpecialQuestConditionInfo());
    EXPECT_EQ(nullptr, q1->getVirtues());
    // Continuing is allowed unless a condition forbids it, so without a condition table the answer
    // is true.
    EXPECT_TRUE(q1->canContinue());

    install<SpecialQuestType2Infos>(
        R"({"mst_special_quest_type2": {"5": {"special_type2": 5, "kitan_flag": 1, "list_id": 3}}})");
    install<SpecialQuestConditionInfos>(R"({"mst_special_quest_condition": {
        "c1": {"id": "c1", "name": "rare", "mst_special_quest_base_condition_id": [{"id": "b1"}, {"id": "b9"}, {"id": "b2"}]},
        "c2": {"id": "c2", "name": "none", "mst_special_quest_base_condition_id": [{"id": "b3"}]}}})");
    install<SpecialVirtueInfos>(R"({"mst_special_virtue": {"v1": {"id": "v1", "mst_privilege_effect_id": "7",
        "mst_special_base_virtue_ids": [{"type": 3, "param": "2", "attack": 15000}]}}})");
    ASSERT_NE(nullptr, q1->getSpecialQuestType2Info());
    EXPECT_EQ(3, q1->getSpecialQuestType2Info()->getlist_id());
    // q2 names neither a special_type2 nor a virtue, so both lookups stay null with the tables
    // loaded.
    EXPECT_EQ(nullptr, q2->getSpecialQuestType2Info());
    ASSERT_NE(nullptr, q1->getSpecialQuestConditionInfo());
    EXPECT_EQ("rare", q1->getSpecialQuestConditionInfo()->getname());
    ASSERT_NE(nullptr, q1->getVirtues());
    EXPECT_EQ(1u, q1->getVirtues()->count());
    EXPECT_EQ(nullptr, q2->getVirtues());
    EXPECT_TRUE(q1->canContinue()) << "base conditions not loaded";
    // The list is empty and not null while the base table is absent, so it can be looped over
    // without a check.
    EXPECT_EQ(0u, q1->getSpecialQuestConditionInfo()->getSpecialQuestBaseConditionInfos()->count());

    install<SpecialQuestBaseConditionInfos>(R"({"mst_special_quest_base_condition": {
        "b1": {"id": "b1", "name": "rarity", "condition_type": 1, "param": 3},
        "b2": {"id": "b2", "name": "no continue", "condition_type": 8, "param": 0},
        "b3": {"id": "b3", "name": "cost", "condition_type": 5, "param": 30}}})");
    CCArray* bases = q1->getSpecialQuestConditionInfo()->getSpecialQuestBaseConditionInfos();
    ASSERT_EQ(2u, bases->count()) << "the missing b9 is left out";
    EXPECT_EQ("b1", static_cast<SpecialQuestBaseConditionInfo*>(bases->objectAtIndex(0))->getid());
    EXPECT_EQ("b2", static_cast<SpecialQuestBaseConditionInfo*>(bases->objectAtIndex(1))->getid());
    // b2 has condition_type 8, which forbids continuing. It stands behind b1, so the search has to
    // go past the first condition. q2's single condition b3 is of type 5 and leaves continuing
    // allowed.
    EXPECT_FALSE(q1->canContinue());
    EXPECT_TRUE(q2->canContinue());
}

}  // namespace
