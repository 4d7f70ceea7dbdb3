// The battle layer's end: the won and lost endings, the status handed to the result scene, and the exit
// to the scene each battle result leads to.

#include "AmfLoader.h"
#include "AnimationFrames.h"
#include "BattleInfo.h"
#include "BattleResultScene.h"
#include "BattleRules.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScheduler.h"
#include "CCTransitionFade.h"
#include "CCValue.h"
#include "CardBattle.h"
#include "GameManager.h"
#include "MainScene.h"
#include "SettingData.h"
#include "ShopScene.h"
#include "SoundManager.h"
#include "TitleScene.h"

namespace {

constexpr const char* kEndAnimation = "battle_end";
// The tap area lies above the ending animation, 34 against 23.
constexpr int kZBattleEnd = 23, kZWinButton = 34;
constexpr int kEndSceneWon = 0, kEndSceneWonWaiting = 1, kEndSceneLost = 2;
constexpr int kJingleWon = 4, kJingleLost = 5;
constexpr float kMusicFade = 0.5f, kExitFade = 0.5f;
constexpr int kTutorial1DoneStep = 7, kTutorial2DoneStep = 10;
constexpr int kMainScreen = 101;

using Result = GameManager::BattleResultTypes;

}  // namespace

CCFlashPlayer* CardBattle::playEndAnimation(int sceneIndex) {
    // The player is looked up first, so the waiting scene takes over the one that showed the win
    // instead of stacking a second on top.
    auto* end = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBattleEnd));
    if (!end) end = addAnimation(kEndAnimation, kZBattleEnd, kTagBattleEnd, true);
    if (end) {
        end->setVisible(true);
        end->setSceneForIndex(static_cast<unsigned>(sceneIndex));
    }
    return end;
}

void CardBattle::createResult(bool won) {
    m_model.setBattleEnd(true);
    GameManager* hub = GameManager::sharedGameManager();
    // A loss is final at once only when there is no battle info or it allows no continue.
    // Otherwise the offer opens and the defeat is not yet decided.
    if (!won) {
        BattleInfo* info = hub->getBattleInfo();
        if (!info || !info->canContinue())
            continueCheckYesEnd(nullptr);
        else
            openContinueOffer();
        return;
    }
    playEndAnimation(kEndSceneWon);
    m_model.timeline().after(AnimationFrames::sceneFrames(kEndAnimation, kEndSceneWon),
                             [this] { battleWinEnd(nullptr); });
    SoundManager* sound = SoundManager::GetInstance();
    // Picks one of two lines: 12 when the draw is below 0.5, otherwise 13.
    sound->PlayVoice("nekonavi", battle::uniform() < 0.5 ? 12 : 13, nullptr, nullptr, false);
    sound->PlayJingle(kJingleWon);
    sound->FadeoutBGM(kMusicFade);
    // The win is handed over now, while the ending still plays, and does not wait for the player's
    // tap.
    m_model.handOverWin();
}

void CardBattle::battleWinEnd(CCNode*) {
    playEndAnimation(kEndSceneWonWaiting);
    // An undrawn item anchored at its corner covers the whole 640 by 1096 screen, so a tap
    // anywhere on it goes on.
    CCMenuItem* tap = CCMenuItem::create(this, menu_selector(CardBattle::winChoice));
    tap->setAnchorPoint(CCPoint(0, 0));
    tap->setContentSize(CCSize(640, 1096));
    tap->setPosition(CCPoint(0, 0));
    CCMenu* menu = CCMenu::createWithItem(tap);
    menu->setPosition(CCPoint(0, 0));
    addChild(menu, kZWinButton, kTagWinButton);
}

void CardBattle::winChoice(CCObject*) {
    // Once exitDo has begun, further taps during the fade are ignored.
    if (!m_exiting) m_model.winTapped();
}

void CardBattle::continueCheckYesEnd(CCNode*) {
    m_model.defeatDecided();
    playEndAnimation(kEndSceneLost);
    SoundManager* sound = SoundManager::GetInstance();
    sound->PlayJingle(kJingleLost);
    sound->FadeoutBGM(kMusicFade);
    m_model.timeline().after(AnimationFrames::sceneFrames(kEndAnimation, kEndSceneLost),
                             [this] { continueCheckYesEnd2(nullptr); });
}

void CardBattle::continueCheckYesEnd2(CCNode*) {
    // Must be set before exitDo, because nextScene reads it to choose the scene.
    GameManager::sharedGameManager()->setBattleResult(Result::LostContinueDeclined);
    exitDo();
}

CCScene* CardBattle::nextScene() const {
    GameManager* hub = GameManager::sharedGameManager();
    // A tutorial battle leads to the result scene whatever the battle result says. A declined
    // continue has no case of its own below, so the previous layer decides.
    if (m_setup.tutorialBattle != 0) return BattleResultScene::scene();
    switch (hub->getBattleResult()) {
        case Result::ContinueWithoutGems: return ShopScene::scene(ShopScene::kKindBattle);
        case Result::ContinueError: return TitleScene::scene();
        default: break;
    }
    return hub->getPrevLayer() == kMainScreen ? MainScene::scene() : BattleResultScene::scene();
}

void CardBattle::exitDo() {
    // Lets only the first call through, so the scene is not replaced twice.
    if (m_exiting) return;
    m_exiting = true;
    SoundManager::GetInstance()->StopBGM();
    // The scheduler belongs to the director, so a changed battle speed would carry over into the
    // next scene.
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    if (m_setup.tutorialBattle != 0) {
        // Tutorial battle 1 gives step 7, any other non-zero one step 10. The same step goes into
        // the settings and the request.
        const int step = m_setup.tutorialBattle == 1 ? kTutorial1DoneStep : kTutorial2DoneStep;
        if (SettingData* settings = GameManager::sharedGameManager()->getSettingData())
            settings->setTutorialStep(step);
        // No callbacks are given, so the change of scene does not wait for the reply.
        AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, step);
    }
    CCScene* next = nextScene();
    if (!next) {
        CCLogError("CardBattle", "the scene after the battle cannot be made; the battle stays");
        return;
    }
    CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kExitFade, next));
}
