/*
 * Creates autoreleased players, from a named animation or from one scene of another player, and
 * disables the buttons among a player's objects.
 */
#include "CCFlashPlayerWithOffset.h"

#include "CCMenuItemFlashSprite.h"

namespace {

constexpr unsigned int kLastObject = 999;

}  // namespace

CCFlashPlayerWithOffset* CCFlashPlayerWithOffset::create(const char* name) {
    auto* player = new CCFlashPlayerWithOffset();
    if (player->init(name)) {
        player->autorelease();
        return player;
    }
    player->release();
    return nullptr;
}

CCFlashPlayerWithOffset* CCFlashPlayerWithOffset::createWithInstance(CCFlashPlayer* other, int sceneIndex) {
    // The negative test must precede the cast, which would turn -1 into a huge unsigned index.
    if (!other || sceneIndex < 0 || static_cast<unsigned int>(sceneIndex) >= other->getSceneCount()) return nullptr;
    other->cacheScene(sceneIndex);
    auto* player = new CCFlashPlayerWithOffset();
    if (player->initWithInstance(other, sceneIndex)) {
        player->autorelease();
        // The copy is made from one scene, so it is shown as index 0, whatever sceneIndex was in
        // the source player.
        player->setSceneForIndex(0);
        return player;
    }
    player->release();
    return nullptr;
}

void CCFlashPlayerWithOffset::touchDisable() {
    for (unsigned int i = 0; i <= kLastObject; ++i) {
        CCNode* object = getObjectFromIndex(i);
        if (!object) break;
        if (auto* button = dynamic_cast<CCMenuItemFlashSprite*>(object)) button->setEnabled(false);
    }
}
