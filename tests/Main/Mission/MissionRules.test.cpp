// The mission rules apart from any screen: the limit a reward would pass and by how much, where an open
// mission leads, and which missions a group shows in what order.

#include "MissionRules.h"

#include <gtest/gtest.h>

#include "CCDictionary.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "MasterTableFixture.h"
#include "MissionInfo.h"
#include "MissionInfos.h"
#include "MissionStatus.h"
#include "MissionStatusAll.h"

using mission::GoTo;
using mission::Holdings;

namespace {

// Sets the levels the reward cases below are worked from. With 100 as the cap, kinds 1 to 5 have
// 90, 80, 5, 60 and 50 left, so one shared reward can pass the cap of kind 3 alone. Changing a
// number here shifts the expected excess of the cases that use it.
Holdings sampleHoldings() {
    Holdings h;
    h.totalGem = 2990;
    h.gemCap = 3000;
    h.money = 52000;
    h.maxMoney = 60000;
    // Indexed by material kind, so entry 0 is a filler: the loop starts at kind 1.
    const int stocks[] = {0, 10, 20, 95, 40, 50};
    for (int kind = 1; kind <= 5; ++kind) {
        h.materials[kind] = stocks[kind];
        h.materialCaps[kind] = 100;
    }
    // The high materials get a cap but no stock, and count as held zero times: 7 of kind 16
    // against a cap of 5 gives an excess of 2.
    for (int kind = 11; kind <= 16; ++kind) h.materialCaps[kind] = 5;
    h.youkai = 29;
    h.boxSize = 30;
    h.itemCount = 3;
    h.itemMax = 5;
    return h;
}

}  // namespace

TEST(MissionRules, aRewardPastALimitGivesTheExcessAndOneThatReachesItExactlyFits) {
    const Holdings held = sampleHoldings();
    // The two copies differ from the full holdings by one emptied optional each, so the cases show
    // that lacking either the count or the maximum lifts the limit.
    Holdings noItem = held, noItemMax = held;
    noItem.itemCount.reset();
    noItemMax.itemMax.reset();
    const struct {
        const char* what;
        // A reference, so the three holdings have to be declared before the table and outlive it.
        const Holdings& held;
        int objType;
        const char* objId;
        int objNum;
        // Empty when the reward fits. A reward of one kind gives one number; a reward of all five
        // gives five in the order of the kinds, with 0 for those that still fit.
        std::vector<int> over;
    } cases[] = {
        {"gems up to the cap", held, 0, "0", 10, {}},
        {"gems past the cap", held, 0, "0", 11, {1}},
        {"money up to its maximum", held, 1, "0", 8000, {}},
        {"money past its maximum", held, 1, "0", 8300, {300}},
        {"a material that fits", held, 2, "3", 5, {}},
        {"a material past its cap", held, 2, "3", 15, {10}},
        {"the unattributed high material", held, 2, "16", 7, {2}},
        {"a high material that fits", held, 2, "11", 5, {}},
        {"all five materials, one over", held, 2, "0", 10, {0, 0, 5, 0, 0}},
        {"all five materials, all over", held, 2, "0", 95, {5, 15, 90, 35, 45}},
        {"all five materials that fit", held, 2, "0", 5, {}},
        {"all five high materials, each over", held, 2, "10", 6, {1, 1, 1, 1, 1}},
        {"a material id naming none", held, 2, "7", 1000, {}},
        {"youkai filling the box", held, 3, "1001", 1, {}},
        {"youkai past the box", held, 3, "1001", 3, {2}},
        {"items past their maximum", held, 5, "501", 3, {1}},
        {"items never held", noItem, 5, "501", 300, {}},
        {"items without a maximum", noItemMax, 5, "501", 300, {}},
        {"a kind without a limit", held, 4, "1", 100000, {}},
    };
    // Adding 10 of each material to 10, 20, 95, 40 and 50 gives 105 for the third kind alone,
    // hence 0, 0, 5, 0, 0. Adding 5 brings that kind to exactly 100, and the result is then empty
    // rather than five zeros.
    for (const auto& c : cases)
        EXPECT_EQ(c.over, mission::overLimit(c.held, c.objType, c.objId, c.objNum)) << c.what;
}

TEST(MissionRules, anOpenMissionLeadsToTheScreenOrActionOfItsCondition) {
    using Kind = GoTo::Kind;
    // The last row holds values beside and between the handled conditions, so a range test that is
    // one too wide shows up as a wrong destination.
    const struct {
        std::vector<int> conditions;
        GoTo where;
    } cases[] = {
        {{1, 9, 14, 15}, {Kind::Screen, 102}},
        {{2, 3, 4, 10, 11, 12, 16}, {Kind::Screen, 201}},
        {{5, 13}, {Kind::Screen, 301}},
        {{6}, {Kind::Screen, 401}},
        {{7, 8}, {Kind::Screen, 120}},
        {{17}, {Kind::Screen, 207}},
        {{18}, {Kind::Screen, 106}},
        {{20}, {Kind::Review, 0}},
        {{41}, {Kind::Screen, 502}},
        {{42}, {Kind::SocialPage, 103}},
        {{43}, {Kind::Screen, 405}},
        {{0, 19, 21, 40, 44, -1}, {Kind::Nothing, 0}},
    };
    for (const auto& c : cases)
        for (int condition : c.conditions) EXPECT_EQ(c.where, mission::goToFor(condition)) << "condition " << condition;
}

