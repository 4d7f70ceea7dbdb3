/*
 * Adds layouts, a live-button group and an optional check box to the message dialog. The base
 * class calls the hooks here as it fills scenes: buttons join the group in the wait scene and
 * leave it in the others, so setAllTouchEnabled reaches just the live ones.
 */
#include "DialogLayer.h"

#include "CCFlashPlayer.h"
#include "FlashManager.h"
#include "MainScene.h"
#include "TouchSprite.h"

namespace {
// The check box inside handles the taps; the holder only places it, above every menu.
constexpr int kSaveSdHolderPriority = -128;
}  // namespace

DialogLayer* DialogLayer::create(CCNode* parent) {
    auto* dialog = new DialogLayer();
    if (dialog->initMessageDialog(parent)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

void DialogLayer::animeInDataRestore(int type, CCObject* target, SEL_CallFuncND yesCallback,
                                     SEL_CallFuncND noCallback, SEL_CallFuncND saveSdCallback) {
    // Must precede animeIn, which at once asks for the in scene: 9 for this layout instead of 0.
    // The type stays until setType changes it.
    m_type = kTypeTallSaveSd;
    m_saveSdTarget = target;
    m_saveSdCallback = saveSdCallback;
    animeIn(type, target, yesCallback, noCallback);
}

void DialogLayer::waitButtonAdded(TouchSprite* button) { buttonGroup()->addObject(button); }

void DialogLayer::waitButtonsRemoved() { buttonGroup()->removeAllObjects(); }

void DialogLayer::waitSceneFilled() {
    if (m_type != kTypeTallSaveSd) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    // The check box gets the same priority as the dialog's buttons, one step above the dialog.
    CCFlashPlayer* check = flash->createSaveSdNode(m_saveSdTarget, m_saveSdCallback, getTouchPriority() - 1);
    if (!check) return;
    TouchSprite* holder = flash->addTouchSpriteToFlashSprite(getPlayer(), kSymbolSaveSd, check, nullptr, nullptr, 0,
                                                             kSaveSdHolderPriority, kButtonPressScale);
    if (!holder) return;
    holder->setParentColorIgnored(true);
    holder->setTouchDisable();
}

void DialogLayer::keepReplyScene(MainScene* scene, bool toTitle) {
    (void)toTitle;
    // finishClosing uses this pointer to switch the footer back on, undoing the call below.
    m_scene = scene;
    setTitleScene(scene);
    scene->setFooterEnabled(false, true);
}
