/*
 * Drives the ranking tables against a fixed clock: which event runs, how quests and stages lead to
 * an event, and which point rewards a gain reaches. Two text builders assemble event and reward
 * rows, which the fixture wraps in the JSON object the table loads. The stage lookups also need
 * the special-quest table on the hub, so their test installs it midway. Further tests fix the
 * cached byte order, the scale of the defeat rate and the display texts.
 */
#include "RankingInfos.h"

#include "MasterTableFixture.h"
#include "RankingEnemyConsecutiveDefeatInfos.h"
#include "RankingPointData.h"
#include "SpecialQuestInfos.h"
#include "StreamBytes.h"

namespace {

constexpr double kNow = 5000;

// The id serves as both the map key and the id field. The rewards text goes between braces
// unchanged, so the caller supplies the commas between entries, and an empty text gives an event
// without rewards.
std::string event(const char* id, const char* quest, double start, double finish,
                  const std::string& rewards = "") {
    return std::string("\"") + id + "\":{\"id\":\"" + id + "\",\"mst_special_quest_id\":\"" + quest +
           R"(","name":"n","resource_id":2,"start_datetime":)" + std::to_string(start) +
           ",\"finish_datetime\":" + std::to_string(finish) +
           R"(,"mst_privilege_effect_id":4,"mst_ranking_point_reward":{)" + rewards +
           R"(},"top_image_ids":[{"top_image_id":6}]})";
}

std::string reward(const char* id, double threshold) {
    return std::string("\"") + id + "\":{\"id\":\"" + id +
           R"(","obj_type":1,"obj_id":"0","obj_num":100,"point_threshold":)" + std::to_string(threshold) +
           "}";
}

// Flattens a reward array to its ids, keeping the order. The cast is unchecked, so the array must
// hold only RankingPointRewardInfo objects.
std::vector<std::string> ids(CCArray* rewards) {
    std::vector<std::string> out;
    for (CCObject* o : *rewards) out.push_back(static_cast<RankingPointRewardInfo*>(o)->getid());
    return out;
}

class RankingInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCurrentTime(kNow);
    }
    RankingInfos* events(const std::string& rows) {
        return load<RankingInfos>("mst_ranking", "{\"mst_ranking\":{" + rows + "}}");
    }
};

TEST_F(RankingInfosTest, theRunningEventIsTheFirstInKeyOrderWithBothEndsCounting) {
    // At 5000, a ended at 4999, b starts and c ends on that very second, and d starts at 5001, so
    // b and c run.
    RankingInfos* table =
        events(event("a", "q1", 0, kNow - 1) + "," + event("b", "q2", kNow, kNow + 9) + "," +
               event("c", "q1", 0, kNow) + "," + event("d", "q3", kNow + 1, kNow + 9));
    ASSERT_NE(nullptr, table);
    std::vector<bool> running;
    for (const char* id : {"a", "b", "c", "d"})
        running.push_back(table->getRankingInfoById(id)->isAvailable());
    EXPECT_EQ((std::vector<bool>{false, true, true, false}), running);
    ASSERT_NE(nullptr, table->getAvailableRankingInfo());
    EXPECT_EQ("b", table->getAvailableRankingInfo()->getid());

    EXPECT_EQ("a", table->getRankingInfoBySpecialQuestId("q1")->getid()) << "running or not";
    EXPECT_EQ(nullptr, table->getRankingInfoBySpecialQuestId("q9"));
    // The available lookup compares the quest with the one event getAvailableRankingInfo picks,
    // not with every running event, which is why q1 does not lead to c below.
    EXPECT_EQ("b", table->getAvailableRankingInfoBySpecialQuestId("q2")->getid());
    EXPECT_EQ(nullptr, table->getAvailableRankingInfoBySpecialQuestId("q1"))
        << "c runs too, but b comes first";
    EXPECT_EQ(nullptr, table->getRankingInfoById("z"));
    EXPECT_EQ(nullptr, RankingInfos::create()->getAvailableRankingInfo());
}

TEST_F(RankingInfosTest, aStageFindsTheEventOfTheSpecialQuestHoldingIt) {
    RankingInfos* table = events(event("a", "q1", 0, kNow - 1) + "," + event("b", "q2", kNow, kNow + 9));
    ASSERT_NE(nullptr, table);
    // The stage is resolved through the hub's special quests, so the lookup gives null until that
    // table is set.
    EXPECT_EQ(nullptr, table->getRankingInfoBySpecialQuestDetailId("s11")) << "no special-quest table";
    hub()->setSpecialQuests(load<SpecialQuestInfos>("mst_special_quest", R"({"mst_special_quest":[
        {"id":"q1","mst_special_quest_detail":[{"id":"s11"},{"id":"s12"}]},
        {"id":"q2","mst_special_quest_detail":[{"id":"s21"}]},
        {"id":"q3","mst_special_quest_detail":[{"id":"s31"}]}]})"));
    ASSERT_NE(nullptr, hub()->getSpecialQuests());
    ASSERT_NE(nullptr, table->getRankingInfoBySpecialQuestDetailId("s12"));
    EXPECT_EQ("a", table->getRankingInfoBySpecialQuestDetailId("s12")->getid());
    // The plain lookup ignores the clock; this variant also asks whether event a still runs.
    EXPECT_EQ(nullptr, table->getAvailableRankingInfoBySpecialQuestDetailId("s12")) << "a is over";
    ASSERT_NE(nullptr, table->getAvailableRankingInfoBySpecialQuestDetailId("s21"));
    EXPECT_EQ("b", table->getAvailableRankingInfoBySpecialQuestDetailId("s21")->getid());
    EXPECT_EQ(nullptr, table->getRankingInfoBySpecialQuestDetailId("s31")) << "a quest without an event";
    EXPECT_EQ(nullptr, table->getRankingInfoBySpecialQuestDetailId("s99")) << "no quest holds the stage";
}

