/*
 * Plays a battle's overlay panels through on a running scene: the pause menu with its settings and
 * give-up dialogs, then the continue offer after a loss and the resume file behind it. Tests act
 * by pressing menu items or calling the battle's handlers, then step frames until a panel's scene
 * ends, since many effects arrive only in its end callback. They judge by the panel's scene index,
 * the trace lines, the model and the result left in the hub. Whatever a battle reads while it is
 * made, such as a saved file or the continue flag, must be in place before start().
 */
#include "CardBattleLayerFixture.h"

#include "AmfLoader.h"
#include "AppConfig.h"
#include "AudioTestSupport.h"
#include "BattleResume.h"
#include "CCFileUtils.h"
#include "BattleStageInfo.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCControlSlider.h"
#include "CCScene.h"
#include "GLTestSupport.h"
#include "GameTrace.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "SampleDeployment.h"
#include "ServerObject.h"
#include "SoundManager.h"
#include "TestSupport.h"
#include "UserInfo.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 30;
constexpr int kPanelFrames = sample::battlepanels::kPanelSceneFrames;

// A battle on a running scene with the sample's panel artwork, drawn by headless GL, its trace kept.
class CardBattlePanels : public CardBattleSceneFixture {
protected:
    // The artwork is written before a battle exists, because the panels load from it. The sink
    // keeps what follows the first space of a trace line, so tests compare whole lines without the
    // prefix; a line without a space is kept whole, as npos + 1 wraps to 0.
    void SetUp() override {
        CardBattleSceneFixture::SetUp();
        sample::SampleDeployment deployment({});
        sample::battlepanels::add(deployment);
        writeArtwork(deployment);
        assets.write("bgm/bgm_04.mp3", lvtest::silentMp3(5));
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        party({"c0", "0", "0", "0", "0", "c5", "0", "0", "0", "c9"});
    }
    // The battle, made now on the running scene.
    void start() {
        // Kept out of SetUp so that a test can first set gems, flags or a saved battle. A failed
        // assertion here leaves only this helper, not the calling test.
        ASSERT_NE(nullptr, make());
        scene->addChild(battle, 0, CardBattle::kTag);
    }
    void TearDown() override {
        // The sink captures this fixture, so it goes before the rest is torn down; a later trace
        // line would otherwise be pushed into a destroyed vector.
        GameTrace::setSink({});
        CardBattleSceneFixture::TearDown();
    }

    // A panel's scene plays out and its end callback runs.
    static void playScene() { step(kPanelFrames + 2); }

    CCFlashPlayer* panel(int tag) const { return dynamic_cast<CCFlashPlayer*>(battle->getChildByTag(tag)); }
    // A missing panel gives -1, which matches no scene index, so an expectation fails instead of
    // dereferencing null.
    int sceneOf(int tag) const {
        CCFlashPlayer* p = panel(tag);
        return p ? p->getCurrentSceneIndex() : -1;
    }
    // The buttons of a panel, in order.
    std::vector<CCMenuItem*> buttons(int tag) const {
        // The result is empty when the panel, its menu (child 1000) or the menu's children are
        // absent. Tests rely on that to tell that a panel takes no presses at the moment.
        std::vector<CCMenuItem*> out;
        CCNode* p = battle->getChildByTag(tag);
        auto* menu = p ? dynamic_cast<CCMenu*>(p->getChildByTag(1000)) : nullptr;
        if (!menu || !menu->getChildren()) return out;
        for (CCObject* o : *menu->getChildren()) out.push_back(static_cast<CCMenuItem*>(o));
        return out;
    }
    // Activates the item directly, without a touch. The index is the item's place in the menu: in
    // the pause menu 0 leads to the settings, 1 to giving up, and both 2 and 3 close it.
    void press(int tag, std::size_t index) {
        auto b = buttons(tag);
        ASSERT_LT(index, b.size()) << "panel " << tag;
        b[index]->activate();
    }
    // The trigger only asks for the pause; the menu opens in the next step, and its four buttons
    // are counted once the opening scene has played.
    void openMenu() {
        battle->pauseTrigger();
        step();
        ASSERT_TRUE(battle->isPauseMenuOpen());
        playScene();
        ASSERT_EQ(4u, buttons(CardBattle::kTagPauseMenu).size());
    }

