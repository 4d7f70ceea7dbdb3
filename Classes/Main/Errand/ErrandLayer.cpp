/*
 * Gives the errand screens their shared animation, the way back to the hub and a single message
 * dialog under a fixed tag. Closing a dialog takes two steps: a tap starts its closing animation
 * with a handler attached, and the handler then removes it and unlocks the buttons. A screen that
 * wants to do more afterwards passes its own handler, which has to call dialogClosed() itself.
 */
#include "ErrandLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "ErrandUtils.h"
#include "MainScene.h"
#include "ServerObject.h"

// --- the errand screen -----------------------------------------------------------------------------------------

CCFlashPlayer* ErrandLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

bool ErrandLayer::addPlayer(const char* logTag) {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(logTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

void ErrandLayer::backToHub() {
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kHubScreen);
}

// --- buttons and dialogs ---------------------------------------------------------------------------------------

void ErrandDialogLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

void ErrandDialogLayer::animeIn() {
    setButtonsEnabled(false);
    // The end callback is set before the scene starts, so that endAnimeIn() follows the opening
    // scene.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(ErrandDialogLayer::endAnimeIn));
    changeSceneIndex(m_sceneIn);
}

bool ErrandDialogLayer::openDialog(int type, const std::vector<std::string>& args, SEL_CallFuncND ok,
                                   SEL_CallFuncND close) {
    // An open dialog is removed at once, without its closing animation, since lookups by tag
    // expect a single one.
    if (hasDialog()) removeChildByTag(m_dialogTag, true);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        // Callers may have locked the buttons already, so without a dialog they must be released
        // here.
        if (!m_leaving) setButtonsEnabled(true);
        return false;
    }
    setButtonsEnabled(false);
    addChild(dialog, m_dialogTag, m_dialogTag);
    if (args.empty())
        dialog->animeIn(type, this, ok, close);
    else
        dialog->animeIn(type, args, this, ok, close);
    return true;
}

void ErrandDialogLayer::openReplyDialog(CCObject* reply, SEL_CallFuncND retry) {
    // Ends the lock set when the request was sent.
    setButtonsEnabled(true);
    ErrandUtils::openReplyDialog(this, m_dialogTag, dynamic_cast<ServerObject*>(reply), getMainScene(), this, retry,
                                 callfuncND_selector(ErrandDialogLayer::onDialogClose));
}

// Ignores every touch state but a tap. The accept flag only picks the sound; what happens next
// depends on the handler.
void ErrandDialogLayer::closeDialogOnTap(void* state, bool accept, SEL_CallFunc after) {
    if (!DialogFrame::isTap(state)) return;
    if (accept)
        PopupLayer::playSESelect();
    else
        PopupLayer::playSECancel();
    closeDialogThen(after);
}

void ErrandDialogLayer::closeDialogThen(SEL_CallFunc after) {
    auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(m_dialogTag));
    if (!dialog) return;
    dialog->addCloseHandler(this, after);
    dialog->animeOut();
}

bool ErrandDialogLayer::closeOpenDialog() {
    if (!hasDialog()) return false;
    closeDialogThen(callfunc_selector(ErrandDialogLayer::dialogClosed));
    // Tells the back key that it has been used up by the dialog.
    return true;
}

void ErrandDialogLayer::dialogLeaves() {
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(m_dialogTag))) dialog->animeOut();
}

void ErrandDialogLayer::dialogClosed() {
    if (CCNode* dialog = getChildByTag(m_dialogTag)) {
        // Keeps the dialog alive past its removal, as this can run from within its own close
        // handler.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
    if (!m_leaving) setButtonsEnabled(true);
}

void ErrandDialogLayer::onDialogClose(CCNode*, void* state) {
    closeDialogOnTap(state, false, callfunc_selector(ErrandDialogLayer::dialogClosed));
}
