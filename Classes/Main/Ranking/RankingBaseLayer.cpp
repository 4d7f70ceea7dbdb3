/*
 * Takes a ranking screen through its in, wait and out scenes, with its touch buttons in one group
 * that is rebuilt at each scene change. onEnter sends the first request, or marks the screen
 * loaded without an event; update waits for that flag and starts the in scene, whose end callback
 * moves on to the wait scene and turns the buttons on. A derived screen that overrides
 * sendFirstRequest must call setLoaded in the end, even after a failure, or it never comes in.
 * While a dialog holds the main scene's slot, leaving is refused.
 */
#include "RankingBaseLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "RankingInfos.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "RankingBaseLayer";
constexpr float kPressScale = 1.05f;
}  // namespace

bool RankingBaseLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    m_buttons = CCArray::create();
    addChild(player, 0, kTagPlayer);
    // The running event, unless the screen names another.
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    m_event = events ? events->getAvailableRankingInfo() : nullptr;
    return true;
}

void RankingBaseLayer::onEnter() {
    MainLayer::onEnter();
    // A node can enter more than once; the flag keeps the first request from being sent again.
    if (m_entered) return;
    m_entered = true;
    if (m_event)
        sendFirstRequest(m_event);
    else
        setLoaded();
}

CCFlashPlayer* RankingBaseLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void RankingBaseLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

void RankingBaseLayer::animeIn() {
    setButtonsEnabled(false);
    scheduleUpdate();
}

void RankingBaseLayer::update(float) {
    if (!m_loaded || m_started) return;
    // The update stays scheduled: screens watch their parts in it.
    m_started = true;
    // Registered before the scene starts, and for one run only, so the wait and out scenes do not
    // report here.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(RankingBaseLayer::endAnimeIn));
    showScene(m_sceneIn);
}

void RankingBaseLayer::endAnimeIn(CCNode*) {
    // The wait scene creates the buttons, so enabling them has to come after it.
    showScene(sceneWait());
    setButtonsEnabled(true);
}

void RankingBaseLayer::animeOut() {
    setButtonsEnabled(false);
    showScene(m_sceneIn + 2);
}

void RankingBaseLayer::endAnimeOut(CCNode*) {}

// With m_sceneIn 3 the scenes are 3 (in), 4 (wait) and 5 (out). The old buttons are detached
// before the group is emptied, because the group is what this class finds them by.
void RankingBaseLayer::showScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    for (CCObject* o : *m_buttons)
        if (auto* node = dynamic_cast<CCNode*>(o)) node->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    fillScene(player, scene);
    if (scene != sceneWait()) {
        // Outside the wait scene the return symbol just shows the picture, with no touch sprite
        // behind it.
        FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        return;
    }
    addButton(kSymbolReturn, kReturnPicture, callfuncND_selector(RankingBaseLayer::onReturn), kTagReturn, 3);
    fillWaitScene(player);
}

TouchSprite* RankingBaseLayer::addButton(int symbol, const std::string& picture, SEL_CallFuncND callback, int tag,
                                         int priority) {
    TouchSprite* button = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        getPlayer(), symbol, picture, this, callback, tag, getPartsTouchPriority(priority), kPressScale);
    if (button) m_buttons->addObject(button);
    return button;
}

// True only for a completed tap. The released state locks the group and still returns false; the
// tap unlocks it again, so a caller that starts a request must lock it afresh. Other states change
// nothing.
bool RankingBaseLayer::tapped(void* state) {
    if (state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased) {
        setButtonsEnabled(false);
        return false;
    }
    if (!DialogFrame::isTap(state)) return false;
    setButtonsEnabled(true);
    return true;
}

void RankingBaseLayer::onReturn(CCNode*, void* state) {
    if (tapped(state)) onClickKeyBackCallBack();
}

// Shared by the return button and the back key; ignored while a dialog is open.
void RankingBaseLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    if (!scene || scene->getDialog()) return;
    PopupLayer::playSECancel();
    scene->prepareMainLayer(m_returnScreen);
}

bool RankingBaseLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return !scene || !scene->getDialog();
}

// --- dialogs ---------------------------------------------------------------------------------------------------------

void RankingBaseLayer::showError(ServerObject* reply) {
    MainScene* scene = getMainScene();
    DialogLayer* dialog = scene ? DialogLayer::create(scene) : nullptr;
    if (!dialog) return;
    dialog->setTouchPriority(kDialogPriority);
    scene->addDialog(dialog);
    dialog->animeIn(reply, scene, this, callfuncND_selector(RankingBaseLayer::onDialogOk),
                    callfuncND_selector(RankingBaseLayer::onDialogOk));
}

void RankingBaseLayer::showDialog(int type) {
    MainScene* scene = getMainScene();
    DialogLayer* dialog = scene ? DialogLayer::create(scene) : nullptr;
    if (!dialog) return;
    dialog->setTouchPriority(kDialogPriority);
    scene->addDialog(dialog);
    dialog->animeIn(type, this, callfuncND_selector(RankingBaseLayer::onDialogOk), nullptr);
}

void RankingBaseLayer::onDialogOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    MainScene* scene = getMainScene();
    auto* dialog = scene ? dynamic_cast<DialogLayer*>(scene->getDialog()) : nullptr;
    if (!dialog) return;
    PopupLayer::playSECancel();
    // The dialog keeps its slot until it has played out; dialogClosed then frees it, so the back
    // key stays blocked in between.
    dialog->addCloseHandler(this, callfunc_selector(RankingBaseLayer::dialogClosed));
    dialog->animeOut();
}

void RankingBaseLayer::dialogClosed() {
    if (MainScene* scene = getMainScene()) scene->removeDialog();
}