    std::vector<std::string> trace;
};

TEST_F(CardBattlePanels, ThePauseMenuFreezesTheFieldUntilTheReturn) {
    start();
    battle->model().setRoundProceeding(false);
    // The remaining wait serves as the clock of the field: it must stand still while the menu is
    // open and fall again afterwards.
    battle->model().firstAttackWait = 1.f;
    battle->pauseTrigger();
    EXPECT_TRUE(battle->model().getNeedPause());
    step();
    ASSERT_TRUE(battle->isPauseMenuOpen());
    EXPECT_EQ(0, sceneOf(CardBattle::kTagPauseMenu));
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog out_3-2_battle_menu 51"));
    // Taken after the menu has opened, because the step that opens it may still have used up part
    // of the wait.
    const float wait = battle->model().firstAttackWait;
    playScene();
    EXPECT_EQ(2, sceneOf(CardBattle::kTagPauseMenu));
    EXPECT_FLOAT_EQ(wait, battle->model().firstAttackWait) << "the field is frozen";
    ASSERT_EQ(4u, buttons(CardBattle::kTagPauseMenu).size());

    press(CardBattle::kTagPauseMenu, 2);
    // The buttons go at the press, while the menu counts as open until its closing scene 5 has
    // ended. A second press in between finds nothing to activate.
    EXPECT_TRUE(buttons(CardBattle::kTagPauseMenu).empty());
    EXPECT_EQ(5, sceneOf(CardBattle::kTagPauseMenu));
    playScene();
    EXPECT_FALSE(battle->isPauseMenuOpen());
    step(3);
    EXPECT_LT(battle->model().firstAttackWait, wait) << "the wait goes on from where it stopped";
}

TEST_F(CardBattlePanels, NoMenuOpensWhileMaskedInATutorialOrAfterTheEnd) {
    start();
    openMenu();
    // A request made under the open menu must be dropped, not kept, or it would still be pending
    // when the menu closes.
    battle->pauseTrigger();
    EXPECT_FALSE(battle->model().getNeedPause()) << "the open menu masks the layer";
    press(CardBattle::kTagPauseMenu, 3);
    playScene();
    ASSERT_FALSE(battle->isPauseMenuOpen());

    battle->model().setBattleEnd(true);
    // Calls pause itself instead of the trigger, so the refusal after the battle's end is checked
    // at the point where the menu would open.
    battle->pause(nullptr);
    EXPECT_FALSE(battle->isPauseMenuOpen());
}

