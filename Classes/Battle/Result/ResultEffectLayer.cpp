#include "ResultEffectLayer.h"

#include <string>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "SoundManager.h"

namespace {

constexpr int kFontType = 1;
constexpr int kTagName = 101, kTagKana = 102;
constexpr float kNameSize = 48, kKanaSize = 18;
constexpr ccColor3B kBlack{0, 0, 0};
// Rarities up to this one show no decoration.
constexpr int kPlainRarity = 2;

constexpr int kInDecoration[] = {19, 20, 21, 5, 6, 7, 8, -1};
constexpr int kIdleDecoration[] = {12, 13, 14, -1};

}  // namespace

ResultEffectLayer* ResultEffectLayer::create() {
    auto* layer = new ResultEffectLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ResultEffectLayer::ResultEffectLayer() {
    m_inScene = 2;
    m_in2Scene = kNoScene;
    m_idleScene = 3;
    m_outScene = kNoScene;
    m_beforeTexSymbols[0] = 9;
    m_beforeTexSymbols[1] = 10;
    m_afterTexSymbols[0] = 4;
    m_afterTexSymbols[1] = 5;
}

bool ResultEffectLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    if (getStage() == Stage::Idle) goFinish();
    return true;
}

void ResultEffectLayer::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError("ResultEffectLayer", "the card effect's animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
}

void ResultEffectLayer::fill(CCFlashPlayer* player, const Symbols& s, const std::string& texture) {
    if (!player) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    for (int i = 0; i < 2; ++i)
        if (s.textures[i] >= 0) changeSpriteOnFlash(player, s.textures[i], texture, 1);
    changeSpriteOnFlash(player, s.plate, "png/parts/attribute_" + std::to_string(m_attribute) + ".png", 1);
    const std::string rarity = CharacterInfo::getRarityLargeIconFileName(m_rarity);
    if (!rarity.empty()) {
        changeSpriteOnFlash(player, s.rarity, rarity, 1);
        player->setChangeImageData(kRarityPicture, rarity.c_str());
    }
    FontManager* fonts = FontManager::sharedFontManager();
    removeChildIfAny(player, kTagName);
    removeChildIfAny(player, kTagKana);
    fonts->setTTFontToFlash(player, s.name, m_fullname, kFontType, kNameSize, kBlack, 1, kTagName, 1);
    fonts->setTTFontToFlash(player, s.kana, m_kanaName, kFontType, kKanaSize, kBlack, 1, kTagKana, 1);
    if (m_rarity <= kPlainRarity)
        for (const int* d = s.decoration; *d >= 0; ++d) flash->removeFlashSprite(player, *d);
}

void ResultEffectLayer::replaceSozaiIn(CCFlashPlayer* player) {
    fill(player, {m_beforeTexSymbols, 15, 16, 17, 18, kInDecoration}, m_beforeTex);
    SoundManager::GetInstance()->PlayVoiceByCharacterID(m_characterId, kVoiceKind, nullptr, nullptr, false);
}

void ResultEffectLayer::replaceSozaiIn2(CCFlashPlayer* player) {
    fill(player, {m_after2TexSymbols, 15, 16, 17, 18, kInDecoration}, m_afterTex);
}

void ResultEffectLayer::replaceSozaiIdle(CCFlashPlayer* player) {
    fill(player, {m_afterTexSymbols, 8, 9, 10, 11, kIdleDecoration}, m_afterTex);
}
