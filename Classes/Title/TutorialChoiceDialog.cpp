/*
 * Runs the dialog as a chain in which the end of one animation scene starts the next step. show
 * plays the in scene, inEnded switches to the waiting scene and has the subclass place its
 * buttons, and a button's handler is expected to go through answer, which plays the out scene and
 * leads to outEnded.
 */
#include "TutorialChoiceDialog.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "GameTrace.h"
#include "PopupLayer.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "TutorialChoiceDialog";
}  // namespace

bool TutorialChoiceDialog::init(int touchPriority, Scenes scenes) {
    if (!CCLayer::init()) return false;
    m_player = CCFlashPlayer::create(kAnimation);
    if (!m_player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    m_scenes = scenes;
    addChild(m_player, 0, kTagAnimation);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

// The target is kept as a plain pointer without a retain, so it must outlive the dialog. If either
// value is null, outEnded removes the dialog without a report.
void TutorialChoiceDialog::setAnsweredHandler(CCObject* target, SEL_CallFuncN selector) {
    m_target = target;
    m_selector = selector;
}

bool TutorialChoiceDialog::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void TutorialChoiceDialog::show() {
    GameTrace::dialog(ccClassName(*this), 0);
    // The one-shot callback is armed by the scene's start.
    m_player->setEndCallbackOnce(this, callfuncN_selector(TutorialChoiceDialog::inEnded));
    m_player->setSceneForIndex(static_cast<unsigned int>(m_scenes.in));
}

void TutorialChoiceDialog::inEnded(CCNode*) {
    m_player->setSceneForIndex(static_cast<unsigned int>(m_scenes.wait));
    fillWaitScene();
}

TouchSprite* TutorialChoiceDialog::addButton(int symbol, const char* picture, SEL_CallFuncND handler) {
    // Lower priority numbers are asked first: with the dialog at -10 its buttons get -11, ahead of
    // ccTouchBegan, which claims whatever reaches it.
    TouchSprite* button = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        m_player, symbol, picture, this, handler, -1, getTouchPriority() - 1, kPressScale);
    if (!button) CCLogError(kTag, "no button '%s' in symbol %d", picture, symbol);
    return button;
}

bool TutorialChoiceDialog::answer() {
    // The flag is set before the out scene starts, so a second tap during that scene neither
    // replays the sound nor restarts the animation.
    if (m_answered) return false;
    m_answered = true;
    PopupLayer::playSESelect();
    m_player->setEndCallbackOnce(this, callfuncN_selector(TutorialChoiceDialog::outEnded));
    m_player->setSceneForIndex(static_cast<unsigned int>(m_scenes.out));
    return true;
}

void TutorialChoiceDialog::outEnded(CCNode*) {
    // The owner reads the answer from the dialog, so it lives until the handler has run.
    retain();
    // Removal comes before the report, so the handler sees a dialog that no longer has a parent.
    removeFromParentAndCleanup(true);
    if (m_target && m_selector) (m_target->*m_selector)(this);
    release();
}
