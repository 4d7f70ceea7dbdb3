/*
 * Takes the pick-up out of the visit's record, credits it to the player once in init(), and lists
 * it when fill() is given the scene. m_pickup links the two steps and keeps the drops readable
 * after the record has let go of them.
 */
#include "ResidencePickupLayer.h"

#include "CCFlashPlayer.h"
#include "CCMovieClip.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "ResidencePageLayer.h"
#include "ResidenceRules.h"
#include "UserInfo.h"

namespace {
constexpr const char* kTag = "ResidencePickupLayer";
constexpr int kCentre = 1;
}  // namespace

ResidencePickupLayer* ResidencePickupLayer::create(MainScene* scene) {
    auto* layer = new ResidencePickupLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The record must be set by the time the base init returns, because getParam() is dereferenced
// right after it.
bool ResidencePickupLayer::init(MainScene* scene) {
    if (!ResidenceLargeCatLayer::init(scene)) return false;
    // Taken out of the record, so that coming back here later adds nothing again.
    m_pickup = getParam()->getPickupMaterial();
    // Cleared after m_pickup has taken its own reference, which fill() still needs.
    getParam()->setPickupMaterial(nullptr);
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    residence::addMaterialsToPlayer(user ? user->getPlayerInfo() : nullptr, m_pickup.get());
    return true;
}

void ResidencePickupLayer::fill(CCFlashPlayer* player) {
    IconImageInfos* icons = GameManager::sharedGameManager()->getIconImageInfos();
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    int symbol = kSymbolFirstRow;
    for (int attribute = 1; m_pickup && attribute <= 5 && symbol <= kSymbolLastRow; ++attribute) {
        const int count = m_pickup->getDropMaterialCount(static_cast<AttributeTypes>(attribute));
        // A material without drops uses up no row: counts of 0, 4, 0, 0, 2 fill symbols 3 and 4,
        // and 5 to 7 are removed below. Without a pick-up all five rows go.
        if (count == 0) continue;
        auto* row = FlashSymbol::as<CCMovieClip>(player, symbol++, kTag);
        if (!row) continue;
        if (IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(attribute) : nullptr)
            ResidencePageLayer::putIcon(row, kRowIcon, icon->getIconFile());
        fonts->addBMFontToFlash(row, kRowCount, std::to_string(count) + "個", kCountFont, kCentre, 0);
        fonts->addBMFontToFlash(row, kRowGain, "+" + std::to_string(count), kCountFont, kCentre, 0);
    }
    for (; symbol <= kSymbolLastRow; ++symbol) flash->removeFlashObject(player, symbol);
}
