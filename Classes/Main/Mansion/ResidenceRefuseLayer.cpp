/*
 * Gives the large cat its refusing body and speaks the matching line when the scene is filled,
 * stopping the voice first so that two lines don't overlap; everything else comes from the base
 * class.
 */
#include "ResidenceRefuseLayer.h"

#include "CCFlashPlayer.h"
#include "FlashManager.h"
#include "ResidencePageLayer.h"
#include "SoundManager.h"

ResidenceRefuseLayer* ResidenceRefuseLayer::create(MainScene* scene) {
    auto* layer = new ResidenceRefuseLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void ResidenceRefuseLayer::fill(CCFlashPlayer* player) {
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(player, kSymbolBody, kBodyPicture);
    SoundManager* sound = SoundManager::GetInstance();
    sound->StopVoice(0);
    sound->PlayVoice(ResidencePageLayer::kNaviVoice, kVoice, nullptr, nullptr, false);
}
