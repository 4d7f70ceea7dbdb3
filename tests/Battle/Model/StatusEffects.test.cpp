/*
 * Checks how status effects live on a card: they are added, merged, spent by hits, aged by time
 * and read back as changed stats. Each test starts from a bare card and puts effects on with
 * addSkillEffect. Spending lowers a count at once, but the empty entry stays in the list until the
 * next update drops it. The values in the braces are parameters counted from 1, so in {0, 1, 2}
 * the 2 is param(3).
 */
#include "BattleModelFixture.h"

using StatusEffects = BattleModelFixture;

TEST_F(StatusEffects, CountedEffectsOfOneTypeMergeTheirUses) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(42, {0, 1, 2}));
    c->addSkillEffect(effect(42, {0, 1, 2}));
    ASSERT_EQ(1u, c->getSkillEffects().size());
    EXPECT_EQ(4, c->getSkillEffects()[0].param(3));

    // Countdowns merge their count in the second parameter; damage cuts counting uses never merge.
    c->addSkillEffect(effect(130, {0, 3}));
    c->addSkillEffect(effect(130, {0, 2}));
    c->addSkillEffect(effect(111, {0, 1, 1, 2, 50}));
    c->addSkillEffect(effect(111, {0, 1, 1, 2, 50}));
    // A timed effect is never merged.
    c->addSkillEffect(effect(42, {0, 0, 2}));
    // Five entries remain: the first 42 with 2 + 2 uses, one 130 with 3 + 2, two separate 111s,
    // and the second 42, whose parameter 2 is 0 and which therefore runs on time.
    ASSERT_EQ(5u, c->getSkillEffects().size());
    EXPECT_EQ(5, c->getSkillEffects()[1].param(2));
}

TEST_F(StatusEffects, ADeadCardTakesNoNewEffect) {
    BattleCard* c = youkai(0);
    // The order matters: life has to be 0 before the effect arrives, since it is the adding that
    // is refused.
    c->setNowHP(0);
    c->addSkillEffect(effect(5, {0, 30}));
    EXPECT_TRUE(c->getSkillEffects().empty());
}

TEST_F(StatusEffects, AgeingRunsTimedEffectsDownAndKeepsCountedOnesUntilSpent) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(5, {0, 30}, 1.f));
    c->addSkillEffect(effect(40, {0, 1, 1}, 0.f));
    c->addSkillEffect(effect(111, {0, 1, 1, 2, 50}, 0.f));
    c->updateSkillEffects(0.5f);
    ASSERT_EQ(3u, c->getSkillEffects().size());
    EXPECT_FLOAT_EQ(0.5f, c->getSkillEffects()[0].remainingTime);
    // Both counted effects were added with a time of 0 and still hold 9999 after the update, so
    // only their uses can end them.
    EXPECT_EQ(9999.f, c->getSkillEffects()[1].remainingTime);
    EXPECT_EQ(9999.f, c->getSkillEffects()[2].remainingTime);

    // The single use is gone at once for hasSkillEffect, yet the entry still sits at index 1 with
    // a count of 0. Code that walks the list directly must expect such spent entries.
    c->decrementSkillCount(40);
    EXPECT_FALSE(c->hasSkillEffect(40));
    EXPECT_EQ(0, c->getSkillEffects()[1].param(3));
    // This second half second brings the timed 5 to zero and also sweeps out the spent 40. The 111
    // stays, as none of its uses was taken.
    c->updateSkillEffects(0.5f);
    ASSERT_EQ(1u, c->getSkillEffects().size());
    EXPECT_EQ(111, c->getSkillEffects()[0].type);
}

TEST_F(StatusEffects, SpentCountsLeaveEvenWhileTheBattleIsHeld) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(42, {0, 1, 1}));
    c->decrementSkillCount(42);
    // An acting card normally stops the clock, so this shows that removing spent counts does not
    // depend on time passing.
    model.setAnyoneActing(true);
    c->update(1.f / 30.f);
    EXPECT_TRUE(c->getSkillEffects().empty());
}

TEST_F(StatusEffects, StoneOnUsesAbsorbsThatManyHitsThenEnds) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(40, {0, 1, 3}));
    for (int hit = 0; hit < 3; ++hit) EXPECT_EQ(0, c->checkIgnoreDamageByAttackType(true, 120)) << hit;
    // Zero seconds are enough, because the count is spent and no time has to run out.
    c->updateSkillEffects(0.f);
    EXPECT_TRUE(c->getSkillEffects().empty());
    EXPECT_EQ(120, c->checkIgnoreDamageByAttackType(true, 120));
}

