/*
 * Steps the battle model through parts of an attack by hand and checks what each part leaves
 * behind: the choice of target, the number of strikes, the effects of a hit, the end of an action
 * and a death. Scripted draws replace the random part of a hit, so damage and gauges come out
 * exact. reachAttack lands the blow, endAction settles the card in selectedCard, and endCharaAnime
 * decides what becomes of a card at zero HP. The last case instead starts a whole attack and lets
 * the timeline carry it.
 */
#include "BattleModelFixture.h"

using AttackCycle = BattleModelFixture;

// A fallen target falls back to the first enemy still standing; with nobody left the answer is
// null, which callers have to expect.
TEST_F(AttackCycle, TheAimedEnemyWhileAliveElseTheFirstAlive) {
    BattleCard* first = enemy(0);
    BattleCard* second = enemy(1);
    EXPECT_EQ(first, model.choiceOneEnemy());
    model.setTargetEnemy(second);
    EXPECT_EQ(second, model.choiceOneEnemy());
    second->setNowHP(0);
    EXPECT_EQ(first, model.choiceOneEnemy());
    first->setNowHP(0);
    EXPECT_EQ(nullptr, model.choiceOneEnemy());
}

// An argument of 0 leaves that filter open. The attribute compared is the one after skill effects,
// so wood, made with 1, is found under 2. Asking for attribute and species together selects nobody
// here, although fire matches each of them alone.
TEST_F(AttackCycle, AliveCardsByAttributeOrSpecies) {
    BattleCard* wood = youkai(0, 100, 1);
    BattleCard* fire = youkai(1, 100, 2);
    fire->setSpecies(4);
    BattleCard* fallen = youkai(2, 100, 2);
    fallen->setNowHP(0);
    wood->addSkillEffect(effect(27, {0, 2}));  // now defends as fire
    EXPECT_EQ((std::vector<BattleCard*>{wood, fire}), model.getAliveYoukais(0, 0));
    EXPECT_EQ((std::vector<BattleCard*>{wood, fire}), model.getAliveYoukais(2, 0));
    EXPECT_EQ((std::vector<BattleCard*>{fire}), model.getAliveYoukais(0, 4));
    EXPECT_TRUE(model.getAliveYoukais(2, 4).empty());
    BattleCard* foe = enemy(0);
    EXPECT_EQ((std::vector<BattleCard*>{foe}), model.getAliveEnemies(2));
    EXPECT_TRUE(model.getAliveEnemies(1).empty());
}

// The kind 24 effects add up on top of one basic attack: 1 + 2 + 1 = 4 while both match, 1 + 1 = 2
// once the species differs. The enemy shares attribute 1 and still gets no extra.
TEST_F(AttackCycle, ExtraAttacksFromLeaderSkills) {
    LeaderSkillEffect bySpecies;
    bySpecies.kind = 24;
    bySpecies.params = {0, 3, 2};
    LeaderSkillEffect byAttribute;
    byAttribute.kind = 24;
    byAttribute.params = {11, 0, 1};
    model.leaderSkillEffects = {bySpecies, byAttribute};
    BattleCard* y = youkai(0, 100, 1);
    y->setSpecies(3);
    EXPECT_EQ(4, model.getAttackCountWithSkill(y));
    y->setSpecies(5);
    EXPECT_EQ(2, model.getAttackCountWithSkill(y));
    BattleCard* foe = enemy(0);
    foe->setAttribute(1);
    EXPECT_EQ(1, model.getAttackCountWithSkill(foe));
    EXPECT_EQ(1, model.getAttackCountWithSkill(nullptr));
}

