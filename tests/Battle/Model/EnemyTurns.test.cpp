/*
 * Checks how an enemy chooses its turn and how the model carries out the chosen list of actions.
 * Patterns are picked by remaining life, and a turn's actions then run one after another on the
 * timeline until flags, gauge and current list are cleared. The random draws are scripted where
 * they matter, so a target that differs from the drawn one proves that a rule such as taunting or
 * confusion stepped in. Tests that act more than once set the action index back to 0 before each
 * further call.
 */
#include "SkillBattleFixture.h"

using EnemyTurns = SkillBattleFixture;

namespace {

// The turn a pattern gives, told by the Count of its first action; -1 for none.
int turnOf(EnemyActions* group) {
    // Reads the first action without a check, so a turn passed in must hold at least one.
    return group ? static_cast<EnemyAction*>(group->getActions()->objectAtIndex(0))->getCount() : -1;
}

}  // namespace

TEST_F(EnemyTurns, PatternsFollowLifeAndRestartAtEachThreshold) {
    BattleCard* e = enemy(0, 1000);
    // Each turn carries its own count (1 to 3 in the upper pattern, 7 and 8 in the lower), which
    // lets the result list show both the pattern and the position in it.
    e->setAttackPatterns(patterns({pattern(50, {list({normalAttack(1)}), list({normalAttack(2)}), list({normalAttack(3)})}),
                                   pattern(0, {list({normalAttack(7)}), list({normalAttack(8)})})}));
    scriptDraws({0.5});
    std::vector<int> turns;
    const auto take = [&](int n) {
        // Asking for a turn also moves the cycle on, so the number of calls matters.
        for (int i = 0; i < n; ++i) turns.push_back(turnOf(e->getAttackPattern()));
    };
    take(5);                // the turns repeat in a cycle
    e->addNowHP(-500);      // exactly half: still the first pattern, no threshold crossed
    take(1);
    e->addNowHP(-1);        // below half: the second pattern from its first turn
    take(2);
    e->addNowHP(-100);      // no threshold crossed: the cycle goes on
    take(1);
    e->addNowHP(600);       // healed above half: the first pattern from its first turn
    take(1);
    // In order of the calls: 1 2 3 1 2 from the first five, 3 at exactly half, 7 8 after the drop
    // to 499, 7 at 399, then 1 again at 999.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1, 2, 3, 7, 8, 7, 1}), turns);

    // No pattern the life reaches, or a pattern without turns, gives no turn.
    BattleCard* low = enemy(1, 1000);
    // 100 of 1000 is 10 %, below the only pattern's threshold of 50.
    low->setNowHP(100);
    low->setAttackPatterns(patterns({pattern(50, {list({normalAttack(1)})})}));
    EXPECT_EQ(nullptr, low->getAttackPattern());
    low->setAttackPatterns(patterns({pattern(0, {})}));
    EXPECT_EQ(nullptr, low->getAttackPattern());
}

TEST_F(EnemyTurns, FirstStrikeTakesTheFirstPatternWithTurnsOfALivingEnemy) {
    enemy(0);
    BattleCard* striker = enemy(1);
    // The first pattern is empty and has to be passed over, as does the enemy in the first place,
    // which has no first strike at all.
    striker->setFirstAttacks(patterns({pattern(0, {}), pattern(0, {list({normalAttack(4)}), list({normalAttack(5)})})}));
    scriptDraws({0.9});
    EXPECT_EQ(striker, model.getFirstAttackEnemy());
    EXPECT_EQ(4, turnOf(striker->getFirstAttack()));
    // Asking twice gives the same turn: unlike the normal patterns, a first strike does not move
    // on, and the draw of 0.9 does not shift it to 5.
    EXPECT_EQ(4, turnOf(striker->getFirstAttack()));
    striker->setNowHP(0);
    EXPECT_EQ(nullptr, model.getFirstAttackEnemy());
}

