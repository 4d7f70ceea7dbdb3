// The battle layer's end: the won ending's hand-over and its wait for a tap, the defeat ending, and the
// scene each result leads to.

#include "CardBattle.h"

#include "BattleResultScene.h"
#include "CCMenu.h"
#include "CCScene.h"
#include "CardBattleLayerFixture.h"
#include "MainScene.h"
#include "ShopScene.h"
#include "TitleScene.h"

namespace {

using Result = GameManager::BattleResultTypes;

// Whether the scene holds a layer of that class.
template <class T>
bool holds(CCScene* scene) {
    // A node that never had a child may return null here, and such a scene holds no layer.
    if (CCArray* children = scene->getChildren())
        for (CCObject* child : *children)
            if (dynamic_cast<T*>(child)) return true;
    return false;
}

// Ends a battle by calling createResult() directly instead of playing it out. The result in the
// hub is written later than the battle-end flag, so the tests check both moments; nextScene() then
// chooses by that result, the layer the player came from and the tutorial step.
class CardBattleEndTest : public CardBattleLayerFixture {
protected:
    // The battle's field after a stage: the leader's youkai in slot 1.
    void field() {
        // The values differ from one another so that each can be recognised in the status list the
        // ending writes.
        CardBattleModel& m = battle->model();
        BattleCard* y = m.createCard();
        y->setType(BattleCard::kYoukai);
        y->setID("100");
        y->setMaxHP(900);
        y->setNowHP(900);
        y->setAttack(120);
        y->setDefense(80);
        y->setSpeed(33);
        y->setLuck(7);
        // The youkai goes both into its slot and into the list of youkai. Slot 0 stays empty,
        // which the status check relies on.
        m.setYoukaiSlots(&m.slot(1), y);
        m.addYoukaisArray(y, true);
    }
};

TEST_F(CardBattleEndTest, aWonRankingBattleHandsOverItsCountersAndStatusThenWaitsForTheTap) {
    BattleInfo* info = BattleInfo::create();
    info->setIsRanking(true);
    hub()->setBattleInfo(info);
    ASSERT_NE(nullptr, make());
    field();
    battle->model().defeatPointTotal = 420;
    battle->model().maxDamage = 9876;
    battle->model().movementCount = 14;

    battle->createResult(true);
    EXPECT_TRUE(battle->model().getBattleEnd());
    EXPECT_EQ(420, info->getDefeatPoint());
    EXPECT_EQ(9876, info->getMaxDamage());
    EXPECT_EQ(14, info->getMovementCount());
    CCArray* status = hub()->getStatusAfterBattle();
    ASSERT_NE(nullptr, status);
    // Each position takes six strings, so six positions make 36. Empty slot 0 begins with "-1" at
    // index 0, and slot 1 fills 6 to 11, from its id 100 to its luck 7.
    ASSERT_EQ(36u, status->count());
    const auto text = [status](unsigned i) { return static_cast<CCString*>(status->objectAtIndex(i))->getCString(); };
    EXPECT_STREQ("-1", text(0));
    EXPECT_STREQ("100", text(6));
    EXPECT_STREQ("900", text(7));
    EXPECT_STREQ("7", text(11));

    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagWinButton)) << "not before the ending's scene ends";
    // One step is enough here for the ending's scene to finish and bring up the button.
    battle->stepFrame();
    EXPECT_NE(nullptr, battle->getChildByTag(CardBattle::kTagWinButton));
    // Showing the button decides nothing; the result is written when winChoice() runs.
    EXPECT_EQ(Result::None, hub()->getBattleResult());
    battle->winChoice(nullptr);
    EXPECT_EQ(Result::Win, hub()->getBattleResult());
}

TEST_F(CardBattleEndTest, aWonBattleOutsideTheRankingLeavesTheSetUpsCountersAlone) {
    BattleInfo* info = BattleInfo::create();
    hub()->setBattleInfo(info);
    ASSERT_NE(nullptr, make());
    field();
    battle->model().maxDamage = 500;
    battle->createResult(true);
    EXPECT_EQ(0, info->getMaxDamage());
}

TEST_F(CardBattleEndTest, aDefeatThatCannotBeContinuedEndsWithResultTwo) {
    ASSERT_NE(nullptr, make());
    // The battle-end flag is set inside this call, the result only in the next frame.
    battle->createResult(false);
    EXPECT_TRUE(battle->model().getBattleEnd());
    EXPECT_EQ(Result::None, hub()->getBattleResult()) << "the defeat ending plays first";
    battle->stepFrame();
    EXPECT_EQ(Result::LostContinueDeclined, hub()->getBattleResult());
}

TEST_F(CardBattleEndTest, eachResultLeadsToItsScene) {
    struct Case {
        const char* what;
        int tutorialStep;
        Result result;
        int prevLayer;
        // A pointer to the matching holds() lets each row name the layer class it expects.
        bool (*is)(CCScene*);
    };
    // Coming from layer 101 turns a win towards the main scene, but a tutorial step outranks both
    // that and the refused continue.
    const Case cases[] = {
        {"won", 16, Result::Win, 0, holds<BattleResultScene>},
        {"given up", 16, Result::GaveUp, 0, holds<BattleResultScene>},
        {"no gems for a continue: the gem shop's own scene", 16, Result::ContinueWithoutGems, 0,
         holds<ShopScene>},
        {"continue refused", 16, Result::ContinueError, 0, holds<TitleScene>},
        {"entered from the home screen", 16, Result::Win, 101, holds<MainScene>},
        {"a tutorial battle, whatever the result", BattleSetup::kTutorial1Step, Result::ContinueError, 101,
         holds<BattleResultScene>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub()->getSettingData()->setTutorialStep(c.tutorialStep);
        // make() puts a new layer in battle, so the reference held from the row before is given up
        // first.
        if (battle) battle->release();
        ASSERT_NE(nullptr, make());
        // The result and the previous layer are set after make() and before nextScene(), which
        // reads them.
        hub()->setBattleResult(c.result);
        hub()->setPrevLayer(c.prevLayer);
        CCScene* next = battle->nextScene();
        ASSERT_NE(nullptr, next);
        EXPECT_TRUE(c.is(next));
    }
}

}  // namespace
