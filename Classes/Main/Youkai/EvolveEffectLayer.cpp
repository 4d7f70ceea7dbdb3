/*
 * Turns the shared compose effect into an evolution by choosing its scenes and filling the body
 * and attribute symbols of each stage. The constructor hands the four scene numbers to inherited
 * fields, and the replace hooks all lead to show, passing the before id for the first in scene and
 * m_characterId for the other three.
 */
#include "EvolveEffectLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CommonFunctions.h"
#include "GameManager.h"

EvolveEffectLayer* EvolveEffectLayer::create(bool high) {
    auto* layer = new EvolveEffectLayer(high);
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // A layer whose init failed has not been handed to the autorelease pool, so it is deleted
    // directly.
    delete layer;
    return nullptr;
}

EvolveEffectLayer::EvolveEffectLayer(bool high) : m_high(high) {
    m_inScene = kSceneIn;
    m_in2Scene = kSceneIn2;
    m_idleScene = kSceneIdle;
    m_outScene = kSceneOut;
}

std::string EvolveEffectLayer::battlePicture(const std::string& characterId) {
    if (!isSafePathName(characterId)) {
        CCLogError("EvolveEffectLayer", "youkai id '%s' names no picture", characterId.c_str());
        return {};
    }
    return "png/character/" + characterId + "_btl_a.webp";
}

void EvolveEffectLayer::show(CCFlashPlayer* player, const std::string& characterId) {
    if (!player) return;
    const std::string picture = battlePicture(characterId);
    // A refused id leaves the body symbol as it is, while the attribute icon below is still set.
    if (!picture.empty()) changeSpriteOnFlash(player, kSymbolBody, picture, 1);
    CharacterInfos* rows = GameManager::sharedGameManager()->getCharacters();
    const CharacterInfo* row = rows ? rows->getCharacterInfoById(characterId) : nullptr;
    // Without a table or row the layer's own m_attribute picks the icon.
    const int attribute = row ? row->getattribute() : m_attribute;
    changeSpriteOnFlash(player, kSymbolAttribute, "png/parts/attribute_" + std::to_string(attribute) + ".png", 1);
}

void EvolveEffectLayer::replaceSozaiIn(CCFlashPlayer* player) { show(player, m_beforeId); }
void EvolveEffectLayer::replaceSozaiIn2(CCFlashPlayer* player) { show(player, m_characterId); }
void EvolveEffectLayer::replaceSozaiIdle(CCFlashPlayer* player) { show(player, m_characterId); }
void EvolveEffectLayer::replaceSozaiOut(CCFlashPlayer* player) { show(player, m_characterId); }

bool EvolveEffectLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    goFinish();
    return true;
}