TEST_F(CardBattlePanels, SettingsAreSavedAtEachChangeAndTheMenuComesBack) {
    start();
    SettingData* s = hub()->getSettingData();
    s->setIsHyouiConfirm(true);
    // Volume 0 and stopped music are the starting point; music heard later can then only come from
    // moving the slider.
    s->setVolumeBgm(0.f);
    SoundManager::GetInstance()->StopBGM();
    openMenu();
    press(CardBattle::kTagPauseMenu, 0);
    EXPECT_EQ(3, sceneOf(CardBattle::kTagPauseMenu));
    // Two scenes run in turn: the first closes the menu, which is hidden and not removed, and
    // brings up panel 56; the second opens that panel. The number ending the trace line is the tag
    // it is looked up by.
    playScene();
    EXPECT_FALSE(battle->getChildByTag(CardBattle::kTagPauseMenu)->isVisible());
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog btl_menu_2 56"));
    playScene();
    CCNode* holder = battle->getChildByTag(CardBattle::kTagSettingsPanel);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(1, sceneOf(56));

    // The setting changes at the call, before any frame passes; scene 7 then plays and the panel
    // returns to its resting scene 1.
    battle->settingHyouiOFF(nullptr);
    EXPECT_FALSE(s->getIsHyouiConfirm());
    EXPECT_EQ(7, sceneOf(56));
    playScene();
    EXPECT_EQ(1, sceneOf(56));

    // The music slider from 0 up starts the battle music again.
    CCControlSlider* music = nullptr;
    // The music slider is recognised by its maximum of 0.4 alone. Another slider given the same
    // maximum would make this pick whichever comes last.
    for (CCObject* o : *holder->getChildren())
        if (auto* slider = dynamic_cast<CCControlSlider*>(o); slider && slider->getMaximumValue() == 0.4f) music = slider;
    ASSERT_NE(nullptr, music);
    music->setValue(0.3f);
    EXPECT_FLOAT_EQ(0.3f, s->getVolumeBgm());
    EXPECT_TRUE(SoundManager::GetInstance()->IsPlayBGM());

    // Leaving takes three stages: the holder with the controls goes at once, panel 56 after its
    // closing scene, and the menu's buttons return only after the menu has played scene 1.
    battle->settingOut(nullptr);
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagSettingsPanel));
    playScene();
    EXPECT_EQ(nullptr, battle->getChildByTag(56));
    EXPECT_TRUE(battle->getChildByTag(CardBattle::kTagPauseMenu)->isVisible());
    EXPECT_EQ(1, sceneOf(CardBattle::kTagPauseMenu));
    playScene();
    EXPECT_EQ(4u, buttons(CardBattle::kTagPauseMenu).size());
}

TEST_F(CardBattlePanels, GivingUpEndsTheBattleWithResultThreeAndNoGoesBackToTheMenu) {
    start();
    openMenu();
    press(CardBattle::kTagPauseMenu, 1);
    playScene();
    ASSERT_NE(nullptr, panel(52));
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog out_3-4_giveup 52"));
    playScene();
    // Item 1 of the dialog is the way back and item 0 gives up. Going back removes the dialog and
    // plays the menu's scene 1 again, so one more scene must pass before the menu can be pressed.
    press(52, 1);
    playScene();
    EXPECT_EQ(nullptr, panel(52));
    EXPECT_EQ(1, sceneOf(CardBattle::kTagPauseMenu));

    playScene();
    press(CardBattle::kTagPauseMenu, 1);
    // One scene for the menu to close and one for the dialog to open.
    playScene();
    playScene();
    press(52, 0);
    playScene();
    EXPECT_EQ(GameManager::BattleResultTypes::GaveUp, hub()->getBattleResult());
}

}  // namespace

