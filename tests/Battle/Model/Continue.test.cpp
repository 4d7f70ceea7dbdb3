/*
 * Drains the gauges of two youkai and an enemy, calls refillAfterContinue once on the fixture's
 * model, and checks which of them come back full.
 */
#include "BattleModelFixture.h"

namespace {

class ContinueRefill : public BattleModelFixture {};

TEST_F(ContinueRefill, EveryYoukaiGetsFullGaugesAndTheReserveButtonsOfTheStart) {
    BattleCard* a = youkai(0);
    a->setNowATB(12.f);
    a->setNowSkill(3.f);
    a->setMaxSkill(40.f);
    BattleCard* b = youkai(3);
    // The full soul depends on the cost: 7 here gives the 70 expected below, where the first card
    // fills to 100.
    b->setCost(7);
    b->setNowSoul(1.f);
    BattleCard* foe = enemy(0);
    foe->setNowATB(5.f);
    model.reserveInitial = {true, true, false, true};
    model.reserveAvailable = {false, false, false, false};

    model.refillAfterContinue();

    for (BattleCard* c : {a, b}) EXPECT_FLOAT_EQ(100.f, c->getNowATB());
    EXPECT_FLOAT_EQ(40.f, a->getNowSkill());
    EXPECT_FLOAT_EQ(100.f, b->getNowSkill());
    EXPECT_FLOAT_EQ(100.f, a->getNowSoul());
    EXPECT_FLOAT_EQ(70.f, b->getNowSoul());
    EXPECT_FLOAT_EQ(5.f, foe->getNowATB()) << "the enemies keep their gauges";
    EXPECT_EQ(model.reserveInitial, model.reserveAvailable);
}

}  // namespace
