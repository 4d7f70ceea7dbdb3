/*
 * Carries a pull screen on when the server sends no result. Both cases run alike: a dialog is
 * added under the shared tag, a tap starts its closing animation, and its close handler removes
 * it. A refusal then ends in leaveAfterRefusal(), a missing reply in sendRequest().
 */
#include "SummonPullLayer.h"

#include "CCActionInstant.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FriendDialogLayer.h"
#include "MainScene.h"
#include "SoundManager.h"

namespace {

constexpr int kCancelSound = 8;

}  // namespace

void SummonPullLayer::setCommonParts(bool visible, bool enabled) {
    MainScene* scene = getMainScene();
    if (!scene) return;
    scene->setCommonPartsVisible(visible);
    scene->setHeaderEnabled(enabled);
    scene->setFooterEnabled(enabled, false);
}

void SummonPullLayer::removeDialog() {
    // The removal runs as an action of this layer rather than at once, because this can be reached
    // from the dialog's own close handler, where deleting the dialog would destroy it in the
    // middle of its call.
    if (CCNode* dialog = getChildByTag(m_dialogTag))
        runAction(CCCallFunc::create(dialog, callfunc_selector(CCNode::removeFromParent)));
}

void SummonPullLayer::showRefusal(ServerObject* reply) {
    FriendDialogLayer* dialog = FriendDialogLayer::create(this);
    // Without a dialog no close handler would ever come, so the follow-up runs directly.
    if (!dialog) {
        afterRefusal();
        return;
    }
    addChild(dialog, m_dialogZ, m_dialogTag);
    dialog->animeIn(reply, getMainScene(), this, callfuncND_selector(SummonPullLayer::onRefusalClosed), nullptr);
}

void SummonPullLayer::onRefusalClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (auto* dialog = dynamic_cast<FriendDialogLayer*>(getChildByTag(m_dialogTag))) {
        dialog->addCloseHandler(this, callfunc_selector(SummonPullLayer::afterRefusal));
        dialog->animeOut();
        return;
    }
    afterRefusal();
}

void SummonPullLayer::afterRefusal() {
    removeDialog();
    setCommonParts(true, true);
    leaveAfterRefusal();
}

void SummonPullLayer::showNoReply() {
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) return;
    addChild(dialog, m_dialogZ, m_dialogTag);
    dialog->animeIn(nullptr, getMainScene(), this, callfuncND_selector(SummonPullLayer::onNoReplyOk), nullptr);
}

void SummonPullLayer::onNoReplyOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    // Touches are turned off while the dialog closes; afterNoReply() turns them on again on both
    // ways out, with or without a dialog.
    if (MainScene* scene = getMainScene()) scene->setAllTouchEnabled(false);
    SoundManager::GetInstance()->PlaySE(kCancelSound);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(m_dialogTag))) {
        dialog->addCloseHandler(this, callfunc_selector(SummonPullLayer::afterNoReply));
        dialog->animeOut();
        return;
    }
    afterNoReply();
}

void SummonPullLayer::afterNoReply() {
    if (MainScene* scene = getMainScene()) scene->setAllTouchEnabled(true);
    removeDialog();
    // The pull that got no answer is asked again as it was: under its campaign, if it had one.
    sendRequest();
}
