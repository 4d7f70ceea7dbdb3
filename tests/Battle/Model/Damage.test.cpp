/*
 * Checks the damage arithmetic of the battle model against figures worked out by hand. The tests
 * lay effects or leader skills on a youkai and an enemy, script the random draws, call a calc
 * method and compare the damage, the life left and the effects spent. A plain hit is half the
 * attack times its rates, less a quarter of the defence, rounded up, with 1 as the least hit
 * unless something stops it. Draws are used in order, so a script is set before the call it
 * serves.
 */
#include "BattleModelFixture.h"

#include "EnemyAction.h"

#include <climits>
#include <random>

class Damage : public BattleModelFixture {
protected:
    // A wood youkai of attack 100 in slot 0 against an earth enemy of defence 100 (an even match).
    void SetUp() override {
        BattleModelFixture::SetUp();
        a = youkai(0);
        t = enemy(0);
        t->setAttribute(3);
    }
    BattleCard* a = nullptr;
    BattleCard* t = nullptr;
};

// The rates are not mirror images: 2 on 1 is 1.5 and 1 on 2 is 0.75, but 3 and 4 are strong on
// each other. These rates are exact in binary, so plain equality holds.
TEST_F(Damage, AttributeTable) {
    struct Case {
        int attack, defence;
        float rate;
    };
    const Case cases[] = {
        {2, 1, 1.5f},  {1, 2, 0.75f}, {3, 4, 1.5f},  {4, 3, 1.5f}, {1, 5, 1.5f}, {5, 1, 0.75f},
        {5, 2, 1.5f},  {2, 5, 0.75f}, {1, 1, 1.0f},  {3, 3, 1.0f},
        // Nothing is weak against earth or metal.
        {1, 3, 1.0f},  {2, 3, 1.0f},  {5, 3, 1.0f},  {1, 4, 1.0f}, {2, 4, 1.0f}, {5, 4, 1.0f},
        // An attribute outside the five is even, both ways.
        {0, 1, 1.0f},  {7, 2, 1.0f},  {-1, 5, 1.0f},
    };
    for (const auto& c : cases) {
        t->setAttribute(c.defence);
        BattleCard* none = nullptr;
        EXPECT_EQ(c.rate, model.getJankenRates(none, c.attack, t, false)) << c.attack << " on " << c.defence;
    }
    t->setAttribute(9);
    EXPECT_EQ(1.0f, model.getJankenRates(a, 2, t, false));
}

TEST_F(Damage, AWeakPointMakesTheAttributeStrongAndSpendsItsUses) {
    t->setAttribute(2);  // fire: wood is weak against it
    t->addSkillEffect(effect(10, {0, 1, 1, 1}));
    // With false the call only looks and leaves effect 10 in place; with true it spends the single
    // use, so the third call finds wood weak again and returns 0.
    EXPECT_EQ(2, model.checkJanken(1, t, false));
    EXPECT_TRUE(t->hasSkillEffect(10));
    EXPECT_EQ(2, model.checkJanken(1, t, true));
    EXPECT_FALSE(t->hasSkillEffect(10));
    EXPECT_EQ(0, model.checkJanken(1, t, true));
}

TEST_F(Damage, LeaderAttributeRatesNeverGoBelowNothing) {
    LeaderSkillEffect e;
    e.kind = 27;
    // The second and third parameters count in ten-thousandths, added to a strong and to a weak
    // rate. Wood on attribute 5 gives 1.5 + 0.25 = 1.75; wood on fire gives 0.75 - 1, which is
    // held at 0.
    e.params = {11, 2500, -10000};
    model.leaderSkillEffects.push_back(e);
    t->setAttribute(5);
    EXPECT_EQ(1.75f, model.getJankenRates(a, 0, t, false));  // the wood youkai attacks
    t->setAttribute(2);
    EXPECT_EQ(0.f, model.getJankenRates(a, 0, t, false));
    // Enemies on both sides: a selector by attribute never applies.
    BattleCard* other = enemy(1);
    other->setAttribute(1);
    EXPECT_EQ(0.75f, model.getJankenRates(other, 0, t, false));
}

