/*
 * Builds the other menu's popups and answers their buttons. A static create makes a popup over its
 * owner, buildWaitScene gives it its buttons, and a button callback acts on the tag of the tapped
 * button, in most cases ending in animeOut. The logout leaves the running scene instead of playing
 * the out scene. The support mail popup stays open after sending, polls the platform for the
 * outcome and shows a note or a failure dialog as its own child. Owners, callback targets and
 * scenes are held as plain pointers, so they must outlive the popup that uses them.
 */
#include "OtherPopups.h"

#include "AppPlatform.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCTransitionFade.h"
#include "CTwTool.h"
#include "ConfigInfos.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FontManager.h"
#include "GameManager.h"
#include "Mail.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "OtherRules.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "TitleScene.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "CCValue.h"
#include "WebViewDialogLayer.h"

namespace {

constexpr float kTitleFade = 0.5f;
constexpr int kBalanceFont = 3, kRightAligned = 2;
// Child tag under which updateMailStatus adds the failure dialog and failedClosed finds it again;
// the two must agree.
constexpr int kTagFailedDialog = 3;
constexpr int kMailSent = 1;
// While this status is reported the poll goes on; a status that is neither this nor kMailSent
// counts as a failure.
constexpr int kMailPending = 0;

// Null until both the user info and its player info exist, so callers test the result before
// reading from it.
PlayerInfo* player() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

}  // namespace

// --- the gem balance --------------------------------------------------------------------------------------------

