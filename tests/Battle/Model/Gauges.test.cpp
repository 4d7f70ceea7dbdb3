/*
 * Checks how the action, soul and skill gauges fill, when they stand still, and how full action
 * gauges become an order of turns. Updating a card moves its gauges by the elapsed seconds, and a
 * full action gauge puts the card into the model's attack queue, from which the model names the
 * next actor. Holds set on the model stop this for its cards, while statuses such as stop and
 * stone act on one card. The remaining tests cover what hits give, the limits and colours, near
 * death, and what is cleaned up when a card leaves.
 */
#include "BattleModelFixture.h"

#include "EnemyAction.h"

using Gauges = BattleModelFixture;

TEST_F(Gauges, ActionRateBySpeedNeverDividesByLessThanTwo) {
    struct Case {
        int speed;
        float perSecond;  // after the 1.5 factor
    };
    // The four rates fit 100 / (12 - speed / 10) * 1.5 with the divisor held at 2 or more. Speed 0
    // gives 100 / 12 * 1.5 = 12.5, speed 50 divides by 7, speed 100 by 2. Speed 150 would divide
    // by -3 and gets 2 instead.
    for (const auto& c : {Case{0, 12.5f}, Case{50, 100.f / 7.f * 1.5f}, Case{100, 75.f}, Case{150, 75.f}}) {
        BattleCard* card = youkai(0);
        card->setSpeed(c.speed);
        card->update(1.f);
        EXPECT_FLOAT_EQ(c.perSecond, card->getNowATB()) << c.speed;
        // Frees slot 0 for the next case.
        model.removeCard(card, false);
    }
}

TEST_F(Gauges, StoneStopsEverythingWhileStopOnlyStopsTheActionGauge) {
    BattleCard* stopped = youkai(0);
    // Type 9 is the stop, type 40 the stone.
    stopped->addSkillEffect(effect(9, {0, 0, 0, 1}));
    BattleCard* stoned = youkai(1);
    stoned->addSkillEffect(effect(40, {0, 0, 0, 1}));
    BattleCard* free = youkai(2);
    for (BattleCard* c : {stopped, stoned, free}) c->update(2.f);

    EXPECT_EQ(0.f, stopped->getNowATB());
    // Per second 3.2 for soul and 3.5 for skill, each times the 1.5 factor, over 2 seconds: 9.6
    // and 10.5.
    EXPECT_FLOAT_EQ(3.2f * 1.5f * 2.f, stopped->getNowSoul());
    EXPECT_FLOAT_EQ(3.5f * 1.5f * 2.f, stopped->getNowSkill());
    EXPECT_EQ(0.f, stoned->getNowATB());
    EXPECT_EQ(0.f, stoned->getNowSoul());
    EXPECT_EQ(0.f, stoned->getNowSkill());
    EXPECT_GT(free->getNowATB(), 0.f);
}

TEST_F(Gauges, AFullGaugeQueuesOnceInTheOrderGaugesFilled) {
    BattleCard* slow = youkai(0);
    BattleCard* fast = youkai(1);
    fast->setSpeed(100);
    BattleCard* foe = enemy(0);
    foe->setSpeed(100);
    // Nine seconds at 30 frames each. Even speed 0 needs only 100 / 12.5 = 8 seconds, so every
    // gauge is full by the end.
    for (int frame = 0; frame < 30 * 9; ++frame)
        for (BattleCard* c : {slow, fast, foe}) c->update(1.f / 30.f);
    // Full gauges stay full and keep asking to be queued, but each stands in the queue once.
    ASSERT_EQ(3u, model.getAttackQueue().size());
    // fast and foe have the same speed and fill in the same frame; their order comes from the
    // order in which they are updated.
    EXPECT_EQ(fast, model.getAttackQueue()[0]);
    EXPECT_EQ(foe, model.getAttackQueue()[1]);
    EXPECT_EQ(slow, model.getAttackQueue()[2]);
    EXPECT_EQ(100.f, slow->getNowATB());

    model.removeEnemy_fromAttackQueue();
    // Taking the enemies out keeps the order of the others.
    EXPECT_EQ((std::deque<BattleCard*>{fast, slow}), model.getAttackQueue());
}

TEST_F(Gauges, ACardOutsideABattleFillsNoActionGauge) {
    // Created without a model, so there is no queue it could join; even a direct gain of 150 is
    // ignored.
    BattleCard loose;
    loose.addNowATB(150.f);
    EXPECT_EQ(0.f, loose.getNowATB());
}