TEST_F(RankingInfosTest, rewardsSortByThresholdThenIdAndAGainReachesThoseAboveItsStartUpToItsEnd) {
    RankingInfos* table = events(event(
        "e", "q", 0, kNow,
        reward("r3", 300) + "," + reward("r1", 100) + "," + reward("r2b", 200) + "," + reward("r2a", 200)));
    ASSERT_NE(nullptr, table);
    RankingInfo* e = table->getRankingInfoById("e");
    // The rows are given as r3, r1, r2b, r2a; the two thresholds of 200 tie, and the id puts r2a
    // first.
    EXPECT_EQ((std::vector<std::string>{"r1", "r2a", "r2b", "r3"}), ids(e->getSortedPointAwards()));
    struct Case {
        double before, after;
        std::vector<std::string> reached;
    };
    // A gain covers thresholds above its start and up to its end: 100 to 300 leaves out r1 at 100
    // and takes r3 at 300. A total that falls, such as 200 to 100, reaches nothing.
    const Case cases[] = {
        {100, 300, {"r2a", "r2b", "r3"}},
        {0, 100, {"r1"}},
        {99.5, 199.9, {"r1"}},
        {300, 1000, {}},
        {200, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reached, e->getPointRewards(c.before, c.after)) << c.before << "→" << c.after;
    ASSERT_NE(nullptr, e->getRankingPointRewardInfoById("r2a"));
    EXPECT_EQ(nullptr, e->getRankingPointRewardInfoById("r4"));
    EXPECT_EQ(0u, RankingInfo::create()->getSortedPointAwards()->count());
}

TEST_F(RankingInfosTest, theCacheNestsTheRewardsAndTopPicturesInTheFieldOrder) {
    RankingInfos* table = events(event("e", "q", 1, 2, reward("r", 250.5)));
    ASSERT_NE(nullptr, table);
    // Each map is a count, then for each entry its key, a presence mark and its fields, which
    // repeat the id held in the key. The picture list is a count and bare numbers. Writing and
    // reading must keep the same order, because the stream carries no field names.
    const std::string expected = lvtest::StreamBytes()
                                     .container(1)
                                     .str("e")
                                     .present()
                                     .str("e")
                                     .str("q")
                                     .str("n")
                                     .i32(2)
                                     .f64(1)
                                     .f64(2)
                                     .i32(4)
                                     .container(1)
                                     .str("r")
                                     .present()
                                     .str("r")
                                     .i32(1)
                                     .str("0")
                                     .i32(100)
                                     .f64(250.5)
                                     .container(1)
                                     .i32(6)
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(streamOf(table)));
    EXPECT_EQ(
        250.5,
        reload(table)->getRankingInfoById("e")->getRankingPointRewardInfoById("r")->getpoint_threshold());
}

TEST_F(RankingInfosTest, theDefeatRateIsInTenThousandthsAndZeroWithoutARow) {
    auto* rates = load<RankingEnemyConsecutiveDefeatInfos>(
        "mst_ranking_enemy_consecutive_defeat",
        R"({"mst_ranking_enemy_consecutive_defeat":{"3":{"consecutive_defeat_count":3,"defeat_point_rate":15000},
            "10":{"consecutive_defeat_count":10,"defeat_point_rate":25}}})");
    ASSERT_NE(nullptr, rates);
    // 15000 / 10000 gives 1.5 and 25 / 10000 gives 0.0025.
    EXPECT_FLOAT_EQ(1.5f, rates->getDefeatPointRate(3));
    EXPECT_FLOAT_EQ(0.0025f, rates->getDefeatPointRate(10));
    // The count must match exactly: 4 gives 0 and does not fall back to the row for 3.
    EXPECT_EQ(0.0f, rates->getDefeatPointRate(4));
    EXPECT_EQ(0.0f, RankingEnemyConsecutiveDefeatInfos::create()->getDefeatPointRate(3));
    EXPECT_FLOAT_EQ(1.5f, reload(rates)->getDefeatPointRate(3));
}

TEST_F(RankingInfosTest, aPlayersRankAndPointsShowAsADashUntilThereAreAny) {
    struct Case {
        int rank;
        double points;
        const char* rankText;
        const char* pointText;
    };
    // Only a zero shows as a dash: 0.4 points are rounded to the text 0, while 1234.6 becomes 1235
    // and 99.5 becomes 100.
    const Case cases[] = {
        {0, 0, "-", "-"}, {12, 1234.6, "12", "1235"}, {1, 0.4, "1", "0"}, {3, 99.5, "3", "100"}};
    for (const Case& c : cases) {
        RankingPointData* data = RankingPointData::create();
        data->setrank(c.rank);
        data->setaccumulated_total_point(c.points);
        EXPECT_EQ(c.rankText, data->getRankText()) << c.rank;
        EXPECT_EQ(c.pointText, data->getAccumulatedTotalPointText()) << c.points;
    }
}

}  // namespace