KakinDialogLayer* KakinDialogLayer::create(CCNode* owner) {
    // The new object starts with one reference. On success autorelease hands it to the pool, so
    // the caller must add it to a parent to keep it; on failure release destroys it at once and
    // the caller gets null. The other create functions here follow the same pattern.
    auto* p = new KakinDialogLayer();
    if (p->initPopup(owner, kAnimation, 0, 1, 2)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

void KakinDialogLayer::buildWaitScene() {
    addButton(kSymbolClose, kClosePicture, callfuncND_selector(KakinDialogLayer::onClose), kTagClose);
    PlayerInfo* p = player();
    FontManager* fonts = FontManager::sharedFontManager();
    // The paid and the free gems are drawn separately, not as a sum. Without a player both show 0
    // rather than leaving the symbols unset.
    fonts->setBMFontToFlash(getPlayer(), kSymbolPaid, std::to_string(p ? p->getGem() : 0), kBalanceFont, kRightAligned, 0);
    fonts->setBMFontToFlash(getPlayer(), kSymbolFree, std::to_string(p ? p->getFreeGem() : 0), kBalanceFont,
                            kRightAligned, 0);
}

void KakinDialogLayer::onClose(CCNode*, void* state) {
    // The callback also receives touch states that are not a completed tap; those must not close
    // the popup.
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    animeOut();
}

// --- the support choices -------------------------------------------------------------------------------------------

SupportConfirmDialogLayer* SupportConfirmDialogLayer::create(MainLayer* owner) {
    auto* p = new SupportConfirmDialogLayer();
    if (p->initPopup(owner, kAnimation, kSceneIn, kSceneWait, kSceneOut)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

// Keeps the callback for the inquiry button, which may fire more than once because that button
// does not close the popup. The target is not retained. A null target or selector makes the button
// do nothing.
void SupportConfirmDialogLayer::animeIn(CCObject* target, SEL_CallFunc inquiry) {
    m_target = target;
    m_inquiry = inquiry;
    OtherPopup::animeIn();
}

void SupportConfirmDialogLayer::buildWaitScene() {
    // One callback serves the four buttons, so the tag given here is what onButton uses to tell
    // them apart.
    const SEL_CallFuncND cb = callfuncND_selector(SupportConfirmDialogLayer::onButton);
    addButton(kSymbolClose, "png/button/btn_rgr_l001.png", cb, kTagClose);
    addButton(kSymbolFaq, "png/button/btn_rgr_l058.png", cb, kTagFaq);
    addButton(kSymbolHelp, "png/button/btn_rgr_l059.png", cb, kTagHelp);
    addButton(kSymbolInquiry, "png/button/btn_inquiry.png", cb, kTagInquiry);
}

void SupportConfirmDialogLayer::onButton(CCNode* node, void* state) {
    // Taps during the out scene are dropped, otherwise a second tap could start another screen
    // change or a second closing.
    if (!DialogFrame::isTap(state) || !node || isClosing()) return;
    // The owner is kept as a CCNode, so the cast recovers the MainLayer that knows the scene.
    // Without a scene the FAQ and help buttons merely close the popup.
    auto* owner = dynamic_cast<MainLayer*>(getOwner());
    MainScene* scene = owner ? owner->getMainScene() : nullptr;
    switch (node->getTag()) {
        case kTagFaq:
        case kTagHelp:
            PopupLayer::playSESelect();
            if (scene) {
                // The help screen starts at the entry the text names.
                scene->setArgs(CCString::create(node->getTag() == kTagFaq ? "2" : "3"));
                // The arguments are set first so that they are in place when the change of layer
                // is prepared.
                scene->prepareMainLayer(806, false);
            }
            animeOut();
            return;
        case kTagInquiry:
            if (m_target && m_inquiry) (m_target->*m_inquiry)();
            // The popup stays up after the inquiry, so its buttons have to go on answering.
            setButtonsEnabled(true);
            return;
        default:
            PopupLayer::playSECancel();
            animeOut();
            return;
    }
}

// --- the logout question ------------------------------------------------------------------------------------------

LogoutDialogLayer* LogoutDialogLayer::create(MainLayer* owner) {
    auto* p = new LogoutDialogLayer();
    if (p->initPopup(owner, kAnimation, kSceneIn, kSceneWait, kSceneOut)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

// Here the callback is the close handler, run at the end of the out scene, unlike the support
// choices, where it belongs to a button.
void LogoutDialogLayer::animeIn(CCObject* target, SEL_CallFunc closed) {
    addCloseHandler(target, closed);
    OtherPopup::animeIn();
}

void LogoutDialogLayer::buildWaitScene() {
    const SEL_CallFuncND cb = callfuncND_selector(LogoutDialogLayer::onButton);
    addButton(kSymbolConfirm, "png/button/btn_rgr_l004.png", cb, kTagConfirm);
    addButton(kSymbolClose, "png/button/btn_rgr_l005.png", cb, kTagClose);
}

void LogoutDialogLayer::onButton(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node || isClosing()) return;
    // A tag other than confirm counts as declining: the popup plays its out scene and the player
    // stays logged in.
    if (node->getTag() != kTagConfirm) {
        PopupLayer::playSECancel();
        animeOut();
        return;
    }
    PopupLayer::playSESelect();
    // The buttons stay disabled from here on, since the scene is about to be replaced; a second
    // tap must not log out twice.
    setButtonsEnabled(false);
    CTwTool* platform = CTwTool::Instance();
    platform->SetTallowinId(std::string());
    platform->CallTallowinLogout();
    // With a MainScene set, the scene makes the change itself. Otherwise the title scene replaces
    // the running one directly, with a fade of 0.5 seconds. animeOut is not called on either path,
    // so the close handler does not run.
    if (m_scene) {
        m_scene->prepareChangeScene(1);
        return;
    }
    if (CCScene* title = TitleScene::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kTitleFade, title));
}

// --- the support mail ---------------------------------------------------------------------------------------------

MailSuccessDialogLayer* MailSuccessDialogLayer::create(CCNode* owner) {
    auto* p = new MailSuccessDialogLayer();
    if (p->initPopup(owner, kAnimation, kSceneIn, kSceneWait, kSceneOut)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

void MailSuccessDialogLayer::buildWaitScene() {
    addButton(kSymbolClose, "png/button/btn_rgr_l002.png", callfuncND_selector(MailSuccessDialogLayer::onClose), 1);
}

void MailSuccessDialogLayer::onClose(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    animeOut();
}

SupportDialogLayer* SupportDialogLayer::create(MainLayer* owner) {
    auto* p = new SupportDialogLayer();
    if (p->init(owner)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

bool SupportDialogLayer::init(MainLayer* owner) {
    // Kept with its full type because the privacy button needs getMainScene, which the CCNode from
    // getOwner does not offer.
    m_mainOwner = owner;
    return initPopup(owner, kAnimation, 0, 1, 2);
}

void SupportDialogLayer::buildWaitScene() {
    const SEL_CallFuncND cb = callfuncND_selector(SupportDialogLayer::onButton);
    addButton(kSymbolPrivacy, "png/button/btn_privacy.png", cb, kTagPrivacy);
    addButton(kSymbolClose, "png/button/btn_rgr_l054.png", cb, kTagClose);
    addButton(kSymbolMail, "png/button/btn_rgr_l055.png", cb, kTagMail);
}

// Ends the polling as soon as the out scene starts, so that no note or dialog is added to a popup
// that is about to remove itself.
void SupportDialogLayer::closing() { unschedule(schedule_selector(SupportDialogLayer::updateMailStatus)); }

void SupportDialogLayer::onButton(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node || isClosing()) return;
    GameManager* hub = GameManager::sharedGameManager();
    ConfigInfos* config = hub->getConfigs();
    switch (node->getTag()) {
        case kTagMail: {
            PopupLayer::playSESelect();
            Mail* mail = Mail::create();
            // Missing configuration, user or player data does not stop the mail; the address is
            // then empty, or the user fields are left unset.
            mail->setAddress(config ? config->getConfigString(ConfigInfos::SUPPORT_MAIL_ADDRESS) : std::string());
            mail->setTitle(kMailTitle);
            mail->setBody(MessageDialog::getMessageByType(kDialogMailBody));
            mail->setAppVersion(GameManager::getAppVersionCode());
            if (UserInfo* user = hub->getUserInfo()) mail->setUserId(user->getPlayerId());
            if (PlayerInfo* p = player()) mail->setUserName(p->getName());
            AppPlatform::sendMail(mail);
            // The result is not taken from sendMail but polled: without an interval,
            // updateMailStatus runs every frame until it sees a final status or the popup closes.
            schedule(schedule_selector(SupportDialogLayer::updateMailStatus));
            setButtonsEnabled(true);
            return;
        }
        case kTagPrivacy: {
            PopupLayer::playSESelect();
            const std::string url = config ? config->getConfigString(ConfigInfos::PRIVACY_POLICY_URL) : std::string();
            MainScene* scene = m_mainOwner ? m_mainOwner->getMainScene() : nullptr;
            // Only an http or https address is opened. If the scene or such an address is lacking,
            // the tap has no effect beyond its sound.
            if (scene && other::isWebAddress(url))
                if (WebViewDialogLayer* page = WebViewDialogLayer::create()) {
                    // The page joins the scene, not this popup, so it is not a child that goes
                    // when the popup is removed.
                    scene->addDialog(page);
                    page->animeIn(url, true);
                }
            setButtonsEnabled(true);
            return;
        }
        default:
            PopupLayer::playSECancel();
            animeOut();
            return;
    }
}

// Runs once per frame while a mail is under way. With the statuses 0, 0, 1, the first two calls
// return early and the third stops the polling and shows the success note.
void SupportDialogLayer::updateMailStatus(float) {
    const int status = AppPlatform::getMailStatus();
    if (status == kMailPending) return;
    // Stopped before anything is shown; otherwise every further frame would add another note or
    // dialog.
    unschedule(schedule_selector(SupportDialogLayer::updateMailStatus));
    if (status == kMailSent) {
        if (MailSuccessDialogLayer* note = MailSuccessDialogLayer::create(this)) {
            addChild(note, 1, 1);
            note->animeIn();
        }
        return;
    }
    // Reached for every status other than pending and sent.
    if (DialogLayer* dialog = DialogLayer::create(this)) {
        addChild(dialog, 1, kTagFailedDialog);
        dialog->animeIn(kDialogMailFailed, this, callfuncND_selector(SupportDialogLayer::failedClosed), nullptr);
    }
}

void SupportDialogLayer::failedClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // The cast yields null if no dialog is there under that tag, and then nothing is removed.
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagFailedDialog))) {
        // Removed after this callback: it runs from the dialog's own button.
        dialog->retain();
        // The extra reference is dropped when the autorelease pool is next emptied, which keeps
        // the dialog alive while its button's callback unwinds.
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
}

// --- the plain dialog -----------------------------------------------------------------------------------------------

OtherDialogLayer* OtherDialogLayer::create(CCNode* parent) {
    // Unlike the popups above, this one is set up by the base dialog's init; the class itself only
    // supplies the animation's scene and symbol indices.
    auto* d = new OtherDialogLayer();
    if (d->init(parent)) {
        d->autorelease();
        return d;
    }
    d->release();
    return nullptr;
}