TEST_F(EnemyTurns, ANormalAttackOfCountThreeOnASingleLivingYoukaiHitsItThreeTimes) {
    BattleCard* fallen = youkai(0);
    fallen->setNowHP(0);
    BattleCard* alive = youkai(2);
    BattleCard* e = enemy(0);
    // A full gauge and a place in the queue, as when a turn comes up in battle, so the end of the
    // action has something to clear.
    e->setNowATB(100.f);
    model.addAttackQueue(e);
    EXPECT_TRUE(model.DoEnemyAttack(e, list({normalAttack(3)})));
    EXPECT_TRUE(model.getAnyoneActing());
    EXPECT_TRUE(model.getEnemyAttacking());
    settle();
    // The count is the number of strikes, and the youkai at 0 life takes none of them, so all
    // three fall on the same card.
    EXPECT_EQ((std::vector<BattleCard*>{alive, alive, alive}), view.struck);
    EXPECT_LT(alive->getNowHP(), 1000);
    EXPECT_EQ(0, fallen->getNowHP());
    // The action is over: flags down, gauge empty, no turn left running.
    EXPECT_FALSE(model.getAnyoneActing());
    EXPECT_EQ(0.f, e->getNowATB());
    EXPECT_EQ(nullptr, model.currentEnemyActions);
}

TEST_F(EnemyTurns, ATauntingYoukaiDrawsEveryNormalAttack) {
    youkai(0);
    youkai(1);
    BattleCard* taunting = youkai(4);
    BattleCard* fallenTaunter = youkai(5);
    // Type 8 is the taunt. The second taunter has it too but is at 0 life, so it must not draw
    // attacks.
    taunting->addSkillEffect(effect(8, {0, 0, 0, 30}));
    fallenTaunter->addSkillEffect(effect(8, {0, 0, 0, 30}));
    fallenTaunter->setNowHP(0);
    BattleCard* e = enemy(0);
    // The draws pick slots 0 and 1; every other draw is the hit's.
    scriptDraws({0.0, 0.3, 0.5});
    model.DoEnemyAttack(e, list({normalAttack(2)}));
    settle();
    // Both strikes leave their drawn slots for slot 4, which shows that the taunt is applied to
    // each strike and not just to the first.
    EXPECT_EQ((std::vector<BattleCard*>{taunting, taunting}), view.struck);
}

