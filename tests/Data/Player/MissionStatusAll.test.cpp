/*
 * Checks when a mission is shown and how many cleared missions wait for their reward. The master
 * table says which mission has to come first, and the status groups say what the player has done,
 * so each test combines fixed master rows with statuses added step by step. The badge counts use
 * the same visibility rule, which lets collecting one reward remove a mission from the count and
 * bring in another.
 */
#include "MissionStatusAll.h"

#include "MasterTableFixture.h"
#include "MissionInfos.h"

namespace {

// The second argument goes into appearance_id, the mission whose reward must be collected first;
// an empty text means that there is none.
std::string mission(const char* id, const char* after) {
    return std::string("{\"appearance_id\":\"") + after + "\",\"id\":\"" + id + "\"}";
}

class MissionStatusAllTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        // main: m1; m2 after m1; m3 after w1 (a weekly one). daily: d1. weekly: w1. bonus: b1 after d1.
        hub()->setMissionInfos(load<MissionInfos>("mst_mission", R"({"mst_mission":{
            "1":{"mission_type":1,"mst_mission":[)" + mission("m1", "") +
                                                                     "," + mission("m2", "m1") + "," +
                                                                     mission("m3", "w1") + R"(]},
            "2":{"mission_type":2,"mst_mission":[)" + mission("d1", "") +
                                                                     R"(]},
            "3":{"mission_type":3,"mst_mission":[)" + mission("w1", "") +
                                                                     R"(]},
            "4":{"mission_type":4,"mst_mission":[)" + mission("b1", "d1") +
                                                                     "]}}}"));
        ASSERT_NE(nullptr, hub()->getMissionInfos());
        m_all = MissionStatusAll::create();
        // All four groups start as empty dictionaries. Without them the status helper below would
        // have nothing to write to.
        for (auto set : {&MissionStatusAll::setMainMissions, &MissionStatusAll::setDailyMissions,
                         &MissionStatusAll::setWeeklyMissions, &MissionStatusAll::setBonusMissions})
            (m_all->*set)(CCDictionary::create());
    }
    // A status in the group of its type: cleared (MissionStatus 1) or not, reward collected or not.
    void status(MissionTypes type, const char* id, int cleared, int collected) {
        MissionStatus* s = MissionStatus::create();
        s->setmst_mission_id(id);
        s->setmission_type(static_cast<int>(type));
        s->setMissionStatus(cleared);
        s->setreward_flag(collected);
        CCDictionary* groups[] = {m_all->getMainMissions(), m_all->getDailyMissions(),
                                  m_all->getWeeklyMissions(), m_all->getBonusMissions()};
        // The mission types run from 1 to 4 while the array starts at 0, hence the minus one:
        // Weekly is 3 and lands in slot 2. Adding an id again replaces its earlier status, and the
        // tests use this to move a mission from cleared to collected.
        groups[static_cast<int>(type) - 1]->setObject(s, id);
    }
    MissionInfo* row(const char* id) { return hub()->getMissionInfos()->getMissionInfoByMissionId(id); }
    MissionStatusAll* m_all = nullptr;
};

TEST_F(MissionStatusAllTest, aMissionIsShownOnceItsPrerequisitesRewardWasCollectedInAnyGroup) {
    EXPECT_TRUE(m_all->isMissionAvailable(row("m1"))) << "no prerequisite";
    // A missing status counts the same as an uncollected reward: m2 stays hidden.
    EXPECT_FALSE(m_all->isMissionAvailable(row("m2"))) << "no status for the prerequisite";
    status(MissionTypes::Main, "m1", 1, 0);
    EXPECT_FALSE(m_all->isMissionAvailable(row("m2"))) << "only cleared";
    status(MissionTypes::Main, "m1", 1, 1);
    EXPECT_TRUE(m_all->isMissionAvailable(row("m2")));
    EXPECT_FALSE(m_all->isMissionAvailable(row("m3")));
    status(MissionTypes::Weekly, "w1", 1, 1);
    EXPECT_TRUE(m_all->isMissionAvailable(row("m3"))) << "a prerequisite of another group";
    // An id unknown to the master table can lead to a null row, which counts as not available.
    EXPECT_FALSE(m_all->isMissionAvailable(nullptr));
}

// Counting takes three conditions together: cleared, reward not collected, and shown. Each status
// below fails at most one of them or has no master row, apart from m2 and d1, which pass and give
// the total of 2.
TEST_F(MissionStatusAllTest, theBadgeCountsClearedUncollectedShownMissionsPerGroupAndInAll) {
    status(MissionTypes::Main, "m1", 1, 1);    // collected: not counted
    status(MissionTypes::Main, "m2", 1, 0);    // shown (m1 collected), cleared: counted
    status(MissionTypes::Main, "m3", 1, 0);    // not shown (w1 not collected)
    status(MissionTypes::Daily, "d1", 1, 0);   // counted
    status(MissionTypes::Weekly, "w1", 0, 0);  // not cleared
    status(MissionTypes::Bonus, "b1", 1, 0);   // not shown (d1 not collected)
    status(MissionTypes::Bonus, "zz", 1, 0);   // no master row
    EXPECT_EQ(1, m_all->getClearedMainMissionCount());
    EXPECT_EQ(1, m_all->getClearedDailyMissionCount());
    EXPECT_EQ(0, m_all->getClearedWeeklyMissionCount());
    EXPECT_EQ(0, m_all->getClearedBonusMissionCount());
    EXPECT_EQ(2, m_all->getClearedMissionCount());

    // Daily falls from 1 to 0 and bonus rises from 0 to 1, so the total stays at 2. A screen that
    // watched the total alone would miss the change.
    status(MissionTypes::Daily, "d1", 1, 1);  // collecting d1 drops it and shows b1
    EXPECT_EQ(0, m_all->getClearedDailyMissionCount());
    EXPECT_EQ(1, m_all->getClearedBonusMissionCount());
    EXPECT_EQ(2, m_all->getClearedMissionCount());

    // The statuses are still there, but visibility cannot be decided without master rows, so none
    // is counted. The object in the next line has no groups set and must also give 0.
    hub()->setMissionInfos(nullptr);
    EXPECT_EQ(0, m_all->getClearedMissionCount()) << "no master rows, nothing to show";
    EXPECT_EQ(0, MissionStatusAll::create()->getClearedMissionCount());
}

// Unlike the prerequisite search, these lookups stay within one group. The id "d1" is found among
// the daily statuses alone, and a missing group gives null.
TEST_F(MissionStatusAllTest, statusesAreLookedUpInTheirOwnGroup) {
    status(MissionTypes::Daily, "d1", 1, 0);
    EXPECT_NE(nullptr, m_all->getDailyMissionStatusById("d1"));
    EXPECT_EQ(nullptr, m_all->getMainMissionStatusById("d1"));
    EXPECT_EQ(nullptr, m_all->getWeeklyMissionStatusById("d1"));
    EXPECT_EQ(nullptr, m_all->getBonusMissionStatusById("d1"));
    EXPECT_EQ(nullptr, MissionStatusAll::create()->getDailyMissionStatusById("d1"));
}

}  // namespace