namespace {

using Result = GameManager::BattleResultTypes;
constexpr int kContinue = CardBattle::kTagContinuePanel, kLastChance = CardBattle::kTagContinueLastPanel,
              kError = CardBattle::kTagContinueErrorPopup;

// Adds a battle with two stages, so that a saved round index of 1 has a stage to point at. The
// result and the continue flag are reset, so a test sees only what its own battle sets.
class CardBattleContinue : public CardBattlePanels {
protected:
    void SetUp() override {
        CardBattlePanels::SetUp();
        BattleInfo* info = BattleInfo::create();
        info->setLogId("log-7");
        CCArray* stages = CCArray::create();
        stages->addObject(BattleStageInfo::create());
        stages->addObject(BattleStageInfo::create());
        info->setBattleStages(stages);
        hub()->setBattleInfo(info);
        hub()->setBattleResult(Result::None);
        hub()->setIsContinueNeeded(false);
    }
    // Replaces the whole user, and may be called while a battle runs; a panel shows the new count
    // only when it reads the hub again.
    static void gems(int count) {
        UserInfo* user = UserInfo::create();
        PlayerInfo* player = PlayerInfo::create();
        player->setFreeGem(count);
        user->setPlayerInfo(player);
        hub()->setUserInfo(user);
    }
    // Follows object 6 of the offer to the label tagged 1001. A break on the way gives "(none)",
    // which no gem count can equal.
    std::string gemText() {
        CCFlashPlayer* offer = panel(kContinue);
        CCNode* place = offer ? offer->getObjectFromIndex(6) : nullptr;
        auto* label = place ? dynamic_cast<CCLabelTTF*>(place->getChildByTag(1001)) : nullptr;
        return label ? label->getString() : "(none)";
    }
    bool traced(const std::string& line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }
    static std::string path() { return CardBattle::getBattleDataPath(); }
    // A file of a battle in its second stage: one youkai, an enemy in slot 1 whose slot stands at (300, 760).
    static void writeSavedBattle() {
        // Life is saved below its maximum (50 of 80, 30 of 90) so that a restored card differs
        // from a fresh one. Enemy slot 1 is slot 7 of the whole field, after the six youkai slots,
        // and the layout entry uses the same enemy index.
        CardBattleModel saved;
        BattleCard* y = saved.createCard();
        y->setType(BattleCard::kYoukai);
        y->setID("100");
        y->setMaxHP(80);
        y->setNowHP(50);
        saved.setYoukaiSlots(&saved.slot(2), y);
        saved.addYoukaisArray(y, true);
        BattleCard* e = saved.createCard();
        e->setType(BattleCard::kEnemy);
        e->setID("900010");
        e->setMaxHP(90);
        e->setNowHP(30);
        saved.addEnemy(e, 1);
        saved.roundIndex = 1;
        saved.reserveAvailable = {false, false, false, false};
        BattleResume::Layout layout;
        layout.enemySlots[1] = {300.f, 760.f};
        ASSERT_TRUE(BattleResume::writeFile(BattleResume::write(saved, layout, GameManager::getAppVersionCode()), path()));
    }
};

TEST_F(CardBattleContinue, DecliningTwiceEndsInDefeatAndGoingBackShowsTheGemsAgain) {
    gems(3);
    start();
    battle->createResult(false);
    ASSERT_NE(nullptr, panel(kContinue));
    EXPECT_TRUE(traced("dialog out_3-6_continue 53"));
    EXPECT_EQ("3", gemText());
    playScene();
    EXPECT_EQ(2, sceneOf(kContinue));
    press(kContinue, 1);
    EXPECT_EQ(4, sceneOf(kContinue));
    playScene();
    EXPECT_FALSE(panel(kContinue)->isVisible());
    ASSERT_NE(nullptr, panel(kLastChance));
    EXPECT_TRUE(traced("dialog out_3-7_continue_last 54"));
    playScene();

    // The count changes while the first offer is hidden, so "5" can appear only if the offer reads
    // it again on its return.
    gems(5);
    press(kLastChance, 1);
    playScene();
    EXPECT_EQ(nullptr, panel(kLastChance));
    EXPECT_TRUE(panel(kContinue)->isVisible());
    EXPECT_EQ(1, sceneOf(kContinue));
    EXPECT_EQ("5", gemText()) << "the offer shows the gems again as it re-opens";
    EXPECT_FALSE(traced("battle end lose")) << "not while a continue can still follow";
    playScene();
    ASSERT_EQ(2u, buttons(kContinue).size());

    press(kContinue, 1);
    playScene();
    playScene();
    press(kLastChance, 0);
    playScene();
    EXPECT_EQ(2, sceneOf(CardBattle::kTagBattleEnd));
    // The result is still None while the end animation plays; it is set only when that has run
    // out.
    EXPECT_EQ(Result::None, hub()->getBattleResult());
    step(kPanelFrames + 4);
    EXPECT_EQ(Result::LostContinueDeclined, hub()->getBattleResult());
    EXPECT_EQ(1, std::count(trace.begin(), trace.end(), "battle end lose")) << "told once, when declined";
}

TEST_F(CardBattleContinue, WithNoGemsTheBattleIsSavedAndTheShopIsNext) {
    gems(0);
    start();
    battle->createResult(false);
    playScene();
    press(kContinue, 0);
    EXPECT_EQ(3, sceneOf(kContinue));
    // Nothing is written at the press. The file and the result both appear once the offer's
    // closing scene has ended.
    EXPECT_FALSE(std::filesystem::exists(path()));
    playScene();
    EXPECT_EQ(0, CardBattle::checkBattleResumeData()) << "the lost battle waits in the resume file";
    EXPECT_EQ(Result::ContinueWithoutGems, hub()->getBattleResult());
}

TEST_F(CardBattleContinue, AnAcceptedContinuePlacesThePartyAgainAtFullStrength) {
    gems(1);
    start();
    step(150);  // the party walks in and the first round starts
    ASSERT_FALSE(battle->model().getYoukais().empty());
    // Gauges are drained and the reserve is used up first, so the full values below can come only
    // from placing the party anew.
    for (BattleCard* y : battle->model().getYoukais()) {
        y->setNowATB(3.f);
        y->setNowSoul(0.f);
    }
    battle->model().reserveAvailable = {false, false, false, false};
    battle->createResult(false);
    playScene();

    ServerObject* accepted = ServerObject::create();
    accepted->setStatus(ServerObject::kStatusCodeSuccess);
    // The reply is handed straight to the request's end handler, so no button press or server is
    // involved.
    battle->endRequestContinueBattle(accepted);
    EXPECT_FALSE(battle->model().getBattleEnd());
    EXPECT_EQ(nullptr, panel(kContinue));
    ASSERT_EQ(2u, battle->model().getYoukais().size());
    EXPECT_NE(nullptr, battle->model().slot(1).getCard());
    EXPECT_NE(nullptr, battle->model().slot(4).getCard());
    for (BattleCard* y : battle->model().getYoukais()) {
        EXPECT_FLOAT_EQ(100.f, y->getNowATB());
        EXPECT_FLOAT_EQ(y->getMaxSoul(), y->getNowSoul());
        EXPECT_NE(nullptr, battle->cardNode(y)) << "the placed youkai are drawn";
    }
    EXPECT_EQ(battle->model().reserveInitial, battle->model().reserveAvailable);
    EXPECT_EQ(0, CardBattle::checkBattleResumeData());
    EXPECT_FALSE(traced("battle end lose")) << "the continued battle has not been lost";
}

TEST_F(CardBattleContinue, ARefusalWithAMessageLeavesForTheTitleAndAFailureOffersTheRequestAgain) {
    struct Case {
        const char* name;
        bool replied;
        const char* message;
        int kind;
        std::string shown;
    };
    const std::string fallback = ServerObject::getDefaultMessage(ServerObject::kStatusCodeError);
    const Case cases[] = {
        {"no reply", false, "", 2, fallback},
        {"a refusal without a message", true, "", 2, fallback},
        {"a refusal", true, "不能接關", 1, "不能接關"},
    };
    gems(4);
    start();
    battle->createResult(false);
    playScene();
    // All replies reach the same battle, one after another. The refusal with a message must stay
    // last: it leaves kind 1 behind, and the button pressed after the loop acts on that kind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerObject* refused = ServerObject::create();
        refused->setStatus(ServerObject::kStatusCodeError);
        refused->setMessage(c.message);
        battle->endRequestContinueBattle(c.replied ? refused : nullptr);
        EXPECT_EQ(c.kind, battle->model().continueErrorKind);
        EXPECT_EQ(c.shown, battle->model().continueErrorMessage);
        ASSERT_NE(nullptr, panel(kError));
        EXPECT_FALSE(panel(kContinue)->isVisible());
        EXPECT_TRUE(battle->model().getBattleEnd());
    }
    EXPECT_TRUE(traced("dialog versatile_pop01 61"));
    playScene();
    press(kError, 0);
    EXPECT_EQ(2, sceneOf(kError));
    playScene();
    EXPECT_EQ(nullptr, panel(kError));
    EXPECT_EQ(Result::ContinueError, hub()->getBattleResult());
}

