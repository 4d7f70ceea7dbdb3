/*
 * Starts the data request on entering and, with each frame, measures how long it has been running.
 * The reply ends that measuring, removes the loading popup if this screen had put one up, and then
 * either moves on to the home screen or opens the error dialog. Closing that dialog leads back to
 * the request and to animeIn(), so each attempt goes through the same steps.
 */
#include "ReloadLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterSelectLayer.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "MainFrameRules.h"
#include "MainScene.h"
#include "ServerObject.h"
#include "SoundManager.h"

namespace {
constexpr const char* kTag = "ReloadLayer";

// A reply that reports unchanged data or nothing new counts as a success too; a null one, which is
// also what an object of another class becomes after the cast, is a failure.
bool accepted(const ServerObject* reply) {
    if (!reply) return false;
    const int status = reply->getStatus();
    return status == ServerObject::kStatusCodeSuccess || status == ServerObject::kStatusCodeUnchanged ||
           status == ServerObject::kStatusCodeNothingNew;
}
}  // namespace

ReloadLayer* ReloadLayer::create(MainScene* scene) {
    auto* screen = new ReloadLayer();
    if (screen->init(scene)) {
        screen->autorelease();
        return screen;
    }
    screen->release();
    return nullptr;
}

void ReloadLayer::setAllTouchEnabled(CCArray* touchSprites, bool enabled) {
    MainLayer::setAllTouchEnabled(touchSprites, enabled, false);
    if (MainScene* scene = getMainScene()) scene->setHeaderEnabled(enabled);
}

void ReloadLayer::onEnter() {
    MainLayer::onEnter();
    requestPlayerData();
}

void ReloadLayer::requestPlayerData() {
    m_requestTime = GameManager::sharedGameManager()->getCurrentTime();
    AmfLoader::sharedAmfLoader()->requestAllUserData(this, callfuncO_selector(ReloadLayer::endRequestPlayerData));
}

void ReloadLayer::animeIn() {
    setAllTouchEnabled(nullptr, false);
    scheduleUpdate();
}

void ReloadLayer::update(float) {
    // The time comes from the game's clock and not from summed frame times. At 0.9 seconds nothing
    // happens yet; at exactly 1.0 the popup opens.
    if (GameManager::sharedGameManager()->getCurrentTime() - m_requestTime < kLoadingDelaySeconds) return;
    unscheduleUpdate();
    // Set even when the popup then cannot be created. animeOut() copes with that, since
    // changeSceneIndex() does nothing when the dialog slot holds no player.
    m_loadingShown = true;
    MainScene* scene = getMainScene();
    CCFlashPlayer* loading = CCFlashPlayer::create(kLoadingAnimation);
    if (!scene || !loading) {
        CCLogError(kTag, "no \"%s\" animation to show while the data loads", kLoadingAnimation);
        return;
    }
    scene->addDialog(loading);
    m_loading = loading;
    loading->setEndCallbackOnce(this, callfuncN_selector(ReloadLayer::endAnimeIn));
    changeSceneIndex(kSceneLoadingIn);
}

void ReloadLayer::endAnimeIn(CCNode*) { changeSceneIndex(kSceneLoadingWait); }

void ReloadLayer::changeSceneIndex(PopupAnimeTypes scene) {
    MainScene* main = getMainScene();
    if (auto* loading = main ? dynamic_cast<CCFlashPlayer*>(main->getDialog()) : nullptr)
        loading->setSceneForIndex(scene);
}

void ReloadLayer::endRequestPlayerData(CCObject* reply) {
    unscheduleUpdate();
    MainScene* scene = getMainScene();
    // The slot may by now hold somebody else's dialog, so it is emptied only when it still holds
    // this very popup. The kept reference makes the pointer comparison reliable.
    if (scene && m_loading && scene->getDialog() == m_loading.get()) scene->removeDialog();
    m_loading.reset();
    auto* result = dynamic_cast<ServerObject*>(reply);
    if (accepted(result)) {
        if (scene) scene->prepareMainLayer(mainframe::kHomeScreen, false);
        CharacterSelectLayer::fullResetScrollPosition();
        return;
    }
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        CCLogError(kTag, "the reload failed (status %d) and no error dialog can be shown",
                   result ? static_cast<int>(result->getStatus()) : -1);
        return;
    }
    removeChildByTag(kTagDialog, true);
    addChild(dialog, kZDialog, kTagDialog);
    dialog->animeIn(result, scene, this, callfuncND_selector(ReloadLayer::onNullDialogCallBack), nullptr);
}

void ReloadLayer::onNullDialogCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kCloseSound, false, false);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        // The dialog is removed by the close handler and not here, so that its closing animation
        // can play out first.
        dialog->addCloseHandler(this, callfunc_selector(ReloadLayer::onCloseDialogCallBack));
        dialog->animeOut();
    }
}

void ReloadLayer::onCloseDialogCallBack() {
    removeChildByTag(kTagDialog, true);
    // This also renews the request time, so the popup's one second delay starts afresh for the new
    // attempt.
    requestPlayerData();
    animeIn();
}

void ReloadLayer::animeOut() {
    if (m_loadingShown) changeSceneIndex(kSceneLoadingOut);
}

void ReloadLayer::endAnimeOut(CCNode*) { setAllTouchEnabled(nullptr, true); }
