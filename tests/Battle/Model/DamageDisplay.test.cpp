// Life lost outside a hit shows its own way: the card's damage pose, the plain number raised above the
// card, and an effect there.
#include "SkillBattleFixture.h"

using DamageDisplay = SkillBattleFixture;
using Shown = std::vector<std::pair<BattleCard*, int>>;

TEST_F(DamageDisplay, PoisonShowsTheDoseRaisedWithItsEffect) {
    BattleCard* e = enemy(0);
    e->addSkillEffect(effect(18, {0, 70}));
    // Cleared after the set-up, so that only what the poison shows is on record.
    view.clearRecord();
    ASSERT_EQ(70, model.calcPoisonDamage(e));
    EXPECT_EQ(std::vector<BattleCard*>{e}, view.poses);
    EXPECT_EQ((Shown{{e, 70}}), view.raisedNumbers);
    EXPECT_EQ(std::vector<int>{40}, view.effects);
    EXPECT_TRUE(view.numbers.empty()) << "not a hit's number";
}

// Each answer poses the attacker at once, but the two hits of 25 are kept as one pending sum,
// which the next frame shows as 50 and empties, so a further frame shows nothing new.
TEST_F(DamageDisplay, CountersPoseTheAttackerAtEachAnswerAndShowTheirSumOnceOnTheNextFrame) {
    BattleCard* y = youkai(0);
    BattleCard* e = enemy(0);
    e->addSkillEffect(effect(122, {0, 1, 2, 0, 6, 100}));
    scriptDraws({0.5});
    view.clearRecord();
    model.calcCounterDamage(y, e, false, 1);
    model.calcCounterDamage(y, e, false, 1);
    EXPECT_EQ((std::vector<BattleCard*>{y, y}), view.poses);
    EXPECT_TRUE(view.raisedNumbers.empty()) << "the sum waits for the frame";
    model.frame();
    EXPECT_EQ((Shown{{y, 50}}), view.raisedNumbers);
    ASSERT_FALSE(view.effects.empty());
    EXPECT_EQ(0, view.effects.front());
    EXPECT_EQ(y, view.effectPlaces.front().first);
    model.frame();
    EXPECT_EQ(1u, view.raisedNumbers.size()) << "shown once";
}

TEST_F(DamageDisplay, ACountdownRunOutShowsTheWholeLifeItTookRaised) {
    youkai(0);
    BattleCard* e = enemy(0, 800);
    e->setNowHP(640);
    // The 1 runs out at the first finishAction, which works on the selected card, so that has to
    // be set before the call. What is shown is the life the card still had, 640, not the 800 it
    // was created with.
    e->addSkillEffect(effect(130, {0, 1}));
    view.clearRecord();
    model.selectedCard = e;
    model.finishAction();
    EXPECT_EQ(0, e->getNowHP());
    EXPECT_EQ(std::vector<BattleCard*>{e}, view.poses);
    EXPECT_EQ((Shown{{e, 640}}), view.raisedNumbers);
    EXPECT_EQ(std::vector<int>{0}, view.effects);
}