TEST_F(Damage, NormalAttackFormulasBySetting) {
    struct Case {
        const char* what;
        int criticalCalc, defenseCalc;
        std::vector<double> draws;  // critical, [critical spread], spread
        int damage;
        bool critical;
    };
    const Case cases[] = {
        {"plain", 0, 0, {0.5}, 25, false},                     // 100 * 0.5 - 100 / 4
        {"spread", 0, 0, {0.5, 1.0 - 1e-9}, 27, false},        // 25 * 1.05, up
        {"defence halves", 0, 1, {0.5}, 1, false},             // 50 - 50, then the least hit
        {"critical ignores defence", 0, 0, {0.0, 0.5, 0.5}, 150, true},
        {"critical takes half defence", 1, 0, {0.0, 0.5, 0.5}, 25, true},  // 50 * 1.5 - 50
    };
    for (const auto& c : cases) {
        model.CriticalCalcType = c.criticalCalc;
        model.DefenseCalcType = c.defenseCalc;
        scriptDraws(c.draws);
        // Starts as the opposite of the expected answer, so the check fails if calcDamage leaves
        // the flag unwritten.
        bool critical = !c.critical;
        EXPECT_EQ(c.damage, model.calcDamage(a, t, &critical, true)) << c.what;
        EXPECT_EQ(c.critical, critical) << c.what;
    }
    EXPECT_EQ(150, model.maxDamage);
}

TEST_F(Damage, CriticalChanceGrowsWithTheLuckDifference) {
    struct Case {
        int luck;
        double u;
        bool critical;
    };
    // Luck 0 gives a chance of 5 %, luck 10 gives 10 %; each pair of draws sits just under and
    // just over that edge.
    for (const auto& c : {Case{0, 0.0499, true}, Case{0, 0.0501, false}, Case{10, 0.0999, true},
                          Case{10, 0.1001, false}}) {
        a->setLuck(c.luck);
        scriptDraws({c.u, 0.5});
        bool critical = false;
        model.calcDamage(a, t, &critical, true);
        EXPECT_EQ(c.critical, critical) << c.luck << " " << c.u;
    }
    // Less luck than the target is no less chance than equal luck.
    a->setLuck(0);
    t->setLuck(50);
    scriptDraws({0.0499, 0.5});
    bool critical = false;
    model.calcDamage(a, t, &critical, true);
    EXPECT_TRUE(critical);
}

TEST_F(Damage, SureCriticalsAndTheTutorials) {
    a->addSkillEffect(effect(42, {0, 1, 1}));
    // At a draw of 0.9 chance alone gives no critical; effect 42 forces it and is used up by the
    // hit.
    scriptDraws({0.9, 0.5, 0.5});
    bool critical = false;
    EXPECT_EQ(150, model.calcDamage(a, t, &critical, true));
    EXPECT_TRUE(critical);
    EXPECT_FALSE(a->hasSkillEffect(42));

    // In this tutorial battle neither effect 42 nor a draw of 0 makes a critical, and the plain 25
    // remains.
    model.tutorialBattle = 1;
    a->addSkillEffect(effect(42, {0, 1, 1}));
    scriptDraws({0.0, 0.5});
    EXPECT_EQ(25, model.calcDamage(a, t, &critical, true));
    EXPECT_FALSE(critical);
}

// The target's effects are cleared between the endings, so each is tried alone. Effect 4 gives 0,
// not the least hit of 1; effect 111 cuts 60 % of 25 and leaves 10; effect 19 on the attacker at
// 100 gives 0, as does a missing attacker.
TEST_F(Damage, TheHitsEndThroughImmunityCutsStoneAndFailure) {
    scriptDraws({0.5});
    t->addSkillEffect(effect(4, {0, 1}));
    EXPECT_EQ(0, model.calcDamage(a, t, nullptr, true));
    t->removeSkillEffectAll();
    t->addSkillEffect(effect(111, {0, 0, 0, 0, 60}));
    EXPECT_EQ(10, model.calcDamage(a, t, nullptr, true));
    t->removeSkillEffectAll();
    a->addSkillEffect(effect(19, {0, 100}));
    EXPECT_EQ(0, model.calcDamage(a, t, nullptr, true));
    EXPECT_EQ(0, model.calcDamage(nullptr, t, nullptr, true));
}

