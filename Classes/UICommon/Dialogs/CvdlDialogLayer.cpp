/*
 * Asks a two-button question: animeIn stores the caller's target and callbacks, and sceneShown
 * later builds the live buttons from them.
 */
#include "CvdlDialogLayer.h"

CvdlDialogLayer* CvdlDialogLayer::create(CCNode* parent) {
    auto* dialog = new CvdlDialogLayer();
    if (dialog->initFrame(kAnimation, priorityBelow(parent), false)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

void CvdlDialogLayer::animeIn(CCObject* target, SEL_CallFuncND okCallback, SEL_CallFuncND cancelCallback) {
    // Kept for later, because the buttons are made only once the wait scene is shown.
    m_target = target;
    m_okCallback = okCallback;
    m_cancelCallback = cancelCallback;
    playIn(0);
}

void CvdlDialogLayer::sceneShown(int scene) {
    if (scene != waitScene()) return;
    addButton(kSymbolOk, "png/button/btn_rgr_l004.png", m_target, m_okCallback, 0, false);
    addButton(kSymbolCancel, "png/button/btn_rgr_l005.png", m_target, m_cancelCallback, 0, false);
}
