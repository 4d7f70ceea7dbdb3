#include "YoukaiListLayer.h"

#include "GameManager.h"
#include "TouchSprite.h"

bool YoukaiListLayer::init() {
    if (!CharacterSelectLayer::init()) return false;
    m_inSceneIndex = 12;
    m_waitSceneIndex = 13;
    m_outSceneIndex = 14;
    m_raritySlot = 21;
    m_speciesSlot = 22;
    m_bondSlot = 23;
    m_attributeSlot = 24;
    m_favouriteSlot = 34;
    // A tap opens the detail here: no cell needs a long press.
    setLongTouch(false);
    return true;
}

void YoukaiListLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* cell = dynamic_cast<TouchSprite*>(node);
    const bool tap = data && *static_cast<int*>(data) == TouchSprite::kCallbackTap;
    if (!cell || !tap || cell->getTag() < kTagFirstYoukai) {
        CharacterSelectLayer::onButtonCallBack(node, data);
        return;
    }
    if (m_actionLocked || isClosing()) return;
    saveCurrentScroll();
    m_actionLocked = true;
    openDetail(cell);
}

// The base's handling of a closed popup is this list's: the sort popup ends its state, the detail's
// youkai is redrawn (the whole list under the favourite sort), and the list takes touches again.
void YoukaiListLayer::endAnimeOut(CCNode* node) { CharacterSelectLayer::endAnimeOut(node); }

void YoukaiListLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevYoukaiListScrollOffset(offset);
}

int YoukaiListLayer::loadScrollPosition() { return GameManager::sharedGameManager()->getPrevYoukaiListScrollOffset(); }