TEST_F(Damage, LeaderReductionOnlyForYoukaiAndByAttackerAttribute) {
    LeaderSkillEffect cut;
    cut.kind = 2;
    cut.params = {0, 0b00011, 20};  // wood and fire attackers, 20 %
    model.leaderSkillEffects.push_back(cut);
    model.leaderSkillEffects.push_back(cut);
    t->setAttribute(2);
    EXPECT_FLOAT_EQ(60.f, model.damageReduction(t, a, 100.f));  // two shares of the incoming 100
    t->setAttribute(3);
    EXPECT_FLOAT_EQ(100.f, model.damageReduction(t, a, 100.f));
    EXPECT_FLOAT_EQ(100.f, model.damageReduction(a, t, 100.f));
}

TEST_F(Damage, SkillDamageByType) {
    struct Case {
        int type;
        std::vector<int> params;
        int combo;
        int damage;
    };
    // The combo multiplies by 1.1 at 2, 1.3 at 3 and 1.5 at 4, so the fixed 100 of type 2 becomes
    // 130, with no defence taken off.
    const Case cases[] = {
        {2, {0, 0, 100}, 3, 130},
        {1, {0, 0, 200, 0}, 0, 75},         // 100 * 0.5 * 2 - 25
        {34, {0, 0, 200}, 2, 85},           // 100 * 0.5 * 2 * 1.1 - 25
        {3, {0, 0, 50}, 0, 250},            // half the enemy's 500
        {43, {0, 0, 100, 4, 300, 0}, 4, 200},  // the combo count asked for: 50 * 3 * 1.5 - 25
        {43, {0, 0, 100, 4, 300, 0}, 3, 40},   // another: 50 * 1.3 - 25
        {29, {0, 0, 100, 10}, 0, 50},       // 5 empty places add 50 %: 50 * 1.5 - 25
        {99, {0, 0, 100}, 0, 1},            // unknown: nothing, then the least hit
    };
    for (const auto& c : cases) {
        SkillEffect s;
        s.type = c.type;
        // params counts from 0 while setParam counts from 1, so the third number of a row is the
        // one setParam(3, ...) writes.
        for (std::size_t i = 0; i < c.params.size(); ++i) s.params[i] = c.params[i];
        a->setSkill(s);
        model.comboCount = c.combo;
        scriptDraws({0.5});
        EXPECT_EQ(c.damage, model.calcSkillDamage(a, t, nullptr)) << c.type << " combo " << c.combo;
    }
}

TEST_F(Damage, LargeProductsStayWhole) {
    SkillEffect s;
    s.type = 3;
    s.setParam(3, 100);
    a->setSkill(s);
    // 2000000000 * 100 does not fit in an int, so the share has to be multiplied in a wider type
    // before it is divided by 100.
    t->setNowHP(2000000000);
    EXPECT_EQ(2000000000, model.calcSkillDamage(a, t, nullptr));

    s.type = 2;
    s.setParam(3, INT_MAX);
    a->setSkill(s);
    model.comboCount = 7;
    EXPECT_EQ(INT_MAX, model.calcSkillDamage(a, t, nullptr));
}

