#pragma once
// A battle layer made on a small youkai world in the hub, with the player's settings put back to the same
// values for each test, off screen (no GL).

#include <gtest/gtest.h>

#include <vector>

#include "BattleInfo.h"
#include "BattleParty.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CardBattle.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "SettingData.h"
#include "YoukaiWorldFixture.h"

class CardBattleLayerFixture : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        hub()->setSettingData(SettingData::create());
        // The saved settings outlive a test: each starts from the same ones.
        hub()->getSettingData()->setTutorialStep(16);
        hub()->getSettingData()->setIsFastBattle(false);
        hub()->getSettingData()->setIsAutoAttack(true);
        card("c0", "100");
        card("c5", "101");
        card("c9", "200");
    }
    void TearDown() override {
        if (battle) battle->release();
        scheduler()->setTimeScale(1.f);
        YoukaiWorldFixture::TearDown();
    }
    static CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }
    static void party(const std::vector<const char*>& cardNos) { battletest::setBattleParty(cardNos); }
    CardBattle* make() {
        battle = CardBattle::create();
        if (battle) battle->retain();
        return battle;
    }
    CardBattle* battle = nullptr;
};

