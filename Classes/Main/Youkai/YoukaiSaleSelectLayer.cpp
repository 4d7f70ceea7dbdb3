#include "YoukaiSaleSelectLayer.h"

#include <algorithm>

#include "GameManager.h"
#include "TouchSprite.h"

bool YoukaiSaleSelectLayer::init() {
    if (!CharacterSelectLayer::init()) return false;
    m_inSceneIndex = 15;
    m_waitSceneIndex = 16;
    m_outSceneIndex = 17;
    m_raritySlot = 17;
    m_speciesSlot = 18;
    m_bondSlot = 19;
    m_attributeSlot = 20;
    m_favouriteSlot = 33;
    m_gridRect = CCRect(10, 380, 620, 500);
    setNumberdList(CCArray::create());
    return true;
}

void YoukaiSaleSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* cell = dynamic_cast<TouchSprite*>(node);
    const bool tap = data && *static_cast<int*>(data) == TouchSprite::kCallbackTap;
    if (!cell || !tap || cell->getTag() < kTagFirstYoukai) {
        CharacterSelectLayer::onButtonCallBack(node, data);
        return;
    }
    if (m_actionLocked || isClosing()) return;
    saveCurrentScroll();
    toggle(cell);
}

void YoukaiSaleSelectLayer::toggle(TouchSprite* cell) {
    std::vector<std::string> chosen = getChosen();
    const std::string cardNo = cell->getIdStr();
    const auto at = std::find(chosen.begin(), chosen.end(), cardNo);
    if (at != chosen.end()) {
        chosen.erase(at);
        playSECancel();
    } else if (static_cast<int>(chosen.size()) >= kMaxChosen) {
        playSECancel();
        return;
    } else {
        chosen.push_back(cardNo);
        playSESelect();
    }
    setNumberdList(arrayOf(chosen));
    // Every badge after the changed one moves: the cells in view are drawn again.
    for (unsigned int i = 0; i < getButtons()->count(); ++i)
        if (auto* c = dynamic_cast<TouchSprite*>(getButtons()->objectAtIndex(i));
            c && c->getTag() >= kTagFirstYoukai && c->getChildByTag(kTagPicture))
            updateItem(static_cast<int>(i), c->getTag() - kTagFirstYoukai);
}

void YoukaiSaleSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevYoukaiSaleScrollOffset(offset);
}

int YoukaiSaleSelectLayer::loadScrollPosition() { return GameManager::sharedGameManager()->getPrevYoukaiSaleScrollOffset(); }