TEST_F(EnemyTurns, AConfusedEnemyTurnsAttacksOnItsOwnSideButNotOtherSkills) {
    struct Case {
        const char* name;
        EnemyAction* action;
        int attacks;       // normal attacks drawn
        bool redirected;   // the attack aimed at an enemy
        bool buffed;       // the skill ran as itself
    };
    const Case cases[] = {
        {"normal attack", normalAttack(1), 1, true, false},
        {"attack skill", skill(101, {1, 1, 100}), 1, true, false},
        {"other skill", skill(104, {0, 30, 0, 10}), 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.clearRecord();
            youkai(0);
        BattleCard* e = enemy(0);
        BattleCard* ally = enemy(1);
        // Type 25 is the confusion; with its 100 and a draw of 0.0 it takes hold in every row.
        e->addSkillEffect(effect(25, {0, 100}));
        scriptDraws({0.0});
        model.enemyActionIndex = 0;
        model.DoEnemyAttack(e, list({c.action}));
        settle();
        // The attack skill counts as a normal attack here: confusion replaces it instead of aiming
        // its own effect at the enemy side.
        EXPECT_EQ(c.attacks, view.attacks);
        if (c.redirected) {
            ASSERT_EQ(1u, view.struck.size());
            EXPECT_EQ(BattleCard::kEnemy, view.struck[0]->getType());
            // The user belongs to its own side as well, so it may strike itself.
            EXPECT_TRUE(view.struck[0] == e || view.struck[0] == ally);
        }
        // A type 5 effect on the user is the trace that skill 104 ran unchanged.
        EXPECT_EQ(c.buffed, e->hasSkillEffect(5));
        EXPECT_FALSE(model.getAnyoneActing());
        // Loops over copies, because removing a card changes the model's own list. The slots must
        // be free again for the next row.
        for (BattleCard* card : std::vector<BattleCard*>(model.getEnemies())) model.removeCard(card, false);
        for (BattleCard* card : std::vector<BattleCard*>(model.getYoukais())) model.removeCard(card, false);
    }
}

TEST_F(EnemyTurns, AnActionListIsCarriedOutCompletelyEvenWithNobodyLeftToStrike) {
    for (const bool anyoneAlive : {true, false}) {
        SCOPED_TRACE(anyoneAlive ? "a youkai stands" : "every youkai near death");
        view.clearRecord();
            BattleCard* y = youkai(anyoneAlive ? 1 : 3);
        if (!anyoneAlive) y->setNowHP(0);
        BattleCard* e = enemy(0);
        e->setNowATB(100.f);
        model.addAttackQueue(e);
        model.enemyActionIndex = 0;
        // The skill sits between two attacks, so it runs only if an attack without a target passes
        // control on to the next action.
        const bool started = model.DoEnemyAttack(e, list({normalAttack(1), skill(104, {0, 30, 0, 10}), normalAttack(1)}));
        settle();
        // Each action with its own animation: two strikes around the skill, or none with nobody standing.
        EXPECT_EQ(anyoneAlive ? 2 : 0, view.attacks);
        // The return value is false when nobody can be struck, although the skill in the middle
        // still takes effect.
        EXPECT_EQ(anyoneAlive, started);
        EXPECT_TRUE(e->hasSkillEffect(5));
        EXPECT_FALSE(model.getAnyoneActing());
        EXPECT_FALSE(model.getEnemyAttacking());
        EXPECT_EQ(nullptr, model.currentEnemyActions);
        EXPECT_EQ(0.f, e->getNowATB());
        if (!anyoneAlive) {
            EXPECT_TRUE(model.getAttackQueue().empty());
        }
        // Both passes place their enemy on the same slot, so the field is emptied in between.
        model.removeCard(e, false);
        model.removeCard(y, false);
    }
}

TEST_F(EnemyTurns, AChargedSkillChargesSilentlyDropsItsListThenFiresAlone) {
    BattleCard* y = youkai(0);
    BattleCard* e = enemy(0);
    // The fifth parameter is the charging time, 2 seconds. The first call stores this very action
    // on the enemy and does nothing else with it.
    EnemyAction* charge = skill(121, {0b000001, 1, 100, 0, 2}, 50, "力を溜めている");
    model.DoEnemyAttack(e, list({charge, normalAttack(1)}));
    settle();
    EXPECT_TRUE(e->getIsChargeAttack());
    EXPECT_EQ(charge, e->getChargeAttackInfo());
    // The normal attack listed after the charge is dropped, not postponed: the count is still 0
    // after the release below.
    EXPECT_EQ(0, view.attacks);
    EXPECT_EQ(1000, y->getNowHP());
    EXPECT_EQ(0.f, e->getNowATB());
    EXPECT_FALSE(model.getAnyoneActing());

    // The gauge fills in Param5 seconds.
    e->update(1.f);
    // 100 / 2 seconds * 1 second = 50.
    EXPECT_FLOAT_EQ(50.f, e->getNowATB());

    model.enemyActionIndex = 0;
    // No list is needed: the stored action is what fires.
    model.DoEnemyAttack(e, nullptr);
    settle();
    // The record was not cleared in between, so it holds both calls: the text while charging, an
    // empty message at the release.
    EXPECT_EQ((std::vector<std::string>{"力を溜めている", ""}), view.messages);
    EXPECT_LT(y->getNowHP(), 1000);
    EXPECT_FALSE(e->getIsChargeAttack());
    EXPECT_EQ(nullptr, e->getChargeAttackInfo());
    EXPECT_EQ(0, view.attacks);
    EXPECT_FALSE(model.getAnyoneActing());
}
