#include "ErrandSelectLayer.h"

#include "GameManager.h"
#include "TouchSprite.h"

ErrandSelectLayer::ErrandSelectLayer() {
    m_inSceneIndex = kSceneIn;
    m_waitSceneIndex = kSceneWait;
    m_outSceneIndex = kSceneOut;
    m_countSymbolIndex = 6;
    m_maxSymbolIndex = 7;
    m_returnSymbolIndex = 3;
    m_sortSymbolIndex = 4;
    m_raritySlot = 25;
    m_speciesSlot = 26;
    m_bondSlot = 27;
    m_attributeSlot = 28;
    m_favouriteSlot = 35;
}

void ErrandSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevYoukaiErrandScrollOffset(offset);
}

int ErrandSelectLayer::loadScrollPosition() {
    return GameManager::sharedGameManager()->getPrevYoukaiErrandScrollOffset();
}

void ErrandSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* cell = dynamic_cast<TouchSprite*>(node);
    const int kind = data ? *static_cast<int*>(data) : -1;
    // Returning, sorting, the partitions and long touches (the detail) behave as in every list.
    if (!cell || cell->getTag() < kTagFirstYoukai || kind != TouchSprite::kCallbackTap) {
        CharacterSelectLayer::onButtonCallBack(node, data);
        return;
    }
    if (m_actionLocked || isClosing()) return;
    saveCurrentScroll();
    playSESelect();
    const std::string cardNo = cardNoOfCell(cell);
    // A leader stays with its party.
    if (positionIn(getLeaderUnselectList(), cardNo) >= 0) return;
    m_actionLocked = true;
    setSelected(1);
    setPassInt1(cell->getTag());
    setPassStr1(cardNo);
    animeOut();
}

void ErrandSelectLayer::animeOut() {
    saveCurrentScroll();
    CharacterSelectLayer::animeOut();
}

void ErrandSelectLayer::endAnimeOut(CCNode* node) {
    const bool child = node && node != this && node->getParent() == this;
    CharacterSelectLayer::endAnimeOut(node);
    // Whatever popup was over the list, the list takes touches again once it has gone.
    if (child) m_actionLocked = false;
}
