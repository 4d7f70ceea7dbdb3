/*
 * Plays a popup through an in, a wait and an out scene and swaps tappable buttons for plain
 * pictures as the scenes change. The end of the in scene leads to the wait scene, where
 * changeSceneIndex builds the buttons with the stored target and selector, so addHandler must run
 * before then. An outside tap or the back key starts the out scene, which takes the buttons away
 * again; its end calls the close callback. Scene, symbol and tag numbers come from the subclass's
 * getters.
 */
#include "SortLayer.h"

#include <cstdio>

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCProtocols.h"
#include "CCTouch.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "GameTrace.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "SortLayer";

}  // namespace

bool SortLayer::init(CCLayer* parent) {
    if (!CCLayer::init()) return false;
    m_parentLayer = parent;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    // A smaller number is served first in cocos2d-x, so the popup gets touches before its parent;
    // without a parent the base is 0.
    setTouchPriority((parent ? parent->getTouchPriority() : 0) - PopupLayer::kPriorityStep);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

void SortLayer::addHandler(CCObject* target, SEL_CallFuncND chosen, SEL_CallFunc closed) {
    m_target = target;
    m_chosen = chosen;
    m_closed = closed;
}

CCFlashPlayer* SortLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

std::string SortLayer::getButtonFileName(int fileIndex, bool selected) {
    // The number is padded to three digits: 7 gives "btn_rgr_m007.png", or "btn_rgr_m007s.png"
    // when selected.
    char name[48];
    std::snprintf(name, sizeof name, selected ? "png/button/btn_rgr_m%03ds.png" : "png/button/btn_rgr_m%03d.png",
                  fileIndex);
    return name;
}

// --- scenes ------------------------------------------------------------------------------------------------

void SortLayer::animeIn() {
    // The run trace names every popup as it opens, the sort popups as the others.
    GameTrace::dialog(ccClassName(*this), 0);
    if (CCFlashPlayer* player = getPlayer()) player->setEndCallbackOnce(this, callfuncN_selector(SortLayer::endAnimeIn));
    changeSceneIndex(getInAnimeIndex());
}

void SortLayer::endAnimeIn(CCNode*) { changeSceneIndex(getWaitAnimeIndex()); }

void SortLayer::animeOut() {
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(SortLayer::endAnimeOut));
    changeSceneIndex(getOutAnimeIndex());
}

// The layer does not remove itself here; without a target or close callback nothing follows the
// out scene.
void SortLayer::endAnimeOut(CCNode*) {
    if (m_target && m_closed) (m_target->*m_closed)();
}

void SortLayer::changeSceneIndex(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    const bool live = scene == getWaitAnimeIndex();
    const int current = getCurrentSortType();
    for (int i = 0; i < getButtonCount(); ++i) {
        // Tags start one above the subclass's value: with 10, button 0 has tag 11 and so stands
        // for sort type 11.
        const int tag = getFirstBtnSortTag() + 1 + i;
        const int symbol = getFirstBtnSortIndex() + i;
        const int file = getButtonFileIndex(i);
        if (!live) {
            // On the way in no buttons exist yet, so the lookup may find nothing; on the way out
            // this removes the ones the wait scene added.
            if (CCNode* button = player->getChildByTag(tag)) button->removeFromParentAndCleanup(true);
            if (tag == current)
                FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(player, symbol,
                                                                                    getButtonFileName(file, true));
            continue;
        }
        auto* sprite = FlashSymbol::as<CCFlashSprite>(player, symbol, "SortLayer::changeSceneIndex");
        if (!sprite) continue;
        // One step ahead of the layer's own priority, because ccTouchBegan claims every touch and
        // would otherwise keep taps from the buttons.
        TouchSprite* button = MainLayer::createButtonForTouch(sprite, getButtonFileName(file, tag == current),
                                                              m_target, m_chosen, tag, getTouchPriority() - 1);
        if (button) player->addChild(button);
        sprite->removeFromParentAndCleanup(true);
    }
}

// --- closing from outside ------------------------------------------------------------------------------------

CCRect SortLayer::getDialogRect() {
    CCFlashPlayer* player = getPlayer();
    CCNode* dialog = player ? FlashSymbol::at(player, getDialogIndex(), "SortLayer::getDialogRect") : nullptr;
    // The empty rectangle makes practically every touch count as outside, so a tap still closes
    // the popup.
    if (!dialog) return CCRect();
    CCRect box = dialog->boundingBox();
    box.origin = box.origin + player->getPosition();
    return box;
}

bool SortLayer::isOutsideDialog(CCTouch* touch) {
    return !getDialogRect().containsPoint(convertTouchToNodeSpace(touch));
}

bool SortLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_outsideTouch = isOutsideDialog(touch);
    return true;
}

void SortLayer::ccTouchMoved(CCTouch* touch, CCEvent*) {
    // Touching the dialog once clears the flag for the rest of the touch: a drag from outside, in
    // and out again does not close the popup.
    if (!isOutsideDialog(touch)) m_outsideTouch = false;
}

void SortLayer::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!m_outsideTouch || !isOutsideDialog(touch)) return;
    m_outsideTouch = false;
    PopupLayer::playSECancel();
    animeOut();
}

void SortLayer::keyBackClicked() {
    PopupLayer::playSECancel();
    animeOut();
}

void SortLayer::brightenTexture(CCTextureProtocol* texture) {
    if (texture) texture->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
}
