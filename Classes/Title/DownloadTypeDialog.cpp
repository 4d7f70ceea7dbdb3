#include "DownloadTypeDialog.h"

#include "CCFlashPlayer.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "SettingData.h"
#include "TouchSprite.h"

namespace {
constexpr int kSaveSdCheckSymbol = 2;  // the button's symbol in the check box player
}  // namespace

DownloadTypeDialog* DownloadTypeDialog::create(int touchPriority) {
    DownloadTypeDialog* dialog = createFor<DownloadTypeDialog>(touchPriority);
    if (!dialog) return nullptr;
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    dialog->IsSaveSd = settings && settings->getResourcePathType() == kResourcesOnSdCard;
    return dialog;
}

void DownloadTypeDialog::fillWaitScene() {
    addButton(kSymbolBasic, kBasicPicture, callfuncND_selector(DownloadTypeDialog::onBasic));
    addButton(kSymbolFull, kFullPicture, callfuncND_selector(DownloadTypeDialog::onFull));
    FlashManager* flash = FlashManager::sharedFlashManager();
    CCFlashPlayer* check =
        flash->createSaveSdNode(this, callfuncND_selector(DownloadTypeDialog::onSaveSd), getTouchPriority() - 2);
    if (!check) return;
    // The box's own mark follows the settings; it shows this dialog's choice instead.
    if (CCNode* symbol = check->getObjectFromIndex(kSaveSdCheckSymbol))
        if (CCArray* children = symbol->getChildren())
            FlashManager::showSaveSdCheck(dynamic_cast<TouchSprite*>(children->objectAtIndex(0)), IsSaveSd);
    TouchSprite* holder = flash->addTouchSpriteToFlashSprite(getAnimation(), kSymbolSaveSd, check, nullptr, nullptr, 0,
                                                             getTouchPriority() - 1, 1.0f);
    if (holder) holder->setTouchDisable();
}

void DownloadTypeDialog::onSaveSd(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || isAnswered()) return;
    IsSaveSd = !IsSaveSd;
    FlashManager::showSaveSdCheck(dynamic_cast<TouchSprite*>(node), IsSaveSd);
}

void DownloadTypeDialog::onBasic(CCNode*, void* state) { choose(state, false); }

void DownloadTypeDialog::onFull(CCNode*, void* state) { choose(state, true); }

void DownloadTypeDialog::choose(void* state, bool full) {
    if (!DialogFrame::isTap(state) || isAnswered()) return;
    IsFULL = full;
    answer();
}