TEST_F(Damage, EnemySkillsAndTheirPercentHit) {
    auto* action = EnemyAction::create();
    action->setSkillType(101);
    // calcEnemySkillDamage reads the action from the model, so changing the type or third
    // parameter of this object changes the next call.
    model.currentEnemyAction = action;
    scriptDraws({0.5});
    t->setAttack(100);
    // The enemy on the wood youkai: 100 * 0.5 * 2 * (earth on wood: even) - 25.
    EXPECT_EQ(75, model.calcEnemySkillDamage(t, a, 2.f));
    action->setSkillType(103);
    // A share of the target's life: the whole product, divided in floats, then rounded up.
    const struct {
        int life, percent, damage;
    } shares[] = {{999, 30, 300}, {150, 33, 50}, {150, 100, 150}, {1, 1, 1}, {200, 50, 100}};
    // For 999 at 30 % that is 29970 / 100 = 299.7, up to 300; 1 at 1 % gives 0.01 and still hits
    // for 1.
    for (const auto& c : shares) {
        action->setParam3(c.percent);
        a->setNowHP(c.life);
        EXPECT_EQ(c.damage, model.calcEnemySkillDamage(t, a, 1.f)) << c.life << " at " << c.percent << "%";
    }
    action->setParam3(30);
    a->setNowHP(999);
    // Even a full cut leaves the least hit of an enemy skill.
    a->addSkillEffect(effect(111, {0, 0, 0, 1, 100}));
    EXPECT_EQ(1, model.calcEnemySkillDamage(t, a, 1.f));
    action->setSkillType(1);
    EXPECT_EQ(1, model.calcEnemySkillDamage(t, a, 1.f));
}

TEST_F(Damage, ThePossessionBombUsesThePlainAttack) {
    a->addSkillEffect(effect(5, {0, 100}));
    scriptDraws({0.5});
    EXPECT_EQ(75, model.calcHyouiBombDamage(a, t, 2.f));  // 100 * 0.5 * 2 - 25, not the doubled attack
    t->addSkillEffect(effect(4, {0, 0}));
    EXPECT_EQ(0, model.calcHyouiBombDamage(a, t, 2.f));
}

TEST_F(Damage, CountersAnswerMatchingHitsAndSum) {
    // The third parameter allows two answers, so the stance is gone after the second; the skill
    // hit before them uses none up.
    t->addSkillEffect(effect(122, {0, 1, 2, 0, 6, 100}));
    scriptDraws({0.5});
    model.calcCounterDamage(a, t, true, 1);  // a skill: not answered
    EXPECT_EQ(1000, a->getNowHP());
    model.calcCounterDamage(a, t, false, 1);
    model.calcCounterDamage(a, t, false, 1);
    // Enemy attack 100 against youkai defence 100, no attributes: 25 each.
    EXPECT_EQ(950, a->getNowHP());
    EXPECT_FALSE(t->hasSkillEffect(122));
    const auto pending = model.takeCounterDamage();
    EXPECT_EQ(50, pending.total);
    EXPECT_EQ(a, pending.card);
    EXPECT_EQ(0, model.takeCounterDamage().total);
}

TEST_F(Damage, PoisonTakesTheLargestDose) {
    t->addSkillEffect(effect(18, {0, 30}));
    t->addSkillEffect(effect(18, {0, 70}));
    // The doses do not add up: 70 is taken, not 100, and the enemy goes from 500 to 430.
    EXPECT_EQ(70, model.calcPoisonDamage(t));
    EXPECT_EQ(430, t->getNowHP());
    EXPECT_EQ(70, model.maxDamage);
    EXPECT_EQ(0, model.calcPoisonDamage(a));
}

TEST_F(Damage, TheSameSeedGivesTheSameFight) {
    const auto fight = [this](unsigned seed) {
        // The shift keeps each draw within 31 bits, so it is not negative even where long has 32.
        // The lambda owns its engine, so each fight starts its sequence anew from the seed.
        BattleRandom::setSource([engine = std::mt19937(seed)]() mutable { return static_cast<long>(engine() >> 1); });
        std::vector<int> hits;
        a->setLuck(40);
        for (int i = 0; i < 50; ++i) hits.push_back(model.calcDamage(a, t, nullptr, true));
        return hits;
    };
    const auto first = fight(7);
    EXPECT_EQ(first, fight(7));
    EXPECT_NE(first, fight(8));
}
