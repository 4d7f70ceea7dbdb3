/*
 * Fills the result popup's icon places with the skill extensions gained between two counts and
 * strips the places left over, so the counts and the card number must be set before fill runs.
 */
#include "ComposeUchoutenResultLayer.h"

#include <cstdio>

#include "CCFlashPlayer.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"

ComposeUchoutenResultLayer* ComposeUchoutenResultLayer::create() {
    auto* layer = new ComposeUchoutenResultLayer();
    if (layer->initAlphaGray()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ComposeResultPopup::Scenes ComposeUchoutenResultLayer::scenes() const {
    return {kSceneIn, kSceneWait, kSceneOut, kSymbolOk, kSymbolEffect, "out_U-top", 0};
}

void ComposeUchoutenResultLayer::fill(CCFlashPlayer* player) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    MyCharacter* card = box ? box->getMyCharacter(m_cardNo) : nullptr;
    const int max = card ? card->getUchoutenMax() : 0;
    int place = 0;
    // With 1 before and 3 after, icons 1 and 2 go to symbols 1 and 2, and symbols 3 to 5 are
    // removed. Without a card max is 0, so all five places are removed.
    for (int i = std::max(0, m_pre); i < m_res && i < max && place < kIcons; ++i, ++place) {
        char file[64];
        std::snprintf(file, sizeof file, "png/parts/i_uchouten%03dl.png", card->getUchoutenImageId(i));
        changeSpriteOnFlash(player, kSymbolFirstIcon + place, file, 1);
    }
    for (; place < kIcons; ++place) removeFlashObject(player, kSymbolFirstIcon + place);
}
