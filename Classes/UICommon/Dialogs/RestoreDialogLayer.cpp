/*
 * Runs the choice between two kinds of data restore as a chain of callbacks. The buttons of the
 * wait scene lead through pressed() to confirm(), which opens a confirmation dialog as a child;
 * that dialog's answers come back to onYes(), onNo() and onCheck(). The choice and the check box
 * live in two members until Yes writes them to the settings.
 */
#include "RestoreDialogLayer.h"

#include "DialogLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {

constexpr int kConfirmSound = 7, kCloseSound = 8;
constexpr int kOnSdCard = 2;
constexpr int kMoveToInternal = 1, kMoveToSdCard = 2;

// A missing state reads as -1, which pressed() takes as neither press nor tap.
int stateOf(void* state) { return state ? *static_cast<int*>(state) : -1; }

void playSound(int number) { SoundManager::GetInstance()->PlaySE(number, false, false); }

}  // namespace

RestoreDialogLayer* RestoreDialogLayer::create(CCNode* parent) {
    auto* dialog = new RestoreDialogLayer();
    if (dialog->initFrame(DialogLayer::kAnimation, priorityBelow(parent), false)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

void RestoreDialogLayer::sceneShown(int scene) {
    if (scene != waitScene()) return;
    // Emptied first, so that buttons of an earlier showing do not stay in the group beside the
    // three new ones.
    buttonGroup()->removeAllObjects();
    addButton(kSymbolEasy, "png/button/btn_rgr_x050.png", this, callfuncND_selector(RestoreDialogLayer::onEasy), 0,
              true);
    addButton(kSymbolComplete, "png/button/btn_rgr_x051.png", this,
              callfuncND_selector(RestoreDialogLayer::onComplete), 0, true);
    addButton(kSymbolBack, "png/button/btn_rgr_l001s.png", this, callfuncND_selector(RestoreDialogLayer::onBack), 0,
              true);
}

bool RestoreDialogLayer::pressed(CCNode* node, void* state) {
    const int value = stateOf(state);
    // Switches the group off and still returns false, so the caller acts only on the later tap,
    // which switches the group on again.
    if (value == TouchSprite::kCallbackReleased) setGroupTouchEnabled(false);
    if (value != TouchSprite::kCallbackTap) return false;
    setGroupTouchEnabled(true);
    if (auto* button = dynamic_cast<TouchSprite*>(node)) button->setTouchEnable();
    return true;
}

void RestoreDialogLayer::onEasy(CCNode* node, void* state) {
    if (pressed(node, state)) confirm(MessageDialog::kDialogEasyRestore, 1);
}

void RestoreDialogLayer::onComplete(CCNode* node, void* state) {
    if (pressed(node, state)) confirm(MessageDialog::kDialogCompleteRestore, 2);
}

void RestoreDialogLayer::onBack(CCNode* node, void* state) {
    if (!pressed(node, state)) return;
    playSound(kCloseSound);
    animeOut();
}

DialogLayer* RestoreDialogLayer::getConfirmDialog() { return dynamic_cast<DialogLayer*>(getChildByTag(kConfirmTag)); }

void RestoreDialogLayer::confirm(int type, int maintenanceType) {
    playSound(kConfirmSound);
    // Keeps at most one child under the tag, which getConfirmDialog() and onConfirmClosed() search
    // by.
    removeChildByTag(kConfirmTag, true);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) return;
    m_maintenanceType = maintenanceType;
    // Read afresh at each opening, so a box changed before a No is forgotten.
    m_saveSd = FlashManager::sharedFlashManager()->isCheckSaveSd();
    dialog->setFontSize(kConfirmFontSize);
    addChild(dialog, kConfirmZ, kConfirmTag);
    dialog->animeInDataRestore(type, this, callfuncND_selector(RestoreDialogLayer::onYes),
                               callfuncND_selector(RestoreDialogLayer::onNo),
                               callfuncND_selector(RestoreDialogLayer::onCheck));
}

void RestoreDialogLayer::onYes(CCNode*, void* state) {
    if (!isTap(state)) return;
    playSound(kConfirmSound);
    if (SettingData* settings = GameManager::sharedGameManager()->getSettingData()) {
        settings->setMaintenanceType(m_maintenanceType);
        // The box is compared with where the resources are now: path type 2 with the box cleared
        // stores move type 1, another path type with the box ticked stores 2.
        const bool onSdCard = settings->getResourcePathType() == kOnSdCard;
        if (onSdCard && !m_saveSd)
            settings->setMoveResourcesType(kMoveToInternal);
        else if (!onSdCard && m_saveSd)
            settings->setMoveResourcesType(kMoveToSdCard);
    }
    animeOut();
}

void RestoreDialogLayer::onNo(CCNode*, void* state) {
    if (!isTap(state)) return;
    playSound(kCloseSound);
    if (DialogLayer* dialog = getConfirmDialog()) {
        // The handler is added before the out-animation starts; the child is removed only when
        // that has ended.
        dialog->addCloseHandler(this, callfunc_selector(RestoreDialogLayer::onConfirmClosed));
        dialog->animeOut();
    }
}

void RestoreDialogLayer::onConfirmClosed() { removeChildByTag(kConfirmTag, true); }

void RestoreDialogLayer::onCheck(CCNode* node, void* state) {
    if (!isTap(state)) return;
    m_saveSd = !m_saveSd;
    FlashManager::showSaveSdCheck(dynamic_cast<TouchSprite*>(node), m_saveSd);
}

void RestoreDialogLayer::closed() {
    // Removal from the parent may drop the last reference, and finishClosing() still needs the
    // object afterwards.
    retain();
    removeFromParentAndCleanup(true);
    finishClosing();
    release();
}
