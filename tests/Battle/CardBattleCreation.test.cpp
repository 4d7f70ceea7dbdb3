// The battle layer's creation: safe with nothing behind it, and with a party, settings and a set-up the
// controls, reserve buttons, leader skills and time scale it starts with.

#include "CardBattle.h"

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CardBattleLayerFixture.h"

namespace {

using CardBattleCreationTest = CardBattleLayerFixture;

// The purge comes before make(), so the layer is built from a hub without settings, party or
// battle data. Its controls and the four reserve menus must exist all the same, because other code
// finds them by tag; the menus are only hidden.
TEST_F(CardBattleCreationTest, aBattleWithNoSetUpPartyOrTablesIsMadeAndWaitsForItsFirstRound) {
    GameManager::purge();
    ASSERT_NE(nullptr, make());
    EXPECT_TRUE(battle->model().getPrologueFlag());
    EXPECT_TRUE(battle->model().getRoundProceeding());
    // No round has begun yet, so the index stays at -1.
    EXPECT_EQ(-1, battle->model().roundIndex);
    EXPECT_TRUE(battle->model().leaderSkillEffects.empty());
    for (int i = 0; i < 4; ++i) {
        CCNode* menu = battle->getChildByTag(CardBattle::kTagFirstReserve + i);
        ASSERT_NE(nullptr, menu) << "reserve " << i;
        EXPECT_FALSE(menu->isVisible()) << "reserve " << i;
    }
    for (int tag : {CardBattle::kTagAutoAttackMenu, CardBattle::kTagFastMenu, CardBattle::kTagPauseMenuButton})
        EXPECT_NE(nullptr, battle->getChildByTag(tag)) << "control " << tag;
    // The argument says whether an open skill dialog is to be left out of the answer.
    EXPECT_FALSE(battle->isMasking(false));
    // Frames pass with nothing on the field.
    for (int i = 0; i < 10; ++i) battle->stepFrame();
    // The timeline counts one for each stepFrame() call.
    EXPECT_EQ(10, battle->model().timeline().now());
}

TEST_F(CardBattleCreationTest, reserveButtonsLeaderSkillsAndControlsFollowTheSetUp) {
    // Positions 5 to 8 hold c5, "0", c-unknown and "0", so buttons 0 and 2 are shown. A card the
    // player's list lacks still gets its button.
    party({"c0", "0", "0", "0", "0", "c5", "0", "c-unknown", "0", "c9"});
    hub()->getSettingData()->setIsAutoAttack(false);
    ASSERT_NE(nullptr, make());
    const bool shown[4] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        CCNode* menu = battle->getChildByTag(CardBattle::kTagFirstReserve + i);
        ASSERT_NE(nullptr, menu);
        EXPECT_EQ(shown[i], menu->isVisible()) << "reserve " << i;
        EXPECT_EQ(shown[i], battle->model().reserveAvailable[static_cast<std::size_t>(i)]);
        EXPECT_EQ(shown[i], battle->model().reserveInitial[static_cast<std::size_t>(i)]);
        // The buttons stand 86 apart from 337: button 2 is at 337 + 172 = 509.
        EXPECT_FLOAT_EQ(337.f + 86.f * static_cast<float>(i), menu->getPositionX());
    }
    // These numbers are static and were filled while the layer was made.
    EXPECT_EQ("c5", BattleSetup::reserveCardNos()[0]);
    EXPECT_EQ("c-unknown", BattleSetup::reserveCardNos()[2]);
    EXPECT_EQ(2u, battle->model().leaderSkillEffects.size()) << "the leader's and the helper's";
    EXPECT_FALSE(battle->model().autoAttack);
    // The toggle sits inside its menu, so it takes two lookups by tag.
    auto* toggle = dynamic_cast<CCMenuItemToggle*>(
        battle->getChildByTag(CardBattle::kTagAutoAttackMenu)->getChildByTag(CardBattle::kAutoAttackItemTag));
    ASSERT_NE(nullptr, toggle);
    EXPECT_EQ(1u, toggle->getSelectedIndex()) << "the off picture";

    // The player slots stand where the field puts them.
    EXPECT_FLOAT_EQ(110.f, battle->slotNode(0)->getPositionX());
    EXPECT_FLOAT_EQ(219.f, battle->slotNode(5)->getPositionY());
    EXPECT_FLOAT_EQ(478.f, battle->slotNode(6)->getContentSize().height);
}