TEST_F(Gauges, AChargeFillsOverItsSecondsAndAtOnceWithoutAny) {
    BattleCard* foe = enemy(0);
    foe->setIsChargeAttack(true);
    auto* action = EnemyAction::create();
    // While charging, the gauge takes Param5 seconds in place of the rate by speed: 100 / 4 * 1 =
    // 25.
    action->setParam5(4);
    foe->setChargeAttackInfo(action);
    foe->update(1.f);
    EXPECT_FLOAT_EQ(25.f, foe->getNowATB());
    // Zero seconds must not be divided by: the gauge is full after one frame, however short.
    action->setParam5(0);
    foe->update(1.f / 30.f);
    EXPECT_EQ(100.f, foe->getNowATB());
    EXPECT_EQ(1u, model.getAttackQueue().size());
}

TEST_F(Gauges, NothingFillsWhileTheBattleIsHeld) {
    struct Case {
        const char* what;
        std::function<void(CardBattleModel&)> hold;
    };
    const Case cases[] = {
        {"acting", [](CardBattleModel& m) { m.setAnyoneActing(true); }},
        {"soul", [](CardBattleModel& m) { m.setSoulSelecting(true); }},
        {"round", [](CardBattleModel& m) { m.setRoundProceeding(true); }},
        {"end", [](CardBattleModel& m) { m.setBattleEnd(true); }},
        {"first strike", [](CardBattleModel& m) { m.firstAttackWait = 0.1f; }},
        {"opening", [](CardBattleModel& m) { m.openingWait = 0.1f; }},
        {"tutorial 1", [](CardBattleModel& m) { m.tutorialBattle = 1, m.battleTutorialPhase = 4; }},
        {"tutorial 2", [](CardBattleModel& m) { m.tutorialBattle = 2, m.battleTutorialPhase = 15; }},
    };
    // A fresh model for each row, so that one hold cannot hide the absence of another.
    for (const auto& c : cases) {
        CardBattleModel held;
        c.hold(held);
        BattleCard* card = held.createCard();
        card->setType(BattleCard::kYoukai);
        card->setMaxHP(10);
        card->setNowHP(10);
        // Soul needs a cost and skill energy needs a skill id. The card also has life, so an empty
        // gauge points to the hold and not to a card that could not fill.
        card->setCost(5);
        card->setSkillID(1);
        card->addSkillEffect(effect(5, {0, 10}, 1.f));
        card->update(0.5f);
        EXPECT_EQ(0.f, card->getNowATB()) << c.what;
        EXPECT_EQ(0.f, card->getNowSoul()) << c.what;
        // The effect's second is untouched after an update of 0.5, so effect times are held along
        // with the gauges.
        EXPECT_EQ(1.f, card->getSkillEffects().at(0).remainingTime) << c.what;
    }
}

TEST_F(Gauges, NearDeathCountsDownOnlyWhileRunningThenTheCardDies) {
    BattleTunables::current().nearDeathTime = 1.f;
    BattleCard* fallen = youkai(0);
    // The loss is far larger than the life; life stops at 0 and does not go negative.
    fallen->addNowHP(-5000);
    ASSERT_EQ(0, fallen->getNowHP());
    fallen->enterNearDeath();
    fallen->update(0.6f);
    model.setAnyoneActing(true);
    // Five seconds would use up the remaining 0.4 many times over, but an action is running, so
    // the timer stands still.
    fallen->update(5.f);
    EXPECT_FLOAT_EQ(0.4f, fallen->nearDeathTimer());
    EXPECT_FALSE(fallen->isDying());
    // Soul and skill keep filling near death; the action gauge does not.
    EXPECT_GT(fallen->getNowSoul(), 0.f);
    EXPECT_EQ(0.f, fallen->getNowATB());
    model.setAnyoneActing(false);
    fallen->update(0.4f);
    EXPECT_TRUE(fallen->isNearDeathExpired());
    EXPECT_TRUE(fallen->isDying());
    EXPECT_FALSE(fallen->canSkillGo());
}

TEST_F(Gauges, AHitThroughASlotGivesSoulButNoSkillEnergy) {
    BattleCard* hit = youkai(3);
    BattleCard* foe = enemy(0);
    foe->setCost(1);
    // The target is first the slot and later the card on it: soul reaches the card both ways,
    // skill energy only when the card itself is the target.
    foe->setAttackTarget(&model.slot(3));
    foe->calcSoulGauge(21);
    foe->calcSkillGauge(21);
    EXPECT_EQ(11.f, hit->getNowSoul());  // ceil(21 * 50 / 100)
    EXPECT_EQ(0.f, hit->getNowSkill());
    EXPECT_EQ(2.f, foe->getNowSoul());  // ceil(21 * 5 / 100), capped at Cost * 10 = 10 only above
    EXPECT_EQ(0.f, foe->getNowSkill());  // skill id 0

    foe->setAttackTarget(hit);
    foe->calcSkillGauge(21);
    // Soul is not asked for this time, so the foe's 2 points stay and serve as the baseline for
    // the empty slot below.
    EXPECT_EQ(7.f, hit->getNowSkill());  // ceil(21 * 30 / 100)

    // An empty slot takes nothing and gives nothing.
    foe->setAttackTarget(&model.slot(5));
    foe->calcSoulGauge(100);
    EXPECT_EQ(2.f, foe->getNowSoul());
}

