/*
 * Shows a one-button notice and, once it has closed, runs a chain of server calls in which each
 * reply handler starts the next: closed, onServerStatus, onLogin, onAllUserData. The dialog is
 * itself the target of these replies. A failed step hands the title scene to leaveFor, the last
 * good one a new main scene, and there the dialog removes itself.
 */
#include "DateChangedDialogLayer.h"

#include "AmfLoader.h"
#include "AppBilling.h"
#include "CCDirector.h"
#include "CCScene.h"
#include "CCTransitionFade.h"
#include "CharacterSelectLayer.h"
#include "GameManager.h"
#include "MainScene.h"
#include "SoundManager.h"
#include "TitleScene.h"
#include "UserInfo.h"

namespace {

constexpr int kConfirmSound = 7;
constexpr float kMainSceneFadeSeconds = 1.0f;

// A null reply, or one that is no ServerObject, counts as kStatusCodeNoReplyYet, which
// onAllUserData treats as a failure.
ServerObject::StatusCodes statusOf(CCObject* reply) {
    auto* object = dynamic_cast<ServerObject*>(reply);
    return object ? object->getStatus() : ServerObject::kStatusCodeNoReplyYet;
}

std::string playerId() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerId() : std::string();
}

}  // namespace

// No parent is given, so the fixed priority is used instead of one derived from an opening layer;
// the OK button then gets −130.
DateChangedDialogLayer* DateChangedDialogLayer::create() {
    auto* dialog = new DateChangedDialogLayer();
    if (dialog->initMessageDialog(nullptr, kTouchPriority, false)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

void DateChangedDialogLayer::animeIn() {
    // The null last callback selects the layout with the single centre button.
    MessageDialog::animeIn(kDialogDateChanged, this, callfuncND_selector(DateChangedDialogLayer::onOk), nullptr);
}

void DateChangedDialogLayer::onOk(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kConfirmSound, false, false);
    animeOut();
}

// Runs when the out scene has played. The day change is marked as handled before the first request
// goes out, so these values stay set even if a later call fails.
void DateChangedDialogLayer::closed() {
    finishClosing();
    GameManager* hub = GameManager::sharedGameManager();
    hub->setIsInitFinished(false);
    hub->setLastLoginTime(hub->getCurrentTime());
    hub->setIsDateChanged(false);
    AppBilling::getInstance()->progressShow();
    AmfLoader::sharedAmfLoader()->requestServerStatus(
        this, callfuncO_selector(DateChangedDialogLayer::onServerStatus), playerId());
}

void DateChangedDialogLayer::onServerStatus(CCObject* reply) {
    auto* status = dynamic_cast<ServerObject*>(reply);
    // A server version equal to the app's passes; a higher one, a failed status or a reply of
    // another type ends the chain.
    if (!status || status->getStatus() != ServerObject::kStatusCodeSuccess ||
        status->getserver_version() > GameManager::sharedGameManager()->getAppVersion()) {
        leaveFor(TitleScene::scene(), 0);
        return;
    }
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    AmfLoader::sharedAmfLoader()->requestExistingUserLogin(this, callfuncO_selector(DateChangedDialogLayer::onLogin),
                                                           playerId(), user ? user->getPassword() : std::string());
}

void DateChangedDialogLayer::onLogin(CCObject* reply) {
    auto* login = dynamic_cast<UserInfo*>(reply);
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    if (!login || login->getStatus() != ServerObject::kStatusCodeSuccess || !user) {
        leaveFor(TitleScene::scene(), 0);
        return;
    }
    user->setSession(login->getSession());
    AmfLoader::sharedAmfLoader()->requestAllUserData(this, callfuncO_selector(DateChangedDialogLayer::onAllUserData));
}

void DateChangedDialogLayer::onAllUserData(CCObject* reply) {
    const ServerObject::StatusCodes status = statusOf(reply);
    // Unchanged and nothing-new replies are successes here: the data already held can be used.
    if (status != ServerObject::kStatusCodeSuccess && status != ServerObject::kStatusCodeUnchanged &&
        status != ServerObject::kStatusCodeNothingNew) {
        leaveFor(TitleScene::scene(), 0);
        return;
    }
    GameManager::sharedGameManager()->setPrevLayer(MainScene::kLayerNone);
    leaveFor(MainScene::scene(), kMainSceneFadeSeconds);
    CharacterSelectLayer::fullResetScrollPosition();
}

// With a null scene the current one keeps running, but the progress dialog is still hidden and the
// dialog still removed. A fade of 0 replaces the scene directly.
void DateChangedDialogLayer::leaveFor(CCScene* next, float fadeSeconds) {
    AppBilling::getInstance()->progressHide();
    if (next)
        CCDirector::sharedDirector()->replaceScene(fadeSeconds > 0 ? CCTransitionFade::create(fadeSeconds, next) : next);
    removeFromParentAndCleanup(true);
}
