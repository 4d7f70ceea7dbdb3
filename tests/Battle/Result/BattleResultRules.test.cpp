// The result scenes' rules without a screen: the phase machine, the count-up, notices, overflows, the
// exchange opening, the screen to return to, the ranking rows and the friend request's statuses.

#include "BattleResultRules.h"

#include <gtest/gtest.h>

#include "BattleInfo.h"
#include "BattleResult.h"
#include "PlayerInfo.h"

namespace {

using namespace battleresult;

// Looks up one phase and one event at a time. A next of -1 means the phase stays, but there may
// still be work to do: a tap at 5 asks for Skip and remains in 5, and the End event then leads on
// to 6.
TEST(BattleResultPhases, eachPhaseReactsToItsEventsAndClaimsOnlyTheTapsItUses) {
    const Facts none;
    Facts all;
    // With every fact set no optional part is left out; with none set the same phases pass over
    // them. At 35 the first leads to 36 for the ranking, the second straight to 53.
    all.notices = all.youkai = all.materials = all.ranking = all.friendRequest = true;
    struct Case {
        int phase;
        Event event;
        // A reference to one of the two Facts above, which must therefore be declared before the
        // table and outlive it.
        const Facts& facts;
        // Phases do not only count upwards. A tap during the reveal at 26 goes back to 24, where
        // further taps do nothing, and the End event then leads to 27.
        int next;
        // At 2 and 55 a frame asks for MasterData and gives no next phase, so a frame alone does
        // not lead out of them.
        Work work;
        // Claimed means the tap was used up here. A tap in a phase that has no use for it, such as
        // 1 or 7, stays unclaimed and is free for others.
        bool claimed;
    } cases[] = {
        {0, Event::Tap, all, -1, Work::None, false},
        {0, Event::Frame, all, -1, Work::None, false},
        {1, Event::Frame, none, 3, Work::PartyIn, false},
        {1, Event::Tap, none, -1, Work::None, false},
        {2, Event::Frame, none, -1, Work::MasterData, false},
        {3, Event::End, none, 4, Work::None, false},
        {4, Event::Frame, none, 5, Work::ExpCount, false},
        {5, Event::Tap, none, -1, Work::Skip, true},
        {5, Event::End, none, 6, Work::None, false},
        {6, Event::Tap, none, 7, Work::None, true},
        {7, Event::Tap, none, -1, Work::None, false},
        {8, Event::Tap, none, -1, Work::Skip, true},
        {8, Event::End, none, 9, Work::None, false},
        {10, Event::Frame, none, 11, Work::PartyOut, false},
        {11, Event::End, none, 12, Work::None, false},
        {13, Event::End, none, 14, Work::PlayerCount, false},
        {13, Event::Tap, none, -1, Work::None, false},
        {14, Event::Tap, none, -1, Work::Skip, true},
        {16, Event::Frame, all, 18, Work::Notices, false},
        {16, Event::Frame, none, 19, Work::None, false},
        {18, Event::Tap, none, 19, Work::None, true},
        {23, Event::Tap, none, 25, Work::None, true},
        {25, Event::Frame, all, 26, Work::Reveal, false},
        {25, Event::Frame, none, 29, Work::MaterialsIn, false},
        {26, Event::Tap, all, 24, Work::FastReveal, true},
        {24, Event::Tap, all, -1, Work::None, false},
        {24, Event::End, all, 27, Work::None, false},
        {29, Event::End, all, 30, Work::None, false},
        {29, Event::Tap, all, 32, Work::SkipMaterials, true},
        {30, Event::Frame, all, 31, Work::MaterialCount, false},
        {30, Event::Frame, none, 32, Work::None, false},
        {31, Event::Tap, all, 32, Work::SkipMaterials, true},
        {31, Event::End, all, 32, Work::None, false},
        {35, Event::Frame, all, 36, Work::RankingIn, false},
        {35, Event::Frame, none, 53, Work::None, false},
        {38, Event::End, all, 40, Work::None, false},
        {45, Event::Frame, all, 46, Work::Grade, false},
        {52, Event::End, all, 53, Work::GradeRemove, false},
        {53, Event::Frame, all, 54, Work::FriendRequest, false},
        {53, Event::Frame, none, 55, Work::None, false},
        {54, Event::Tap, all, -1, Work::None, false},
        {55, Event::Frame, none, -1, Work::MasterData, false},
        {17, Event::Tap, all, -1, Work::None, false},
        {39, Event::Frame, all, -1, Work::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << c.phase << " event " << static_cast<int>(c.event));
        const Step s = step(c.phase, c.event, c.facts);
        EXPECT_EQ(c.next, s.next);
        EXPECT_EQ(c.work, s.work);
        EXPECT_EQ(c.claimed, s.claimed);
    }
}

TEST(BattleResultPhases, aWonResultWalksFromTheFirstPanelToTheRefreshByFramesTapsAndEnds) {
    // Drives the table alone: each phase takes the first event it reacts to (frame, then end, then tap).
    for (const bool ranking : {false, true}) {
        SCOPED_TRACE(ranking);
        Facts facts;
        facts.notices = facts.youkai = facts.materials = true;
        facts.ranking = ranking;
        int phase = 1, moves = 0;
        std::vector<Work> works;
        // The limit of 200 moves keeps a circle in the table from hanging the test; it would then
        // fail below for not having reached 55.
        while (phase != 55 && moves++ < 200) {
            Step s = step(phase, Event::Frame, facts);
            // A frame counts as unused only if it brings neither a phase nor work. The order of
            // the three tries suits the table above, where 4 is left on a frame, 5 on End and 6 on
            // a tap.
            if (s.next < 0 && s.work == Work::None) s = step(phase, Event::End, facts);
            if (s.next < 0) s = step(phase, Event::Tap, facts);
            // A phase that no event leads out of would stop the player on the result screen, so it
            // is reported by number.
            ASSERT_GE(s.next, 0) << "stuck in phase " << phase;
            if (s.work != Work::None) works.push_back(s.work);
            phase = s.next;
        }
        EXPECT_EQ(55, phase);
        // The ranking panel has to appear exactly when the fact is set, while the walk reaches 55
        // either way.
        EXPECT_EQ(ranking, std::find(works.begin(), works.end(), Work::RankingIn) != works.end());
        EXPECT_EQ(Work::PartyIn, works.front());
    }
}

// A count is done only when its target is reached and its hold time is over. Ten points of
// experience at 50 per second are shown in full after 0.2 s, but are not done until the hold of
// 0.3 s; a hundred take 2 s.
TEST(BattleResultCountUp, countsAtItsRateHoldsAndJumpsToTheEndOnASkip) {
    struct Case {
        const char* what;
        // The helper functions differ in pace. Materials take 1.5 s and ranking points 2 s
        // whatever the amount, while detail rows run at a fixed 50 or 500 per second. The
        // accumulated total starts at 1000 - 300 = 700, so it passes 850 after one second.
        CountUp count;
        float timer;
        bool skip;
        double shown;
        bool done;
    } cases[] = {
        {"zero target before the hold", experienceCount(0), 0.2f, false, 0, false},
        {"zero target at the hold", experienceCount(0), 0.3f, false, 0, true},
        {"experience half way", experienceCount(100), 1.0f, false, 50, false},
        {"experience reached before the hold", experienceCount(10), 0.2f, false, 10, false},
        {"experience reached and held", experienceCount(10), 0.3f, false, 10, true},
        {"experience reached after the hold", experienceCount(100), 2.0f, false, 100, true},
        {"skip", experienceCount(100), 0.1f, true, 100, true},
        {"materials before 1.5 s", materialCount(7), 1.4f, false, 7 / 1.5 * 1.4, false},
        {"materials at 1.5 s", materialCount(7), 1.5f, false, 7, true},
        {"ranking point in 2 s", rankingPointCount(300), 1.0f, false, 150, false},
        {"ranking point done at 2 s", rankingPointCount(300), 2.0f, false, 300, true},
        {"accumulated total from total less ranking", accumulatedTotalCount(1000, 300), 0.0f, false, 700, false},
        {"accumulated total half way", accumulatedTotalCount(1000, 300), 1.0f, false, 850, false},
        {"movement rows count slower", rankingDetailCount(100, true), 1.0f, false, 50, false},
        {"other rows count at 500", rankingDetailCount(1000, false), 1.0f, false, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CountShown s = countUp(c.count, c.timer, c.skip);
        // The values are compared with a small tolerance, as seven materials after 1.4 s give a
        // fraction of about 6.53.
        EXPECT_NEAR(c.shown, s.shown, 1e-5);
        EXPECT_EQ(c.done, s.done);
        if (c.skip) {
            // The skip comes at 0.1 s, before the hold is over, so the returned timer has to be
            // moved up along with the shown value.
            EXPECT_GE(s.timer, c.count.hold);
        }
    }
    // A gain of zero shows no text at all instead of "+0".
    EXPECT_EQ("", plusText(0));
    EXPECT_EQ("+35", plusText(35));
}

TEST(BattleResultCountUp, barsAreFullAtTheFinalLevelAndWhenNothingMoreIsNeeded) {
    // The arguments are the progress, the amount needed and whether the final level is reached;
    // that flag fills the bar whatever the progress is.
    EXPECT_FLOAT_EQ(0.25f, barScale(25, 100, false));
    EXPECT_FLOAT_EQ(1.0f, barScale(25, 100, true));
    EXPECT_FLOAT_EQ(1.0f, barScale(25, 0, false)) << "a look-up past its table: no division by zero";
    // Progress beyond the need is held at a full bar; 250 of 100 would otherwise stretch it to 2.5
    // times its length.
    EXPECT_FLOAT_EQ(1.0f, barScale(250, 100, false));
}

TEST(BattleResultNotices, theFirstClearAndTheEnemyNewsMakeAtMostTwoNotices) {
    struct Case {
        // The flags stand in order for area clear, bond quest clear, all special quests clear, new
        // local enemy and local enemies complete. The first three share one notice, where the
        // earlier flag wins. The last two share the other, where complete wins over new. With no
        // clear to announce, the enemy notice moves up to first place.
        NoticeFlags flags;
        int first, second;
    } cases[] = {
        {{}, kNoticeNone, kNoticeNone},
        {{true, true, true, false, false}, kNoticeAreaClear, kNoticeNone},
        {{false, true, true, false, false}, kNoticeBondQuestClear, kNoticeNone},
        {{false, false, true, false, false}, kNoticeSpecialQuestAllClear, kNoticeNone},
        {{false, false, false, true, false}, kNoticeNewLocalEnemy, kNoticeNone},
        {{false, false, false, true, true}, kNoticeLocalEnemyComplete, kNoticeNone},
        {{true, false, false, true, false}, kNoticeAreaClear, kNoticeNewLocalEnemy},
        {{false, true, false, false, true}, kNoticeBondQuestClear, kNoticeLocalEnemyComplete},
    };
    for (const Case& c : cases) {
        const auto kinds = noticeKinds(c.flags);
        EXPECT_EQ(c.first, kinds.first);
        EXPECT_EQ(c.second, kinds.second);
    }
    // These are the symbols to take away for a kind of notice. Symbol 6 belongs to the complete
    // notice, so it is removed for both other kinds, and 4 stays for a new enemy only.
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6}), noticeRemovedSymbols(kNoticeAreaClear));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 5, 6, 7}), noticeRemovedSymbols(kNoticeNewLocalEnemy));
    EXPECT_EQ(6, noticeSymbol(kNoticeLocalEnemyComplete));
}