TEST_F(StatusEffects, StoneOnTimeAbsorbsEveryHitUntilItExpires) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(40, {0, 0, 0}, 1.f));
    // Parameter 2 is 0 here, so hits take nothing from the effect and ten of them are absorbed as
    // easily as one.
    for (int hit = 0; hit < 10; ++hit) EXPECT_EQ(0, c->checkIgnoreDamageByAttackType(false, 50));
    c->updateSkillEffects(1.f);
    EXPECT_EQ(50, c->checkIgnoreDamageByAttackType(false, 50));
}

TEST_F(StatusEffects, DamageCutsByKindOfHit) {
    // The kind goes into parameter 4 and the percentage into parameter 5. Kind 0 cuts normal hits,
    // 1 cuts the others and 2 cuts both. What is left is rounded down: 101 less 25% is 75.75,
    // which lands as 75.
    struct Case {
        int kind, cut;
        bool normal;
        int damage, taken;
    };
    const Case cases[] = {
        {0, 40, true, 100, 60},  {0, 40, false, 100, 100}, {1, 40, false, 100, 60}, {1, 40, true, 100, 100},
        {2, 25, true, 101, 75},  {2, 25, false, 101, 75},  {1, 100, false, 1, 0},
        // A cut of more than everything leaves nothing; it never heals.
        {2, 150, true, 100, 0},
        // Worked out in 64 bits: no overflow on a large hit.
        {2, 10, true, 2000000000, 1800000000},
    };
    for (const auto& k : cases) {
        BattleCard* c = youkai(0);
        c->addSkillEffect(effect(111, {0, 0, 0, k.kind, k.cut}));
        EXPECT_EQ(k.taken, c->checkIgnoreDamageByAttackType(k.normal, k.damage))
            << k.kind << " " << k.cut << " " << k.normal;
        model.removeCard(c, false);
    }
}

TEST_F(StatusEffects, AHitSpendsAStopsCountsButStillLands) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(9, {0, 1, 2}));
    EXPECT_EQ(30, c->checkIgnoreDamageByAttackType(true, 30));
    // The hit passes in full and takes the count from 2 to 1; the next one ends the effect without
    // any update in between.
    EXPECT_EQ(1, c->getSkillEffects()[0].param(3));
    EXPECT_EQ(30, c->checkIgnoreDamageByAttackType(true, 30));
    EXPECT_FALSE(c->hasSkillEffect(9));
}

TEST_F(StatusEffects, StatPercentagesAddUpAndStopAtNothing) {
    struct Case {
        std::vector<SkillEffect> effects;
        int attack, defense, speed;
    };
    // Percentages of one stat are summed before they are applied, and the result stops at 0. In
    // the first case +30 and -50 make -20, so 100 becomes 80. In the speed case -40, +10 and -10
    // make -40, so 50 becomes 30.
    const Case cases[] = {
        {{effect(5, {0, 30}), effect(15, {0, 50})}, 80, 100, 50},
        {{effect(15, {0, 150})}, 0, 100, 50},
        {{effect(37, {0, 10, 20, 30})}, 110, 120, 65},
        {{effect(116, {0, 10, 20, 30})}, 90, 80, 35},
        {{effect(8, {0, 25}), effect(19, {0, 0, 0, 0, 5})}, 100, 120, 50},
        {{effect(18, {0, 7, 0, 0, 20}), effect(44, {0, 0, 0, 0, 10})}, 70, 100, 50},
        {{effect(25, {0, 50, 0, 0, 40}), effect(7, {0, 10}), effect(46, {0, 0, 0, 0, 10})}, 100, 100, 30},
        {{effect(6, {0, 10}), effect(16, {0, 5}), effect(45, {0, 0, 0, 0, 15})}, 100, 90, 50},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        BattleCard* c = youkai(0);
        // A base of 50 tells percentages from plain points: 30% more gives 65, where adding 30
        // would give 80.
        c->setSpeed(50);
        for (const auto& e : cases[i].effects) c->addSkillEffect(e);
        EXPECT_EQ(cases[i].attack, c->getAttackWithSkill()) << i;
        EXPECT_EQ(cases[i].defense, c->getDefenseWithSkill()) << i;
        EXPECT_EQ(cases[i].speed, c->getSpeedWithSkill()) << i;
        model.removeCard(c, false);
    }
}