TEST_F(CardBattleContinue, ABattleMadeOverAUsableResumeFileGoesOnFromItAndWaitsForThePlayer) {
    writeSavedBattle();
    start();
    CardBattleModel& m = battle->model();
    EXPECT_FALSE(m.getRoundProceeding());
    EXPECT_EQ(1, m.roundIndex);
    ASSERT_EQ(1u, m.getYoukais().size());
    ASSERT_NE(nullptr, m.slot(2).getCard());
    EXPECT_EQ(50, m.slot(2).getCard()->getNowHP());
    EXPECT_NE(nullptr, battle->cardNode(m.slot(2).getCard()));
    BattleCard* enemy = m.slot(7).getCard();
    ASSERT_NE(nullptr, enemy);
    EXPECT_EQ(30, enemy->getNowHP());
    EXPECT_FLOAT_EQ(300.f, battle->slotNode(7)->getPositionX());
    EXPECT_FLOAT_EQ(760.f, battle->slotNode(7)->getPositionY());
    EXPECT_FLOAT_EQ(1.f, m.actionDelay);
    EXPECT_FALSE(battle->isPauseMenuOpen());
    // The menu is not open when the battle is made; it appears within the first few frames.
    step(4);
    EXPECT_TRUE(battle->isPauseMenuOpen()) << "a resumed battle waits for the player";
}

