/*
 * Makes a dialog layer that ends itself through a one-shot timer, which starts only when
 * requestContent is called.
 */
#include "SummonCustomWebviewDialog.h"

#include "CCLog.h"
#include "MainScene.h"

SummonCustomWebviewDialog* SummonCustomWebviewDialog::create(MainScene* scene) {
    auto* dialog = new SummonCustomWebviewDialog();
    if (dialog->init(scene)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

bool SummonCustomWebviewDialog::init(MainScene* scene) {
    if (!CCLayer::init()) return false;
    m_scene = scene;
    return true;
}

void SummonCustomWebviewDialog::requestContent(int page, const std::string&) {
    CCLog("SummonCustomWebviewDialog: the summon contents (page %d) are not built yet; it closes at once", page);
    // Going through the scheduler keeps the dialog alive until its caller has returned from this
    // call.
    scheduleOnce(schedule_selector(SummonCustomWebviewDialog::closeNow), 0);
}

void SummonCustomWebviewDialog::closeNow(float) {
    // If the slot holds another dialog, removeDialog would take that one, so this layer only
    // detaches itself.
    if (m_scene && m_scene->getDialog() == this) {
        m_scene->removeDialog();
        return;
    }
    removeFromParentAndCleanup(true);
}
