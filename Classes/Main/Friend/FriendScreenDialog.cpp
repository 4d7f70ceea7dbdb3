/*
 * Runs one dialog at a time for its owner and calls back a member of the owner once that dialog
 * has gone. The open functions go through make(), which stores the follow-up members and turns the
 * owner's keypad off. A tap then reaches onOk, onCancel or onReload; closeWith() records the
 * answer and starts the closing, and closed() removes the dialog, turns the keypad on and runs the
 * follow-up.
 */
#include "FriendScreenDialog.h"

#include "CCLayer.h"
#include "DialogLayer.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "ServerObject.h"

FriendScreenDialog* FriendScreenDialog::create(CCLayer* owner, int tag, int zOrder) {
    auto* slot = new FriendScreenDialog();
    slot->m_owner = owner;
    slot->m_tag = tag;
    slot->m_zOrder = zOrder;
    slot->autorelease();
    return slot;
}

// Looks the dialog up by tag on every call instead of keeping a pointer, so a dialog already
// removed from the owner simply reads as not open.
DialogLayer* FriendScreenDialog::get() const {
    return m_owner ? dynamic_cast<DialogLayer*>(m_owner->getChildByTag(m_tag)) : nullptr;
}

DialogLayer* FriendScreenDialog::make(SEL_CallFunc afterOk, SEL_CallFunc afterCancel) {
    if (!m_owner) return nullptr;
    if (DialogLayer* old = get()) old->removeFromParentAndCleanup(true);
    DialogLayer* dialog = DialogLayer::create(m_owner);
    if (!dialog) return nullptr;
    m_after = afterOk;
    m_afterCancel = afterCancel;
    m_ok = false;
    m_reload = false;
    m_owner->setKeypadEnabled(false);
    m_owner->addChild(dialog, m_zOrder, m_tag);
    return dialog;
}

void FriendScreenDialog::open(int type, const std::vector<std::string>& args, SEL_CallFunc afterOk, bool confirm,
                              SEL_CallFunc afterCancel) {
    DialogLayer* dialog = make(afterOk, afterCancel);
    if (!dialog) return;
    const SEL_CallFuncND no = confirm ? callfuncND_selector(FriendScreenDialog::onCancel) : nullptr;
    if (args.empty())
        dialog->animeIn(type, this, callfuncND_selector(FriendScreenDialog::onOk), no);
    else
        dialog->animeIn(type, args, this, callfuncND_selector(FriendScreenDialog::onOk), no);
}

void FriendScreenDialog::openSendConfirm(FriendInfo* player, SEL_CallFunc afterOk, SEL_CallFunc afterCancel) {
    if (DialogLayer* dialog = make(afterOk, afterCancel))
        dialog->animeInSendConfirm(player, this, callfuncND_selector(FriendScreenDialog::onOk),
                                   callfuncND_selector(FriendScreenDialog::onCancel));
}

// Without reload both callbacks given to the dialog are onOk, so either one ends in afterOk. With
// reload the second is onReload, which also runs afterOk and then opens the reload screen.
void FriendScreenDialog::openError(ServerObject* reply, MainScene* scene, SEL_CallFunc afterOk, bool reload) {
    m_scene = scene;
    if (DialogLayer* dialog = make(afterOk, nullptr))
        dialog->animeIn(reply, scene, this, callfuncND_selector(FriendScreenDialog::onOk),
                        reload ? callfuncND_selector(FriendScreenDialog::onReload)
                               : callfuncND_selector(FriendScreenDialog::onOk));
}

void FriendScreenDialog::onOk(CCNode*, void* state) {
    if (DialogFrame::isTap(state)) closeWith(true, false);
}

void FriendScreenDialog::onCancel(CCNode*, void* state) {
    if (DialogFrame::isTap(state)) closeWith(false, false);
}

void FriendScreenDialog::onReload(CCNode*, void* state) {
    if (DialogFrame::isTap(state)) closeWith(true, true);
}

void FriendScreenDialog::closeWith(bool ok, bool reload) {
    DialogLayer* dialog = get();
    if (!dialog) return;
    PopupLayer::playSECancel();
    m_ok = ok;
    m_reload = reload;
    dialog->addCloseHandler(this, callfunc_selector(FriendScreenDialog::closed));
    dialog->animeOut();
}

void FriendScreenDialog::close() {
    // With both members and the reload flag cleared, even a closed() that still ran would call
    // nothing on the owner and change no screen.
    m_after = m_afterCancel = nullptr;
    m_reload = false;
    if (DialogLayer* dialog = get()) {
        dialog->addCloseHandler(nullptr, nullptr);
        dialog->animeOut();
    }
}

void FriendScreenDialog::closed() {
    // The dialog calls this as its last act: it may go now.
    if (DialogLayer* dialog = get()) dialog->removeFromParentAndCleanup(true);
    // Must come before the follow-up: if that opens another dialog, make() turns the keypad off
    // again and it has to stay off.
    if (m_owner) m_owner->setKeypadEnabled(true);
    // The answer is copied and the fields are cleared before the call, because the owner's member
    // may open a new dialog in this slot and fill the same fields.
    const SEL_CallFunc after = m_ok ? m_after : m_afterCancel;
    const bool reload = m_reload;
    m_after = m_afterCancel = nullptr;
    m_ok = m_reload = false;
    if (after && m_owner) (m_owner->*after)();
    if (reload && m_scene) m_scene->prepareMainLayer(kReloadScreen);
}