TEST_F(CardBattleContinue, AContinuePaidForInTheShopIsAppliedOnceAndCountedAtTheNextGoodWrite) {
    writeSavedBattle();
    hub()->setIsContinueNeeded(true);
    // Read before the battle is made, so that a count raised too early, during its creation, would
    // show.
    const int counted = AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle);
    start();
    CardBattleModel& m = battle->model();
    EXPECT_FALSE(hub()->getIsContinueNeeded()) << "a later battle scene does not continue again";
    EXPECT_EQ(nullptr, m.slot(2).getCard()) << "the saved youkai left for the party";
    EXPECT_NE(nullptr, m.slot(1).getCard());
    EXPECT_TRUE(m.getCountUpContinueSeq());
    EXPECT_EQ(counted, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));

    // A write that fails counts nothing and keeps the count for the next one.
    AppConfig::shared().set(AppConfig::kBattleKey, "");
    // An empty key makes the write fail. The pending mark outlives it, the next good write raises
    // the count by one and clears the mark, and a further write leaves the count alone.
    EXPECT_FALSE(battle->serialize(path()));
    EXPECT_TRUE(m.getCountUpContinueSeq());
    AppConfig::shared().set(AppConfig::kBattleKey, "Bk3y0001");
    EXPECT_TRUE(battle->serialize(path()));
    EXPECT_EQ(counted + 1, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));
    EXPECT_FALSE(m.getCountUpContinueSeq());
    EXPECT_TRUE(battle->serialize(path()));
    EXPECT_EQ(counted + 1, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));
}

TEST_F(CardBattleContinue, TutorialBattlesNeitherReadNorWriteTheResumeFile) {
    writeSavedBattle();
    hub()->getSettingData()->setTutorialStep(6);
    start();
    EXPECT_EQ(1, battle->model().tutorialBattle);
    EXPECT_TRUE(battle->model().getRoundProceeding()) << "a new battle, not the saved one";
    // The saved file is removed first; otherwise its presence would hide whether serialize wrote
    // anything.
    std::filesystem::remove(path());
    EXPECT_FALSE(battle->serialize(path()));
    EXPECT_FALSE(std::filesystem::exists(path()));
}

}  // namespace
