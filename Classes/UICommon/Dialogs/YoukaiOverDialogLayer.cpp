/*
 * Offers three popups as ways out of a full box. Each button callback creates its popup and hands
 * it to open(), which lays it over the dialog; closeFinishCallback() then sends the dialog out.
 * The type given to animeIn() picks the text and decides whether the scene's screen number is
 * cleared meanwhile.
 */
#include "YoukaiOverDialogLayer.h"

#include "CCFlashPlayer.h"
#include "ComposeLayer.h"
#include "ExpandBoxLayer.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MessageDialog.h"
#include "MyPartyArray.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "YoukaiSaleSelectLayer.h"

namespace {
constexpr int kConfirmSound = 7;
}  // namespace

YoukaiOverDialogLayer* YoukaiOverDialogLayer::create(CCNode* parent) {
    auto* dialog = new YoukaiOverDialogLayer();
    if (dialog->initFrame(MessageDialog::kAnimation, priorityBelow(parent), false)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

void YoukaiOverDialogLayer::addMainScene(MainScene* scene) {
    DialogFrame::addMainScene(scene);
    // Without a scene the number is 0, which closeFinishCallback() takes as nothing to restore.
    m_keptLayer = scene ? scene->getCurrentLayer() : 0;
}

int YoukaiOverDialogLayer::getCurrentDialogType() const {
    return m_type == kFromSummon ? MessageDialog::kDialogYoukaiOverSummon : MessageDialog::kDialogYoukaiOverQuest;
}

void YoukaiOverDialogLayer::animeIn(int type) {
    // Stored before playIn(), since sceneShown() picks the text by it.
    m_type = type;
    playIn(type);
}

void YoukaiOverDialogLayer::sceneShown(int scene) {
    // Placed ahead of the wait-scene check, so the text is put into the other shown scenes too;
    // the buttons belong to the wait scene alone.
    putMessage(getPlayer(), kSymbolMessage, MessageDialog::getMessageByType(getCurrentDialogType()),
               kMessageFontSize);
    if (scene != waitScene()) return;
    addButton(kSymbolExtend, "png/button/btn_rgr_m044.png", this, callfuncND_selector(YoukaiOverDialogLayer::onExtend),
              0, false);
    addButton(kSymbolCompose, "png/button/btn_rgr_m045.png", this,
              callfuncND_selector(YoukaiOverDialogLayer::onCompose), 0, false);
    addButton(kSymbolSell, "png/button/btn_rgr_m046.png", this, callfuncND_selector(YoukaiOverDialogLayer::onSell), 0,
              false);
}

PopupLayer* YoukaiOverDialogLayer::getPopup() { return dynamic_cast<PopupLayer*>(getChildByTag(kPopupTag)); }

bool YoukaiOverDialogLayer::open(PopupLayer* popup, CCNode* node) {
    if (!popup) return false;
    SoundManager::GetInstance()->PlaySE(kConfirmSound, false, false);
    removeChildByTag(kPopupTag, true);
    // Smaller priorities are served first, and this dialog claims each touch, so the popup has to
    // stand before it to be usable.
    popup->setTouchPriority(getTouchPriority() - kPriorityStep);
    addChild(popup, kPopupZ, kPopupTag);
    popup->animeIn();
    // Enabled again so that the button still works if the popup is left and the dialog is tapped
    // once more.
    if (auto* button = dynamic_cast<TouchSprite*>(node)) button->setTouchEnable();
    if (m_type == kFromSummon && m_scene) m_scene->setCurrentLayer(MainScene::kLayerNone);
    return true;
}

void YoukaiOverDialogLayer::onExtend(CCNode* node, void* state) {
    if (!isTap(state)) return;
    // The footer is switched off only after open() has shown the popup; a failed creation leaves
    // it as it was.
    if (open(ExpandBoxLayer::create(), node) && m_scene) m_scene->setFooterEnabled(false, true);
}

void YoukaiOverDialogLayer::onCompose(CCNode* node, void* state) {
    if (!isTap(state)) return;
    open(ComposeLayer::create(), node);
}

void YoukaiOverDialogLayer::onSell(CCNode* node, void* state) {
    if (!isTap(state)) return;
    YoukaiSaleSelectLayer* sale = YoukaiSaleSelectLayer::create();
    if (!sale) return;
    if (MyPartyArray* parties = GameManager::sharedGameManager()->getMyParties()) {
        // The lists are handed over before open() starts the popup's in-animation.
        sale->setMemberList(parties->getFullMember());
        sale->setLeaderUnselectList(parties->getFullLeader());
    }
    open(sale, node);
}

void YoukaiOverDialogLayer::closeFinishCallback(CCNode*) {
    playOut();
    // Kept number 4, say, is written back as 4.
    if (m_scene && m_keptLayer != 0) m_scene->setCurrentLayer(m_keptLayer);
}
