#pragma once
// A battle model with no tables behind it, a scripted random source and cards made to measure.

#include <gtest/gtest.h>

#include <vector>

#include "BattleRandom.h"
#include "BattleTunables.h"
#include "CardBattleModel.h"

// On any test base: a fixture that also needs tables derives from this over the table fixture.
template <class Base = ::testing::Test>
class BattleModelFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        m_savedTunables = BattleTunables::current();
    }
    void TearDown() override {
        BattleRandom::setSource({});
        BattleTunables::current() = m_savedTunables;
        Base::TearDown();
    }

    // Draws u = value / 2^31 in turn, repeating the last one.
    static void scriptDraws(std::vector<double> us) {
        BattleRandom::setSource([us, i = std::size_t{0}]() mutable {
            const double u = us[std::min(i++, us.size() - 1)];
            return static_cast<long>(u * 2147483648.0);
        });
    }

    BattleCard* youkai(int slotIndex, int maxHP = 1000, int attribute = 1) {
        BattleCard* c = model.createCard();
        c->setType(BattleCard::kYoukai);
        c->setMaxHP(maxHP);
        c->setNowHP(maxHP);
        c->setAttack(100);
        c->setDefense(100);
        c->setAttribute(attribute);
        c->setCost(10);
        c->setSkillID(1);
        c->setRank(1);
        model.setYoukaiSlots(&model.slot(slotIndex), c);
        model.addYoukaisArray(c, false);
        return c;
    }

    BattleCard* enemy(int index, int maxHP = 500) {
        BattleCard* c = model.createCard();
        c->setType(BattleCard::kEnemy);
        c->setMaxHP(maxHP);
        c->setNowHP(maxHP);
        c->setAttack(100);
        c->setDefense(100);
        c->setAttribute(2);
        model.addEnemy(c, index);
        return c;
    }

    static SkillEffect effect(int type, std::initializer_list<int> params, float time = 10.f) {
        SkillEffect e;
        e.type = type;
        int n = 1;
        for (int p : params) e.setParam(n++, p);
        e.remainingTime = time;
        return e;
    }

    CardBattleModel model;

private:
    BattleTunables m_savedTunables;
};

using BattleModelFixture = BattleModelFixtureOn<>;