// Starts each test from an empty result and a player close to the limits: earth and fire have 10
// places left, and money has 147483647 left below the largest 32-bit number.
class BattleResultReply : public ::testing::Test {
protected:
    void SetUp() override {
        result = BattleResult::create();
        player = PlayerInfo::create();
        player->setMaterialEarth(90);
        player->setMaxMaterialEarth(100);
        player->setMaterialFire(90);
        player->setMaxMaterialFire(100);
        player->setMoney(2000000000);
        player->setmax_money(2147483647);
        // The high materials get no maximum here. The overflow test relies on that at its end.
        player->setMaxMaterialMetal(100);
        player->setMaxMaterialWater(100);
        player->setMaxMaterialWood(100);
    }
    CCRefPtr<BattleResult> result;
    CCRefPtr<PlayerInfo> player;
};

TEST_F(BattleResultReply, materialOverflowIsTestedInOrderOnSixtyFourBitSums) {
    // The answer is the number of the first kind that goes over, or -1 for none. Earth is 0, fire
    // 1, the high material without attribute 10 and money 11. With nothing gained, even a kind
    // whose maximum is 0 does not overflow.
    EXPECT_EQ(-1, firstMaterialOverflow(*player, *result));
    result->setmaterial_earth(10);
    EXPECT_EQ(-1, firstMaterialOverflow(*player, *result)) << "exactly the maximum is no overflow";
    // Fire reaches 101 of 100, while earth still stands at exactly 100 and is passed over.
    result->setmaterial_fire(11);
    EXPECT_EQ(1, firstMaterialOverflow(*player, *result));
    result->setmaterial_earth(11);
    EXPECT_EQ(0, firstMaterialOverflow(*player, *result)) << "earth is tested before fire";
    // The earlier kinds are cleared, or they would be reported before money is tested.
    result->setmaterial_earth(0);
    result->setmaterial_fire(0);
    result->setmoney(147483647);
    EXPECT_EQ(-1, firstMaterialOverflow(*player, *result)) << "money reaching the 32-bit maximum exactly";
    // The sum is 4147483647. In 32 bits it would wrap to a negative number and seem to fit.
    result->setmoney(2147483647);
    EXPECT_EQ(11, firstMaterialOverflow(*player, *result)) << "the sum passes 32 bits without wrapping";
    // Money still overflows as well, so the answer 10 also shows that this material is tested
    // before money.
    result->setmaterial_high_unattribute(5);
    EXPECT_EQ(10, firstMaterialOverflow(*player, *result)) << "an unlimited high material (maximum 0) overflows";
}