TEST_F(StatusEffects, AFloorCurseWeakensOnlyTheYoukaiStandingOnIt) {
    // The curse is stored on the slot, not on the card, with the cuts for attack, defence and
    // speed in parameters 2 to 4. The card looks it up when asked, so ending it on the slot
    // restores the card.
    model.slot(4).addSkillEffect(effect(131, {0, 20, 30, 40}, 2.f));
    BattleCard* onIt = youkai(4);
    onIt->setSpeed(100);
    BattleCard* beside = youkai(5);
    EXPECT_TRUE(model.slot(4).isFloorShown());
    EXPECT_EQ(80, onIt->getAttackWithSkill());
    EXPECT_EQ(70, onIt->getDefenseWithSkill());
    EXPECT_EQ(60, onIt->getSpeedWithSkill());
    EXPECT_EQ(100, beside->getAttackWithSkill());
    model.slot(4).updateSkillEffects(2.f);
    EXPECT_FALSE(model.slot(4).isFloorShown());
    EXPECT_EQ(100, onIt->getAttackWithSkill());
}

TEST_F(StatusEffects, AttributeChangesAttackAndDefenceViews) {
    BattleCard* c = youkai(0, 1000, 1);
    c->addSkillEffect(effect(20, {0, 0, 0, 3}));
    c->addSkillEffect(effect(27, {0, 5}));
    EXPECT_EQ(3, c->getAttributeWithSkill(false));
    EXPECT_EQ(5, c->getAttributeWithSkill(true));
    // Removing 20 uncovers the value of 27 for the false view as well; with both gone the card's
    // own attribute 1 shows again.
    c->removeSkillEffect(20);
    EXPECT_EQ(5, c->getAttributeWithSkill(false));
    c->removeSkillEffectAll();
    EXPECT_EQ(1, c->getAttributeWithSkill(false));
}

TEST_F(StatusEffects, QueriesTakeTheLargestOfEveryEffectOfTheirType) {
    BattleCard* c = youkai(0);
    EXPECT_EQ(1.f, c->getCounterDamageRate());
    EXPECT_EQ(0, c->poisonSkillValue());
    c->addSkillEffect(effect(13, {0, 15}));
    c->addSkillEffect(effect(13, {0, 40}));
    c->addSkillEffect(effect(18, {0, 30}));
    c->addSkillEffect(effect(25, {0, 60}));
    c->addSkillEffect(effect(122, {0, 0, 0, 0, 6, 150}));
    c->addSkillEffect(effect(122, {0, 0, 0, 0, 6, 50}));
    c->addSkillEffect(effect(4, {0, 2}));
    // The two 13s give 40, not 55, since values of one type are compared and not summed here.
    EXPECT_FLOAT_EQ(0.4f, c->regeneSkillRate());
    EXPECT_EQ(30, c->poisonSkillValue());
    EXPECT_FLOAT_EQ(0.6f, c->confuSkillRate());
    EXPECT_FLOAT_EQ(1.5f, c->getCounterDamageRate());
    EXPECT_TRUE(c->checkIgnoreDamage(2));
    EXPECT_FALSE(c->checkIgnoreDamage(3));
    // A 0 in parameter 2 matches kinds that the effect with 2 let through, such as 3.
    c->addSkillEffect(effect(4, {0, 0}));
    EXPECT_TRUE(c->checkIgnoreDamage(3));
}

TEST_F(StatusEffects, FailureDrawsFromTheBattleSource) {
    BattleCard* c = youkai(0);
    c->addSkillEffect(effect(19, {0, 30}));
    // With a chance of 30 only the draw of 0.29 fails. The draw of 0.305 guards the edge: even cut
    // down to 30 it must not count as below 30.
    scriptDraws({0.29, 0.305, 0.999});
    EXPECT_TRUE(c->checkAttackFailed());
    EXPECT_FALSE(c->checkAttackFailed());
    EXPECT_FALSE(c->checkAttackFailed());
}

TEST_F(StatusEffects, SkillAndSoulUseNeedFullGaugesAndNoStone) {
    BattleCard* c = youkai(0);
    c->setMaxSkill(50.f);
    c->addNowSkill(50.f);
    c->addNowSoul(100.f);
    EXPECT_TRUE(c->canSkillGo());
    EXPECT_TRUE(c->canSpritting());
    c->addSkillEffect(effect(40, {0, 0}));
    EXPECT_FALSE(c->canSkillGo());
    EXPECT_FALSE(c->canSpritting());
}
