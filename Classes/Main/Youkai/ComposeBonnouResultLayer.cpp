/*
 * Fills the result popup with eight before-and-after texts and picks the effect's scene, which
 * ComposeResultPopup gets through fill and scenes. The opener sets the values first, since fill
 * turns them into text when it is called.
 */
#include "ComposeBonnouResultLayer.h"

#include "ComposeRules.h"
#include "FontManager.h"
#include "MyCharacter.h"

namespace {
constexpr int kFont = 3;
constexpr int kCentre = 1;
constexpr int kTagFirstLabel = 100;
}  // namespace

ComposeBonnouResultLayer* ComposeBonnouResultLayer::create() {
    auto* layer = new ComposeBonnouResultLayer();
    if (layer->initAlphaGray()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ComposeResultPopup::Scenes ComposeBonnouResultLayer::scenes() const {
    return {kSceneIn, kSceneWait, kSceneOut, kSymbolOk, kSymbolEffect, "out_bon-no", m_BonnouMax ? 1 : 0};
}

void ComposeBonnouResultLayer::fill(CCFlashPlayer* player) {
    // At or above kBonnouMax the text is the word for maximum instead of the number.
    auto bonnou = [](int v) { return v >= compose::kBonnouMax ? std::string("最大") : std::to_string(v); };
    // The order must follow the symbols: entry 0 goes to symbol 1 with tag 100, entry 7 to symbol
    // 8 with tag 107, just below the effect's symbol 9.
    const std::string values[] = {bonnou(m_PreBonnou),
                                  bonnou(m_ResBonnou),
                                  MyCharacter::getBonusTotalText(m_PreLife, false),
                                  MyCharacter::getBonusTotalText(m_ResLife, false),
                                  MyCharacter::getBonusTotalText(m_PreAttack, false),
                                  MyCharacter::getBonusTotalText(m_ResAttack, false),
                                  MyCharacter::getBonusTotalText(m_PreDefense, false),
                                  MyCharacter::getBonusTotalText(m_ResDefense, false)};
    FontManager* fonts = FontManager::sharedFontManager();
    for (int i = 0; i < 8; ++i)
        fonts->setBMFontToFlash(player, kSymbolFirstValue + i, values[i], kFont, kCentre, kTagFirstLabel + i);
}