TEST_F(BattleResultReply, theLargestGainTheRankingFlagAndItsTotal) {
    result->setmaterial_fire(6);
    result->setmaterial_high_water(9);
    result->setmoney(4);
    // The largest single gain counts, not the sum of the three.
    EXPECT_EQ(9, maxMaterialCount(*result));
    // Materials and money alone do not make a ranking result.
    EXPECT_FALSE(isRanking(*result));
    result->setmovement_count_bonus(3);
    EXPECT_TRUE(isRanking(*result));
    // The bonus goes back to 0 so that the accumulated total has to raise the flag by itself.
    result->setmovement_count_bonus(0);
    result->setaccumulated_total_point(1.0);
    EXPECT_TRUE(isRanking(*result));
    result->setmax_damage_bonus(10);
    result->setmovement_count_bonus(20);
    result->setcharacter_count_bonus(30);
    result->setspecies_bonus(40);
    result->setattribute_bonus(50);
    // The five bonuses make 150, and the 5 passed in completes 155. The accumulated total of 1 set
    // above is not part of it.
    EXPECT_EQ(155, totalRankingPoint(*result, 5));
}

TEST(BattleResultDecisions, exchangeBoxAndTheScreenToReturnTo) {
    // The arguments are the count before the battle, the count after it and the threshold. The
    // exchange opens only when this battle crosses the threshold, including a jump past it from 30
    // to 35.
    EXPECT_TRUE(exchangeOpens(32, 33, 33));
    EXPECT_TRUE(exchangeOpens(30, 35, 33));
    EXPECT_FALSE(exchangeOpens(33, 34, 33)) << "already open before this battle";
    EXPECT_FALSE(exchangeOpens(31, 32, 33));
    // The order is capacity, cards held, cards gained. Filling the box to exactly 100 is allowed,
    // and one more overflows.
    EXPECT_FALSE(boxOverflows(100, 99, 1));
    EXPECT_TRUE(boxOverflows(100, 99, 2));
    struct Case {
        int type;
        // Only special battles show a use of these flags here: ranking goes first with 208, then
        // seals with 209, and neither gives 207. A normal battle returns to 202 even with both
        // set.
        bool ranking, seals;
        int screen;
    } cases[] = {
        {BattleInfo::kBattleTypeNormal, true, true, 202},     {BattleInfo::kBattleTypeBond, false, false, 206},
        {BattleInfo::kBattleTypeSpecial, true, true, 208},    {BattleInfo::kBattleTypeSpecial, false, true, 209},
        {BattleInfo::kBattleTypeSpecial, false, false, 207},  {BattleInfo::kBattleTypeTutorial1, false, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.screen, prevLayerAfter(c.type, c.ranking, c.seals)) << c.type;
}

TEST(BattleResultDecisions, rankingStepsPassOverMissingBonusRows) {
    // Follows the steps from 0, each answer being the next question, until the end step comes.
    // Each combination of rows must therefore lead to that end, or the loop would not stop.
    auto walk = [](bool species, bool attribute) {
        std::vector<int> steps{0};
        while (steps.back() != kRankingStepEnd) steps.push_back(nextRankingStep(steps.back(), species, attribute));
        return steps;
    };
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16}), walk(false, false));
    // Steps 12 and 13 belong to the species row, 14 and 15 to the attribute row. A missing row is
    // passed over as a pair, so without an attribute bonus 13 leads directly to 16.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}), walk(true, false));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16}), walk(false, true));
    // With both rows present no step is left out, which makes 0 to 16 seventeen steps.
    EXPECT_EQ(17u, walk(true, true).size());
}

TEST(BattleResultDecisions, onlyTheFinalRefusalsEndTheFriendRequest) {
    for (int status : {30300, 30301, 30302, 30304, 30305, 30306}) EXPECT_TRUE(friendRequestEnds(status)) << status;
    // 30303 lies in the middle of the final ones and still does not end the request, so a plain
    // range test from 30300 to 30306 would be wrong. 30299 and 30307 check both edges.
    for (int status : {30303, 30299, 30307, 30000, 99999, 10000}) EXPECT_FALSE(friendRequestEnds(status)) << status;
}

}  // namespace