TEST_F(Gauges, GaugesClampAndAMaximumOfNothingReadsAsEmpty) {
    BattleCard* c = youkai(0);
    c->addNowSoul(500.f);
    EXPECT_EQ(100.f, c->getNowSoul());
    c->addNowSoul(-500.f);
    EXPECT_EQ(0.f, c->getNowSoul());
    // Without a skill the gauge takes no energy.
    c->setSkillID(0);
    c->addNowSkill(50.f);
    EXPECT_EQ(0.f, c->getNowSkill());

    // Each ratio has a maximum of 0 as its divisor here and must give 0, not an undefined number.
    // A life ratio of 0 also selects the lowest colour band.
    c->setCost(0);
    c->setNowSoul(0.f);
    EXPECT_EQ(0.f, c->soulRatio());
    c->setMaxSkill(0.f);
    EXPECT_EQ(0.f, c->skillRatio());
    c->setMaxHP(0);
    c->setNowHP(0);
    EXPECT_EQ(0.f, c->lifeRatio());
    EXPECT_EQ((BattleCard::Colour{240, 80, 0}), c->lifeColour());
}

TEST_F(Gauges, LifeColourByPercentage) {
    BattleCard* c = youkai(0, 100);
    struct Case {
        int hp;
        BattleCard::Colour colour;
    };
    // With a maximum of 100, life equals its percentage. The upper colour is for full life only,
    // the middle one covers 99 down to 21, and the last begins at 20.
    for (const auto& k : {Case{100, {20, 240, 90}}, Case{99, {240, 240, 40}}, Case{21, {240, 240, 40}},
                          Case{20, {240, 80, 0}}}) {
        c->setNowHP(k.hp);
        EXPECT_EQ(k.colour, c->lifeColour()) << k.hp;
    }
}

TEST_F(Gauges, TheQueueLetsOnlyAnAbleHeadActAndDropsTheRest) {
    BattleCard* stoned = youkai(0);
    BattleCard* ready = youkai(1);
    // Filling the gauge queues the card at once, so the one about to be stopped is at the head.
    for (BattleCard* c : {stoned, ready}) c->addNowATB(100.f);
    stoned->addSkillEffect(effect(9, {0, 0, 0, 1}));

    model.setAnyoneActing(true);
    EXPECT_EQ(nullptr, model.nextActor());
    // A hold makes the model wait without judging the head: the stopped card is still queued.
    EXPECT_EQ(2u, model.getAttackQueue().size());
    model.setAnyoneActing(false);
    model.actionDelay = 0.1f;
    EXPECT_EQ(nullptr, model.nextActor());
    model.actionDelay = 0.f;

    // One call looks at one head only. It drops the stopped card and returns nothing, so the ready
    // card has to wait for the next call.
    EXPECT_EQ(nullptr, model.nextActor());  // the stopped head leaves
    EXPECT_EQ(ready, model.nextActor());
    EXPECT_EQ(ready, model.nextActor());  // it stays at the head until its action ends
    model.removeQueueHead(ready);
    EXPECT_TRUE(model.getAttackQueue().empty());
    // Still full, the stopped card asks again each frame and is dropped again.
    stoned->update(1.f / 30.f);
    EXPECT_EQ(1u, model.getAttackQueue().size());
}

TEST_F(Gauges, ARemovedCardLeavesQueueSidesSlotsAndTargets) {
    BattleCard* y = youkai(2);
    BattleCard* foe = enemy(1);
    model.setTargetEnemy(foe);
    y->setAttackTarget(foe);
    y->addNowATB(100.f);
    foe->addNowATB(100.f);
    // Before this the foe is the chosen target, y's target, queued and on slot 7. Each of these
    // refers to the card and has to be cleared, while y's own place must not move.
    model.removeCard(foe, true);
    EXPECT_FALSE(model.isValidCard(foe));
    EXPECT_EQ(nullptr, model.getTargetEnemy());
    EXPECT_EQ(nullptr, y->attackTargetCard());
    EXPECT_EQ(nullptr, model.slot(7).getCard());
    EXPECT_EQ((std::deque<BattleCard*>{y}), model.getAttackQueue());
    EXPECT_EQ(&model.slot(2), y->slot());
    EXPECT_EQ(2, y->getSlotNo());
}

TEST_F(Gauges, ASeventhEnemyIsNotPlaced) {
    for (int i = 0; i < 6; ++i) enemy(i);
    BattleCard* extra = model.createCard();
    // Enemy places run from 0 to 5, so 6 is refused and the list of enemies does not grow.
    EXPECT_FALSE(model.addEnemy(extra, 6));
    EXPECT_EQ(6u, model.getEnemies().size());
}
