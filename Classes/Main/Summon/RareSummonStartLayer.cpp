/*
 * Shows the start screen of a gem pull and decides where the player goes from it. animeIn leads to
 * endAnimeIn, which sets the wait scene and creates the buttons; start opens the confirmation as a
 * child, and its OK comes back through goSummon. Leaving goes through prepareMainLayer on the main
 * scene, while animeOut plays the out scene that m_isStart selects. An open confirmation, an open
 * dialog of the main scene or m_leaving blocks the buttons, so one action runs at a time.
 */
#include "RareSummonStartLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "RareSummonConfirmDialog.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SummonCustomWebviewDialog.h"
#include "SummonRules.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"

namespace {

constexpr const char* kTag = "RareSummonStartLayer";
constexpr float kPressScale = 1.05f;
constexpr int kCancelSound = 8;
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }

}  // namespace

bool RareSummonStartLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* RareSummonStartLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
RareSummonConfirmDialog* RareSummonStartLayer::getConfirm() {
    return dynamic_cast<RareSummonConfirmDialog*>(getChildByTag(kTagConfirm));
}

bool RareSummonStartLayer::inLesson() const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    // The ten pull has no lesson, so the same tutorial step leaves that screen in its ordinary
    // form.
    return !m_kind.ten && settings && settings->getTutorialStep() == kLessonStep;
}

bool RareSummonStartLayer::dialogOpen() {
    MainScene* scene = getMainScene();
    return scene && scene->getDialog();
}

void RareSummonStartLayer::onEnter() {
    MainLayer::onEnter();
    // In the lesson the footer would offer a way off this screen.
    if (MainScene* scene = getMainScene(); scene && inLesson()) scene->setFooterEnabled(false, false);
}

void RareSummonStartLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(RareSummonStartLayer::endAnimeIn));
    player->setSceneForIndex(static_cast<unsigned int>(m_kind.sceneIn));
}

void RareSummonStartLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The wait scene comes first, since the return and start buttons are attached to symbols of
    // the animation.
    player->setSceneForIndex(static_cast<unsigned int>(m_kind.sceneWait));
    FlashManager* flash = FlashManager::sharedFlashManager();
    m_returnButton = flash->addTouchSpriteToFlashSprite(player, kSymbolReturn, kReturnPicture, this,
                                                        callfuncND_selector(RareSummonStartLayer::onReturnButton), -1,
                                                        kReturnPriority, kPressScale);
    m_startButton = flash->addTouchSpriteToFlashSprite(player, m_kind.symbolStart, kStartPicture, this,
                                                       callfuncND_selector(RareSummonStartLayer::onStartButton), -1,
                                                       getTouchPriority() - 1, kPressScale);
    TouchSprite* contents = TouchSprite::create(kContentsPicture, this,
                                                callfuncND_selector(RareSummonStartLayer::onContentsButton),
                                                kTagContents, kPressScale);
    if (contents) {
        contents->setPosition(CCPoint(kContentsX, kContentsY));
        contents->setTouchPriority(getTouchPriority() - 1);
        contents->setMultiPush(true);
        addChild(contents, kZContents, kTagContents);
    }
    // A missing button is only logged; the others still work, and the pointers are checked before
    // use below.
    if (!m_returnButton || !m_startButton || !contents) CCLogError(kTag, "the start screen's buttons could not be made");
    if (inLesson()) {
        // Only the start button stays active, so the lesson can go no other way.
        if (m_returnButton) m_returnButton->setTouchDisable();
        if (contents) contents->setTouchDisable();
        if (TutorialPopup* popup = TutorialPopup::create()) {
            addChild(popup, kZTutorial, kTagTutorial);
            popup->show("Rgacha1-4", false, false);
        }
    }
}

void RareSummonStartLayer::animeOut() {
    // Set first, so that taps, the back key and a date change are refused while the out scene
    // plays.
    m_leaving = true;
    // The contents button is a child of this layer and not of the animation, so it would stay
    // visible over the out scene.
    removeChildIfAny(this, kTagContents);
    // The animation owns these two sprites; the pointers are dropped before its scene changes.
    m_returnButton = nullptr;
    m_startButton = nullptr;
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(RareSummonStartLayer::endAnimeOut));
    // The single pull plays scene 6 on the way to the pull and 7 on the way back.
    player->setSceneForIndex(static_cast<unsigned int>(m_isStart ? m_kind.sceneOutStart : m_kind.sceneOutReturn));
}

void RareSummonStartLayer::endAnimeOut(CCNode*) {}

void RareSummonStartLayer::onReturnButton(CCNode*, void* state) {
    if (!isTap(state) || dialogOpen() || getConfirm() || m_leaving) return;
    goBack();
}

void RareSummonStartLayer::goBack() {
    SoundManager::GetInstance()->PlaySE(kCancelSound);
    // Written before the next layer is prepared, because animeOut reads it to choose the out
    // scene.
    m_isStart = false;
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(summon::kScreenTop);
}

void RareSummonStartLayer::onStartButton(CCNode*, void* state) {
    if (!isTap(state) || dialogOpen() || getConfirm() || m_leaving) return;
    PopupLayer::playSESelect();
    // The confirmation brings its own lesson popup, so this screen's goes first.
    removeChildIfAny(this, kTagTutorial);
    RareSummonConfirmDialog* confirm = createConfirm();
    if (!confirm) {
        CCLogError(kTag, "the confirmation could not be made");
        return;
    }
    // It has to be a direct child under this tag: getConfirm finds it by the tag, and the dialog
    // reaches goSummon through its parent.
    addChild(confirm, kZConfirm, kTagConfirm);
    confirm->animeIn();
}

void RareSummonStartLayer::onContentsButton(CCNode*, void* state) {
    if (!isTap(state) || getConfirm() || dialogOpen() || m_leaving) return;
    PopupLayer::playSESelect();
    MainScene* scene = getMainScene();
    SummonCustomWebviewDialog* dialog = scene ? SummonCustomWebviewDialog::create(scene) : nullptr;
    if (!dialog) return;
    // The main scene holds the dialog from here on, and dialogOpen reports it until it is removed.
    scene->addDialog(dialog);
    dialog->requestContent(SummonCustomWebviewDialog::kPageGemStart, "");
}

// Without a main scene nothing changes and the screen stays usable.
void RareSummonStartLayer::goSummon() {
    MainScene* scene = getMainScene();
    if (!scene) return;
    scene->setCommonPartsVisible(false);
    m_isStart = true;
    scene->prepareMainLayer(m_kind.effectScreen);
}

// Closes the topmost thing first: the confirmation, then a dialog of the main scene, and only then
// the screen itself. In the lesson the key does nothing.
void RareSummonStartLayer::onClickKeyBackCallBack() {
    if (m_leaving || inLesson()) return;
    if (RareSummonConfirmDialog* confirm = getConfirm()) {
        PopupLayer::playSECancel();
        // animeOut returns at once when a button has already answered, but this line still counts:
        // back during the out scene after OK turns the answer into a cancel, and no pull starts.
        confirm->setIsOK(false);
        confirm->animeOut();
        return;
    }
    if (MainScene* scene = getMainScene(); scene && scene->getDialog()) {
        SoundManager::GetInstance()->PlaySE(kCancelSound);
        scene->removeDialog();
        return;
    }
    goBack();
}

// A date change is let through only while the screen is idle, not in the middle of a question, a
// dialog or the way out.
bool RareSummonStartLayer::canDateChanged() { return !getConfirm() && !dialogOpen() && !m_leaving; }