TEST_F(AttackCycle, AHitGivesEnergyDrainsRegeneratesAndIsCountered) {
    BattleCard* a = youkai(0);
    a->setNowHP(500);
    BattleCard* t = enemy(0);
    t->setAttribute(3);
    a->setAttackTarget(t);
    a->addSkillEffect(effect(12, {}));
    a->addSkillEffect(effect(13, {0, 10}));
    t->addSkillEffect(effect(122, {0, 0, 0, 0, 6, 100}));
    scriptDraws({0.5});
    const auto hit = model.reachAttack(a);
    EXPECT_EQ(t, hit.target);
    EXPECT_EQ(25, hit.damage);
    EXPECT_EQ(475, t->getNowHP());
    // 500 + 25 drained + 100 regenerated - 25 countered.
    EXPECT_EQ(600, a->getNowHP());
    // The pool holds both heals as one entry, 25 + 100; the 25 lost to the counter lowers the HP
    // but is not subtracted here.
    EXPECT_EQ((std::vector<std::pair<BattleCard*, int>>{{a, 125}}), model.healPool);
    EXPECT_EQ(2.f, a->getNowSoul());   // ceil(25 * 5 %)
    EXPECT_EQ(3.f, a->getNowSkill());  // ceil(25 * 10 %)
    EXPECT_EQ(1, hit.jankenResult);
    EXPECT_FLOAT_EQ(180.f, hit.rotation);
    EXPECT_EQ(8, hit.voice);  // the second of the two for a draw of one half
}

TEST_F(AttackCycle, LeaderHealsOnlyOnAYoukaisCritical) {
    LeaderSkillEffect onCritical;
    onCritical.kind = 4;
    onCritical.params = {0, 0, 10, 20, 50};
    model.leaderSkillEffects.push_back(onCritical);
    BattleCard* a = youkai(0);
    a->setNowHP(100);
    BattleCard* t = enemy(0);
    a->setAttackTarget(t);
    scriptDraws({0.5});
    model.reachAttack(a);
    EXPECT_EQ(100, a->getNowHP());
    // The first draw decides the critical: 0.5 missed it above, 0.0 takes it. The gauge is not
    // reset between the hits, so the soul expected below includes the ordinary one.
    scriptDraws({0.0, 0.5});
    const auto hit = model.reachAttack(a);
    EXPECT_TRUE(hit.critical);
    EXPECT_EQ(200, a->getNowHP());
    // Half the gauge, plus the two hits' energy: ceil(13 * 5 %) and ceil(113 * 5 %).
    EXPECT_FLOAT_EQ(50.f + 1.f + 6.f, a->getNowSoul());
}

TEST_F(AttackCycle, ASlotWhoseCardHasFallenTakesNoHit) {
    BattleCard* y = youkai(4);
    y->setNowHP(0);
    BattleCard* foe = enemy(0);
    // The aim is the slot, not a card, so its occupant is judged when the hit lands. Code that
    // uses the hit must allow for a null target.
    foe->setAttackTarget(&model.slot(4));
    scriptDraws({0.5});
    const auto hit = model.reachAttack(foe);
    EXPECT_EQ(nullptr, hit.target);
    EXPECT_EQ(0, hit.damage);
    EXPECT_EQ(0, hit.voice);
}

TEST_F(AttackCycle, EndingAnActionClearsTheFlagsAndCountsTheMove) {
    BattleCard* y = youkai(0);
    model.selectedCard = y;
    model.actingCard = y;
    model.setAnyoneActing(true);
    model.setTrueAttacking(true);
    model.autoAttack = true;
    EXPECT_FALSE(model.endAction());
    EXPECT_FALSE(model.getAnyoneActing());
    EXPECT_FALSE(model.getTrueAttacking());
    EXPECT_EQ(nullptr, model.selectedCard);
    EXPECT_EQ(1, model.movementCount);
    EXPECT_FLOAT_EQ(1.1f, model.actionDelay);

    BattleCard* foe = enemy(0);
    foe->setNowATB(100.f);
    // The endAction above cleared selectedCard, so it is set again; the gauge emptied is that
    // card's. An enemy's action leaves movementCount at 1.
    model.selectedCard = foe;
    model.autoAttack = false;
    model.actionDelay = 0.f;
    model.endAction();
    EXPECT_EQ(0.f, foe->getNowATB());
    EXPECT_EQ(1, model.movementCount);
    EXPECT_EQ(0.f, model.actionDelay);
}