TEST_F(CardBattleCreationTest, fastModeStartsAtDoubleSpeedFlipsWithItsButtonAndLeavingRestoresNormalTime) {
    hub()->getSettingData()->setIsFastBattle(true);
    ASSERT_NE(nullptr, make());
    // The time scale belongs to the shared scheduler, not to the layer, and would outlive the
    // battle if onExit() did not put it back.
    EXPECT_FLOAT_EQ(2.f, scheduler()->getTimeScale());
    battle->fast(nullptr);
    EXPECT_FLOAT_EQ(1.f, scheduler()->getTimeScale());
    EXPECT_FALSE(hub()->getSettingData()->getIsFastBattle()) << "saved at once";
    battle->fast(nullptr);
    EXPECT_FLOAT_EQ(2.f, scheduler()->getTimeScale());
    battle->onEnter();
    EXPECT_TRUE(CCDirector::sharedDirector()->isInBattle());
    // The scale is 2 at this point, so the return to 1 below is the work of the exit.
    battle->onExit();
    EXPECT_FALSE(CCDirector::sharedDirector()->isInBattle());
    EXPECT_FLOAT_EQ(1.f, scheduler()->getTimeScale());
}

TEST_F(CardBattleCreationTest, aTutorialBattleHidesTheReservesGreysTheControlsAndIgnoresTheFastButton) {
    party({"c0", "0", "0", "0", "0", "c5", "0", "0", "0", "c9"});
    // The step has to be set before make(), which reads the set-up. The party has a first reserve,
    // c5, that an ordinary battle would show.
    hub()->getSettingData()->setTutorialStep(BattleSetup::kTutorial1Step);
    ASSERT_NE(nullptr, make());
    EXPECT_FALSE(battle->getChildByTag(CardBattle::kTagFirstReserve)->isVisible());
    // The tutorial's own leader skill takes the place of both the leader's and the helper's.
    ASSERT_EQ(1u, battle->model().leaderSkillEffects.size());
    battle->fast(nullptr);
    EXPECT_FLOAT_EQ(1.f, scheduler()->getTimeScale());
    EXPECT_FALSE(hub()->getSettingData()->getIsFastBattle());
    EXPECT_NE(nullptr, battle->getChildByTag(CardBattle::kTagTutorialShade));
}

TEST_F(CardBattleCreationTest, theLayerIsMaskedByThePanelsThatCoverIt) {
    ASSERT_NE(nullptr, make());
    // The backdrop and the skill dialog mask only while visible, but a pause menu masks by being
    // there, even when hidden. The skill dialog is the one panel here that the argument true
    // leaves out.
    struct Case {
        int tag;
        bool visible;
        bool masked, maskedIgnoringSkillDialog;
    } cases[] = {{CardBattle::kTagPossessionBackdrop, true, true, true},
                 {CardBattle::kTagPossessionBackdrop, false, false, false},
                 {CardBattle::kTagSkillDialog, true, true, false},
                 {CardBattle::kTagSkillDialog, false, false, false},
                 {CardBattle::kTagPauseMenu, false, true, true},
                 {CardBattle::kTagContinuePanel, true, true, true}};
    for (const Case& c : cases) {
        CCNode* child = CCNode::create();
        child->setVisible(c.visible);
        battle->addChild(child, 0, c.tag);
        EXPECT_EQ(c.masked, battle->isMasking(false)) << "tag " << c.tag << " visible " << c.visible;
        EXPECT_EQ(c.maskedIgnoringSkillDialog, battle->isMasking(true)) << "tag " << c.tag;
        // Each row must start unmasked, so its panel is taken off before the next one is added.
        battle->removeChild(child, true);
    }
    // A masked layer's fast button does nothing.
    CCNode* pause = CCNode::create();
    battle->addChild(pause, 0, CardBattle::kTagPauseMenu);
    battle->fast(nullptr);
    EXPECT_FALSE(hub()->getSettingData()->getIsFastBattle());
}


TEST_F(CardBattleCreationTest, theAutomaticAttackToggleSavesItsStateAndAMaskedPressIsUndone) {
    ASSERT_NE(nullptr, make());
    auto* toggle = dynamic_cast<CCMenuItemToggle*>(
        battle->getChildByTag(CardBattle::kTagAutoAttackMenu)->getChildByTag(CardBattle::kAutoAttackItemTag));
    ASSERT_NE(nullptr, toggle);
    // Index 0 is the on picture and index 1 the off picture.
    ASSERT_EQ(0u, toggle->getSelectedIndex());

    CCNode* pause = CCNode::create();
    battle->addChild(pause, 0, CardBattle::kTagPauseMenu);
    // activate() moves the toggle to its next picture before it calls the handler, so a masked
    // handler has to turn it back or the picture would disagree with the setting.
    toggle->activate();
    EXPECT_EQ(0u, toggle->getSelectedIndex()) << "flipped back while masked";
    EXPECT_TRUE(hub()->getSettingData()->getIsAutoAttack());

    battle->removeChild(pause, true);
    toggle->activate();
    EXPECT_EQ(1u, toggle->getSelectedIndex());
    EXPECT_FALSE(hub()->getSettingData()->getIsAutoAttack());
    // The press changes the running battle as well as the saved setting.
    EXPECT_FALSE(battle->model().autoAttack);
    toggle->activate();
    EXPECT_TRUE(hub()->getSettingData()->getIsAutoAttack());
    EXPECT_TRUE(battle->model().autoAttack);
}

}  // namespace
