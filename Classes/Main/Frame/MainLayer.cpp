/*
 * Links a full screen to the main scene and builds the pieces its animations show. init stores the
 * scene; later, touch locking is passed on to the scene's footer, and the scene is asked for the
 * previous screen when a background is chosen. Many static helpers forward to the shared
 * FlashManager and address a symbol by its index in a player. The face tile and the number badge
 * go further: they load the shared parts animation, select a scene in it and fill its symbols.
 */
#include "MainLayer.h"

#include "CCArray.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CharacterInfo.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "MainFrameRules.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyPartyDetail.h"
#include "TouchSprite.h"

namespace {
constexpr float kPressScale = 1.05f;
constexpr int kBackgroundZ = -1;

// Symbols of the shared parts animation's face-plate scene.
constexpr int kTileBase = 0, kTilePlate = 1, kTileFace = 3, kTileLeader = 6, kTileRarity = 9, kTileLevel = 14;
// Removed symbols are taken out of the tile, while hidden ones stay in it at their index and are
// made invisible. The lower parts form a list of their own because the face-only tile keeps them.
constexpr int kTileRemoved[] = {5, 7, 8, 10, 11, 15, 26, 27};
constexpr int kTileHidden[] = {4, 18, 19, 25};
constexpr int kTileLowerParts[] = {12, 13};
constexpr int kLevelFont = 1;
constexpr int kAlignLeft = 0;
constexpr int kNumberIconScene = 7, kNumberIconSymbol = 1, kNumberIconFont = 1, kAlignCentre = 1;
constexpr const char* kLeaderMark = "png/party/leader_B.png";

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
}  // namespace

// A subclass that overrides this must still call it: without the stored scene, touch changes don't
// reach the footer and the background is chosen without a previous screen.
bool MainLayer::init(MainScene* scene) {
    if (!CCLayer::init()) return false;
    m_background.reset();
    m_mainScene = scene;
    m_touchEnabled = true;
    setKeypadEnabled(true);
    return true;
}

void MainLayer::setAllTouchEnabled(CCArray* touchSprites, bool enabled, bool dim) {
    m_touchEnabled = enabled;
    // The footer and the back key come before the array test, so passing a null array still locks
    // or unlocks them.
    if (m_mainScene) m_mainScene->setFooterEnabled(enabled, dim);
    setKeypadEnabled(enabled);
    if (!touchSprites) return;
    for (unsigned int i = 0; i < touchSprites->count(); ++i) {
        CCObject* entry = touchSprites->objectAtIndex(i);
        if (!entry) break;
        auto* sprite = dynamic_cast<TouchSprite*>(entry);
        // An entry of another type is skipped and the walk goes on, whereas a null entry ends it.
        if (!sprite) continue;
        if (enabled)
            sprite->setTouchEnable();
        else
            sprite->setTouchDisable();
    }
}

// With an own priority of -10, type 3 gives -13, which cocos2d's touch dispatch asks before -10.
int MainLayer::getPartsTouchPriority(TouchPriorityTypes type) { return getTouchPriority() - type; }

void MainLayer::setButtonForDisplay(CCFlashSprite* sprite, const std::string& file) {
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(sprite, file);
}

TouchSprite* MainLayer::createButtonForTouch(CCFlashSprite* sprite, const std::string& file, CCObject* target,
                                             SEL_CallFuncND selector, int tag, int touchPriority) {
    // Tested first because the button's position is read from this sprite further down.
    if (!sprite) {
        CCLogError("MainLayer", "no symbol for the button '%s'", file.c_str());
        return nullptr;
    }
    TouchSprite* button = TouchSprite::create(file.c_str(), target, selector, 0, kPressScale);
    if (!button) return nullptr;
    button->setPositionByFlashPos(sprite->getPosition(), true);
    button->setTag(tag);
    button->setTouchPriority(touchPriority);
    return button;
}

// The old picture goes before the new one is loaded, so a failed load leaves the screen without a
// background instead of with the wrong one.
void MainLayer::changeBackground(int number) {
    if (m_background) {
        m_background->removeFromParentAndCleanup(true);
        m_background.reset();
    }
    // The scene must have recorded its previous screen by now; prepareMainLayer does that before
    // the new screen is built.
    const int previous = m_mainScene ? m_mainScene->getPreviousLayer() : MainScene::kLayerNone;
    const std::string file = mainframe::backgroundOfScreen(number, previous);
    CCSprite* picture = CCSprite::create(file.c_str());
    if (!picture) {
        CCLogError("MainLayer", "screen %d: no background picture '%s'", number, file.c_str());
        return;
    }
    // With the anchor at its lower left corner, the picture starts at the layer's origin whatever
    // its size.
    picture->setAnchorPoint(CCPoint(0, 0));
    picture->setPosition(CCPoint(0, 0));
    addChild(picture, kBackgroundZ);
    m_background = picture;
}