TEST_F(AttackCycle, ACountdownOfOneFellsItsBearerAtTheEndOfItsNextAction) {
    BattleCard* foe = enemy(0);
    foe->addSkillEffect(effect(130, {0, 2}));
    model.selectedCard = foe;
    EXPECT_FALSE(model.endAction());
    // param counts from 1, so param(2) is the 2 of {0, 2}, lowered to 1 by the first action. The
    // second action uses up the last count, and endAction reports the death by returning true.
    EXPECT_EQ(1, foe->getSkillEffects()[0].param(2));
    model.selectedCard = foe;
    EXPECT_TRUE(model.endAction());
    EXPECT_EQ(0, foe->getNowHP());
    foe->updateSkillEffects(0.f);
    EXPECT_TRUE(foe->getSkillEffects().empty());
}

TEST_F(AttackCycle, AFallenYoukaiEntersNearDeathOnceWithAFullSoul) {
    BattleTunables::current().nearDeathTime = 4.f;
    BattleCard* y = youkai(0);
    y->setNowHP(0);
    model.endCharaAnime(y);
    EXPECT_TRUE(y->isNearDeath());
    EXPECT_EQ(100.f, y->getNowSoul());
    EXPECT_EQ(4.f, y->nearDeathTimer());
    // With the soul emptied by hand, a second entry into near death would show as a refill to 100.
    // Near death is also kept apart from dying, which is an enemy's state at zero HP below.
    y->setNowSoul(0.f);
    model.endCharaAnime(y);
    EXPECT_EQ(0.f, y->getNowSoul());
    EXPECT_FALSE(y->isDying());
}

TEST_F(AttackCycle, AFallenEnemyDiesDroppingWhatItCarriesAndHealsThroughLeaderSkills) {
    LeaderSkillEffect onDeath;
    onDeath.kind = 8;
    onDeath.params = {0, 10, 0, 0};
    model.leaderSkillEffects.push_back(onDeath);
    BattleCard* y = youkai(0);
    y->setNowHP(100);
    struct Case {
        int kind, amount, money;
        std::size_t index;
        int total;
    };
    // The totals belong to one model and carry over from row to row, so the last row still finds
    // the 120 of the third at index 0.
    const Case cases[] = {{3, 30, 0, 3, 30}, {14, 2, 0, 14, 2}, {0, 0, 120, 0, 120},
                          // Kinds outside the known ones drop nothing (they would land on other totals).
                          {6, 30, 0, 6, 0}, {20, 5, 0, 20, 0}, {31, 5, 0, 0, 120}};
    for (const auto& c : cases) {
        BattleCard* foe = enemy(0);
        foe->setMaterialAttribute(c.kind);
        foe->setMaterialAmount(c.amount);
        foe->setMoneyAmount(c.money);
        foe->setNowHP(0);
        model.endCharaAnime(foe);
        EXPECT_TRUE(foe->isDying());
        EXPECT_EQ(c.total, model.dropTotals[c.index]) << c.kind;
        model.endDeadAnime(foe);
    }
    EXPECT_EQ(100 + 6 * 100, y->getNowHP());
}

TEST_F(AttackCycle, AnAttackWhoseAttackerLeftDuringItsAnimationStrikesNobodyEvenOnANewCardInItsMemory) {
    BattleCard* attacker = youkai(0);
    BattleCard* foe = enemy(0, 1000);
    model.actingCard = attacker;
    ASSERT_TRUE(model.battle_01(attacker));
    // The attacker leaves before its hit lands; the cards that come next may not take its memory while
    // its hit is still due.
    const void* gone = attacker;
    model.removeCard(attacker, false);
    std::vector<BattleCard*> newcomers;
    for (int i = 0; i < 8; ++i) {
        // The gauge of 50 is a mark: if the pending attack ended on one of these cards, it would
        // drop to 0. Slot 0, the attacker's, stays empty.
        BattleCard* y = youkai(1 + i % 5);
        y->setNowATB(50.f);
        newcomers.push_back(y);
        EXPECT_NE(gone, static_cast<const void*>(y));
    }
    model.timeline().advance(60);
    EXPECT_EQ(1000, foe->getNowHP());
    // The end of an attack empties its attacker's gauge: none of these attacked.
    for (BattleCard* y : newcomers) EXPECT_EQ(50.f, y->getNowATB());
    EXPECT_FALSE(model.getTrueAttacking());
}