TEST(MissionRules, theTextsOfARowNameTheRewardWithItsUnitAndTheFixedAmountOfOneMission) {
    EXPECT_EQ("錢 1000個", mission::rewardText("錢", 1, 1000));
    EXPECT_EQ("河童 2隻", mission::rewardText("河童", 3, 2));
    EXPECT_EQ("0/3", mission::progressText(0, 3));
    // One row serves both checks with its reward number left at 1, so the change from 5 to 1 comes
    // from the mission id alone.
    MissionInfo* row = MissionInfo::create();
    row->setobj_num(1);
    row->setid("4003");
    EXPECT_EQ(5, mission::shownAmount(*row));
    row->setid("4004");
    EXPECT_EQ(1, mission::shownAmount(*row));
}

// --- which missions a group shows ------------------------------------------------------------------------

namespace {

// One small table and one reply in which the missions differ by cleared, taken and locked. Master
// order starts with b, not a, so a list that merely kept the table's order would fail.
class CurrentMissions : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        // Main: a (cleared), b (open), c (cleared, reward taken), d (after c), e (after b, not yet shown),
        // f (the review), g (cleared, no status row before it in master order).
        missions = install<MissionInfos>(R"({"mst_mission":{
          "1":{"mission_type":1,"mst_mission":[
            {"id":"b","condition_type":1},{"id":"a","condition_type":1},{"id":"c","condition_type":1},
            {"id":"d","appearance_id":"c","condition_type":2},{"id":"e","appearance_id":"b","condition_type":2},
            {"id":"f","condition_type":20},{"id":"g","condition_type":3}]},
          "2":{"mission_type":2,"mst_mission":[{"id":"x","condition_type":1}]}}})");
        // d, e and f get no status row on purpose: the list has to treat them as open. c is marked
        // as taken, which is what lets d appear, while b is still open and keeps e hidden.
        status = MissionStatusAll::create();
        CCDictionary* main = CCDictionary::create();
        add(main, "a", 1, 0);
        add(main, "b", 0, 0);
        add(main, "c", 1, 1);
        add(main, "g", 1, 0);
        status->setMainMissions(main);
        // An empty dictionary, not null: the group is in the reply without rows, so x still shows.
        // A null group, as a later test sets for Main, shows nothing.
        status->setDailyMissions(CCDictionary::create());
    }
    static void add(CCDictionary* group, const char* id, int cleared, int rewarded) {
        MissionStatus* s = MissionStatus::create();
        s->setmst_mission_id(id);
        s->setmission_type(1);
        s->setMissionStatus(cleared);
        s->setreward_flag(rewarded);
        group->setObject(s, id);
    }
    // Reduces the rows to their ids, so one comparison checks both which missions are shown and
    // their order.
    std::vector<std::string> ids(MissionTypes group, bool hideReview) {
        std::vector<std::string> out;
        for (MissionInfo* row : mission::currentMissions(missions, status, group, hideReview)) out.push_back(row->getid());
        return out;
    }
    MissionInfos* missions = nullptr;
    MissionStatusAll* status = nullptr;
};

}  // namespace

TEST_F(CurrentMissions, clearedMissionsComeFirstInMasterOrderWithoutTakenOrLockedOnes) {
    // a and g move ahead of b although b leads the table; the open ones follow as b, d, f. c is
    // gone because its reward was taken.
    EXPECT_EQ((std::vector<std::string>{"a", "g", "b", "d", "f"}), ids(MissionTypes::Main, false));
    EXPECT_EQ((std::vector<std::string>{"a", "g", "b", "d"}), ids(MissionTypes::Main, true)) << "the review left out";
    // A group with rows but no status row for them: each counts as open.
    EXPECT_EQ((std::vector<std::string>{"x"}), ids(MissionTypes::Daily, false));
}

TEST_F(CurrentMissions, aGroupMissingFromTheTableOrTheReplyShowsNothing) {
    // Weekly is in neither the table nor the status set up above.
    EXPECT_TRUE(ids(MissionTypes::Weekly, false).empty()) << "missing from both";
    status->setMainMissions(nullptr);
    EXPECT_TRUE(ids(MissionTypes::Main, false).empty()) << "missing from the reply";
    EXPECT_TRUE(mission::currentMissions(nullptr, status, MissionTypes::Daily, false).empty()) << "no table";
    EXPECT_TRUE(mission::currentMissions(missions, nullptr, MissionTypes::Daily, false).empty()) << "no reply";
}

TEST_F(CurrentMissions, theReviewIsHiddenForAnOlderServerOrHiddenGiftCodes) {
    EXPECT_FALSE(mission::reviewHidden());
    hub()->setAppType(GameManager::AppTypes::ServerOlder);
    EXPECT_TRUE(mission::reviewHidden());
    // Leaves the older-server type before the config is set, so the last expectation can come true
    // through the config value alone.
    hub()->setAppType(GameManager::AppTypes::Review);
    EXPECT_FALSE(mission::reviewHidden());
    hub()->setConfigs(load<ConfigInfos>("mst_config", R"({"mst_config":{"HIDDEN_SERIALCODE_ANDROID":
        {"config_key":"HIDDEN_SERIALCODE_ANDROID","int_value":1,"string_value":""}}})"));
    EXPECT_TRUE(mission::reviewHidden());
}
