/*
 * Takes one card through its in, shown and out scenes. The card's data must be set and the dialog
 * added to the effect layer before animeIn. endAnimeIn switches the full-screen touch area on, a
 * tap there leads through buttonOK to animeOut, and endAnimeOut hands control back to the layer's
 * goNext, which removes the dialog.
 */
#include "ShowNewCardDialog.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "GameTrace.h"
#include "PopupLayer.h"
#include "RareTenSummonEffectLayer.h"
#include "TouchSprite.h"

namespace {
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
}  // namespace

ShowNewCardDialog* ShowNewCardDialog::create(int touchPriority) {
    auto* dialog = new ShowNewCardDialog();
    if (dialog->init(touchPriority)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

bool ShowNewCardDialog::init(int touchPriority) {
    if (!CCLayer::init()) return false;
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    TouchSprite* area = TouchSprite::create(CCSize(640, 1096), this, callfuncND_selector(ShowNewCardDialog::buttonOK),
                                            kTagTouch, 1.0f);
    if (!area) return false;
    area->setAnchorPoint(CCPoint(0, 0));
    area->setPosition(CCPoint(0, 0));
    // One step ahead of the dialog, which claims touches itself and would otherwise take the tap:
    // with -138 the area gets -139.
    area->setTouchPriority(touchPriority - 1);
    area->setVisible(false);
    // A tap has no effect until endAnimeIn enables the area, so the card cannot be closed while it
    // is coming in.
    area->setTouchDisable();
    addChild(area, 1, kTagTouch);
    return true;
}

bool ShowNewCardDialog::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

CCFlashPlayer* ShowNewCardDialog::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void ShowNewCardDialog::animeIn() {
    GameTrace::dialog(ccClassName(*this), 0);
    CCFlashPlayer* player = summon::createCardPlayer(m_card);
    if (!player) {
        // Without an animation the dialog finishes at once, so the pull is not left waiting for a
        // card.
        endAnimeOut(nullptr);
        return;
    }
    addChild(player, 0, kTagPlayer);
    summon::playCardScene(player, m_card, summon::kCardIn, this, callfuncN_selector(ShowNewCardDialog::endAnimeIn));
    summon::playCardVoice(m_card);
}

void ShowNewCardDialog::endAnimeIn(CCNode*) {
    if (auto* area = dynamic_cast<TouchSprite*>(getChildByTag(kTagTouch))) {
        area->setVisible(true);
        area->setTouchEnable();
    }
    summon::playCardScene(getPlayer(), m_card, summon::kCardShown, nullptr, nullptr);
}

void ShowNewCardDialog::buttonOK(CCNode*, void* state) {
    // Once the card is leaving, another tap must not restart the out scene.
    if (!isTap(state) || m_leaving) return;
    PopupLayer::playSESelect();
    animeOut();
}

void ShowNewCardDialog::animeOut() {
    m_leaving = true;
    if (auto* area = dynamic_cast<TouchSprite*>(getChildByTag(kTagTouch))) {
        area->setVisible(false);
        area->setTouchDisable();
    }
    CCFlashPlayer* player = getPlayer();
    if (!player) {
        endAnimeOut(nullptr);
        return;
    }
    summon::playCardScene(player, m_card, summon::kCardOut, this, callfuncN_selector(ShowNewCardDialog::endAnimeOut));
}

void ShowNewCardDialog::endAnimeOut(CCNode*) {
    setVisible(false);
    // goNext takes this dialog off its parent; the retain and autorelease there keep it valid
    // until this method returns.
    if (auto* effect = dynamic_cast<RareTenSummonEffectLayer*>(getParent())) effect->goNext();
}
