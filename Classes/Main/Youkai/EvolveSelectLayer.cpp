#include "EvolveSelectLayer.h"

#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"

namespace {
// The list's touch modes: normal, and dark without taps.
constexpr int kNormal = 0, kDarkNoTap = 2;
}  // namespace

EvolveSelectLayer::EvolveSelectLayer() {
    m_raritySlot = 13;
    m_speciesSlot = 14;
    m_bondSlot = 15;
    m_attributeSlot = 16;
    m_favouriteSlot = 32;
}

int EvolveSelectLayer::isTouchDarkDisableCheck(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    MyCharacter* youkai = box ? box->getMyCharacter(cardNo) : nullptr;
    if (!youkai) return 1;
    // Whether it is ready (level, materials, errand) the confirmation tells; a youkai without any
    // evolved form has nothing to confirm.
    return youkai->isEvolution() || youkai->isHighEvolution() ? kNormal : kDarkNoTap;
}

void EvolveSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevEvolveScrollOffset(offset);
}

int EvolveSelectLayer::loadScrollPosition() { return GameManager::sharedGameManager()->getPrevEvolveScrollOffset(); }