void MainLayer::setFlashSpriteSizeToPlayer(CCFlashPlayer* player, int index) {
    flash()->setFlashSpriteSizeToPlayer(player, index);
}

void MainLayer::removeFlashSprite(CCFlashPlayer* player, int index) { flash()->removeFlashSprite(player, index); }

void MainLayer::setFlashPlayerOnFlashPlayer(CCFlashPlayer* player, int index, CCFlashPlayer* other) {
    flash()->setFlashPlayerOnFlashPlayer(player, index, other);
}

void MainLayer::addFlashSpriteToOtherNode(CCFlashPlayer* player, int index, CCNode* node, int zOrder, int tag) {
    flash()->addFlashSpriteToOtherNode(player, index, node, zOrder, tag);
}

void MainLayer::changeDisplayFrameOfFlashSprite(CCFlashPlayer* player, int index, const std::string& file) {
    flash()->changeDisplayFrameOfFlashSprite(player, index, file);
}

void MainLayer::setAttributeIcon(CCFlashPlayer* player, int index, int attribute) {
    flash()->setAttributeIcon(player, index, attribute);
}

void MainLayer::setAttributeBack(CCFlashPlayer* player, int index, int attribute) {
    flash()->changeDisplayFrameOfFlashSprite(player, index, FlashManager::getPlateFileName('z', attribute));
}

// The badge becomes a child of the button, so it moves, scales and disappears with it. A second
// call adds another badge and does not replace the first.
void MainLayer::setNumberIconOnTouchSprite(TouchSprite* sprite, const CCPoint& point, int number) {
    if (!sprite) return;
    CCFlashPlayer* icon = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!icon) {
        CCLogError("MainLayer", "number icon %d: the parts animation '%s' could not be loaded", number,
                   FlashManager::kPartsAnimation);
        return;
    }
    icon->setSceneForIndex(kNumberIconScene);
    icon->setPosition(point);
    FontManager::sharedFontManager()->setBMFontToFlash(icon, kNumberIconSymbol, std::to_string(number),
                                                       kNumberIconFont, kAlignCentre, 0);
    sprite->addChild(icon);
}

// Fills the shared face-plate scene from the member's character: level, rarity, plate, face and
// leader mark, then clears the symbols this tile does not use. The number picks the variant: 901
// stops early with the face alone, 205 adds a rarity line, and others get the plain tile.
CCFlashPlayer* MainLayer::createFaceSet(int number, MyPartyDetail* member, CharacterTypes mark) {
    MyCharacter* youkai = member ? member->getMyCharacter() : nullptr;
    // Each step passes a null on, so the single test of info covers a missing member, character or
    // character info.
    CharacterInfo* info = youkai ? youkai->getCharacterInfo() : nullptr;
    if (!info) {
        CCLogError("MainLayer", "createFaceSet %d: no youkai for the party member", number);
        return nullptr;
    }
    CCFlashPlayer* tile = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!tile) return nullptr;
    tile->setSceneForIndex(FlashManager::kSceneFacePlate);
    setFlashSpriteSizeToPlayer(tile, kTileBase);
    const bool faceOnly = number == kFaceSetOnly;
    if (!faceOnly)
        FontManager::sharedFontManager()->setBMFontToFlash(tile, kTileLevel, youkai->getLevelText(true), kLevelFont,
                                                           kAlignLeft, 0);
    changeDisplayFrameOfFlashSprite(tile, kTileRarity, info->getRarityIconFileName());
    setAttributeBack(tile, kTilePlate, info->getattribute());
    changeDisplayFrameOfFlashSprite(tile, kTileFace, youkai->getFaceIconFileName(false));
    // A mark other than these two leaves the leader symbol as the animation draws it.
    if (mark == kCharacterLeader)
        changeDisplayFrameOfFlashSprite(tile, kTileLeader, kLeaderMark);
    else if (mark == kCharacterNoLeaderMark)
        removeFlashSprite(tile, kTileLeader);
    // 26 and 27 are clips, so these go whatever their kind.
    for (int symbol : kTileRemoved) flash()->removeFlashObject(tile, symbol);
    for (int symbol : kTileHidden) flash()->setVisibleToNode(tile, symbol, false);
    // Returning here is what keeps the lower parts of the face-only tile and leaves out the rarity
    // line.
    if (faceOnly) return tile;
    for (int symbol : kTileLowerParts) removeFlashSprite(tile, symbol);
    const std::string line = info->getRarityLineFileName();
    if (number == kFaceSetQuestParty && !line.empty()) {
        // The line is attached to the plate, not the tile, so it follows the plate and starts at
        // its lower left corner. If either is missing, the tile is still returned without the
        // line.
        CCNode* plate = tile->getObjectFromIndex(kTilePlate);
        CCSprite* lineSprite = CCSprite::create(line.c_str());
        if (plate && lineSprite) {
            lineSprite->setAnchorPoint(CCPoint(0, 0));
            plate->addChild(lineSprite);
        }
    }
    return tile;
}
