/*
 * Works on Flash animations by symbol index: it swaps pictures, puts buttons and controls into
 * symbols, removes or hides symbols, and builds whole face plates and item icons. The helpers look
 * a symbol up first and do nothing, or return null, when the lookup gives null. The plate and icon
 * builders copy one scene out of the parts animation, replace its pictures by the character's or
 * item's data, then remove or hide the symbols they do not want. Apart from the shared instance
 * there is no state here, so results depend on the arguments, the game data and the settings.
 */
#include "FlashManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "AppPlatform.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCControlSlider.h"
#include "CCEditBox.h"
#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCMovieClip.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfos.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "ObjectData.h"
#include "SettingData.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"

namespace {

// Shared by the node's first picture and by the later toggle, so both show a state in the same
// way.
const char* saveSdPicture(bool on) { return on ? "png/button/icon_check.png" : "png/button/icon_check_null.png"; }

constexpr const char* kTag = "FlashManager";

FlashManager* s_shared = nullptr;

// The rarity picture of the face plate that the small rarity icon replaces.
constexpr const char* kRarityPicture = "rarity_58x32_N.png";

// These are the right-hand ends of the three volume sliders, so a slider pushed fully to the right
// reports 0.4, 0.45 or 0.7 and not 1.
constexpr float kBgmVolumeMaximum = 0.4f;
constexpr float kSeVolumeMaximum = 0.45f;
constexpr float kVoiceVolumeMaximum = 0.7f;

// Exchanging labels: each is fully shown for this long, then cross-fades into the next.
constexpr float kExchangeShown = 1.5f;
// One label's turn is the sum of both times, 1.75 s; three labels make a cycle of 5.25 s.
constexpr float kExchangeFade = 0.25f;

// Indices without an object are skipped. A hidden symbol stays in the player and can still be
// measured or changed, unlike one taken out by remove().
void hide(CCFlashPlayer* player, std::initializer_list<int> indices) {
    for (int i : indices)
        if (CCNode* node = player->getObjectFromIndex(static_cast<unsigned int>(i))) node->setVisible(false);
}

// The builders go on using their fixed indices after a removal, so they rely on the other symbols
// keeping their numbers.
void remove(CCFlashPlayer* player, int index) {
    if (CCNode* node = player->getObjectFromIndex(static_cast<unsigned int>(index)))
        node->removeFromParentAndCleanup(true);
}

// Face-plate symbols the builders name.
enum FacePlate : int {
    // The numbers belong to the artwork of the face-plate scene and must change together with it.
    // createFaceSet() uses some of the same symbols by bare number.
    kPlateBase = 0,
    kPlatePlate = 1,
    kPlateFace = 3,
    kPlateAttribute = 4,
    kPlateRarity = 9,
    kPlateLevel = 14,
    kPlateFrame = 17,
    kPlateUchouten = 26,
    kPlateUchoutenMax = 27,
};
// Used for both the level and the bonus label, which share one symbol and take turns in it.
constexpr int kLevelFont = FontManager::kBMFont20;
// A plate with the uchouten badge sits this much higher, so the badge stays inside its row.
constexpr float kUchoutenLift = 8;

// Item-icon symbols.
enum ItemIcon : int { kIconBase = 0, kIconIcon = 1, kIconFace = 3, kIconRarity = 4 };

// The base picture of a non-youkai object: types 1 and 5 have base 0, the others take it from the id.
int itemBaseNumber(int type, const std::string& id) {
    // The type is tested before the id, so type 1 with id "13" gives 0, while type 2 with id "13"
    // gives 3. An id that is no number reads as 0 and ends at -1, for which getItemBaseFileName()
    // returns an empty name.
    if (type == 1 || type == 5) return 0;
    switch (std::atoi(id.c_str())) {
        case 1:
        case 11:
            return 1;
        case 2:
        case 12:
            return 2;
        case 3:
        case 13:
            return 3;
        case 4:
        case 14:
            return 4;
        case 5:
        case 15:
            return 5;
        case 16:
            return 0;
        default:
            return -1;
    }
}

CCPoint centreOf(const CCSize& size) { return CCPoint(size.width / 2, size.height / 2); }

}  // namespace

FlashManager* FlashManager::sharedFlashManager() {
    // Made on the first call. After purge() the pointer is null again, so a later call makes a new
    // instance; pointers kept from before must not be used.
    if (!s_shared) s_shared = new FlashManager();
    return s_shared;
}

void FlashManager::purge() { CC_SAFE_RELEASE_NULL(s_shared); }

// --- pictures
// ------------------------------------------------------------------------------------------------------

void FlashManager::changeDisplayFrameOfFlashSprite(CCFlashSprite* sprite, const std::string& path) {
    // The overloads that take an index pass their lookup result straight in, so this check also
    // ends their work when the lookup gave null.
    if (!sprite) return;
    // The cache returns the texture already loaded for a path, so plates that share a picture
    // share one texture.
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    if (!texture) {
        CCLogError(kTag, "no picture '%s' for the symbol", path.c_str());
        return;
    }
    // The frame covers the whole picture, so the symbol takes the new picture's size and not that
    // of the one it replaces.
    sprite->setDisplayFrame(
        CCSpriteFrame::createWithTexture(texture, CCRect(CCPointZero, texture->getContentSize())));
}

void FlashManager::changeDisplayFrameOfFlashSprite(CCFlashPlayer* player, int index,
                                                   const std::string& path) {
    changeDisplayFrameOfFlashSprite(
        FlashSymbol::as<CCFlashSprite>(player, index, "changeDisplayFrameOfFlashSprite"), path);
}

void FlashManager::changeDisplayFrameOfFlashSprite(CCMovieClip* clip, int index, const std::string& path) {
    changeDisplayFrameOfFlashSprite(
        FlashSymbol::as<CCFlashSprite>(clip, index, "changeDisplayFrameOfFlashSprite"), path);
}

void FlashManager::setAttributeIcon(CCFlashPlayer* player, int index, int attribute) {
    CCNode* symbol = FlashSymbol::at(player, index, "setAttributeIcon");
    if (!symbol) return;
    CCSprite* icon = CCSprite::create(getAttributeIconFileName(attribute).c_str());
    if (!icon) return;
    // With the lower left corner as anchor and no position set, the icon starts at the symbol's
    // own origin and, once scaled, covers its content area.
    icon->setAnchorPoint(CCPointZero);
    const CCSize& want = symbol->getContentSize();
    const CCSize& have = icon->getContentSize();
    // A 64 by 64 picture in a 32 by 32 symbol is scaled by 0.5 each way. A picture without width
    // or height gets scale 0 instead of a division by zero.
    icon->setScaleX(have.width > 0 ? want.width / have.width : 0);
    icon->setScaleY(have.height > 0 ? want.height / have.height : 0);
    symbol->addChild(icon);
}

// --- sizes
// -----------------------------------------------------------------------------------------------------------

void FlashManager::setFlashSpriteSizeToPlayer(CCFlashPlayer* player, int index) {
    // The bounding box counts the symbol's scale: a symbol 100 wide at scale 0.5 makes the player
    // 50 wide.
    if (CCNode* symbol = FlashSymbol::at(player, index, "setFlashSpriteSizeToPlayer"))
        player->setContentSize(symbol->boundingBox().size);
}

void FlashManager::setMovieClipSizeToPlayer(CCFlashPlayer* player, int index, int objectIndex) {
    auto* clip = FlashSymbol::as<CCMovieClip>(player, index, "setMovieClipSizeToPlayer");
    // The box is measured in the clip's coordinates, so a scale on the clip itself is not part of
    // the size.
    if (CCNode* object = FlashSymbol::at(clip, objectIndex, "setMovieClipSizeToPlayer"))
        player->setContentSize(object->boundingBox().size);
}

// --- touch buttons in symbols
// ---------------------------------------------------------------------------------------------

TouchSprite* FlashManager::putIntoSymbol(CCNode* symbol, const CCPoint& at, TouchSprite* sprite, int tag,
                                         int touchPriority, float pressScale) {
    // Catches a missing symbol as well as a button that could not be created, so callers can pass
    // a factory's result unchecked.
    if (!symbol || !sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setTag(tag);
    // Tag and priority are set before addChild(), because adding to a running parent enters the
    // sprite at once.
    sprite->setTouchPriority(touchPriority);
    sprite->setPressScale(pressScale);
    symbol->addChild(sprite);
    return sprite;
}

namespace {

// The button make() builds (only when the symbol is there), centred in the Flash sprite symbol.
template <class Make>
TouchSprite* intoSprite(FlashManager* manager, CCFlashSprite* symbol, Make make, int tag, int touchPriority,
                        float pressScale) {
    // The check comes before make() is called, so no button is built for a symbol that is not
    // there.
    if (!symbol) return nullptr;
    // Children live in the symbol's unscaled coordinates, hence the content size: a 200 by 80
    // symbol gives (100, 40) whatever its scale.
    return manager->putIntoSymbol(symbol, centreOf(symbol->getContentSize()), make(), tag, touchPriority,
                                  pressScale);
}

auto pictureButton(const std::string& file, CCObject* target, SEL_CallFuncND selector, int tag) {
    // Captures by value, because the lambda outlives this call; the file name is copied into it as
    // a string.
    return [=] { return TouchSprite::create(file.c_str(), target, selector, tag, 1.05f); };
}

auto nodeButton(CCNode* node, CCObject* target, SEL_CallFuncND selector, int tag) {
    // Only the pointer to the node is copied and no reference is taken, so the node must live
    // until the lambda has been called, which the callers here do at once.
    return [=] { return TouchSprite::create(node, target, selector, tag, 1.05f); };
}

constexpr const char* kAddTouchSprite = "addTouchSpriteToFlashSprite";

}  // namespace

TouchSprite* FlashManager::addTouchSpriteToFlashSprite(CCFlashPlayer* player, int index, TouchSprite* sprite,
                                                       int tag, int touchPriority, float pressScale) {
    // The sprite exists already, so the lambda merely hands it over. If the symbol is missing,
    // null is returned and the sprite is left untouched, without a parent.
    return intoSprite(
        this, FlashSymbol::as<CCFlashSprite>(player, index, kAddTouchSprite), [=] { return sprite; }, tag,
        touchPriority, pressScale);
}

TouchSprite* FlashManager::addTouchSpriteToFlashSprite(CCMovieClip* clip, int index, TouchSprite* sprite,
                                                       int tag, int touchPriority, float pressScale) {
    return intoSprite(
        this, FlashSymbol::as<CCFlashSprite>(clip, index, kAddTouchSprite), [=] { return sprite; }, tag,
        touchPriority, pressScale);
}

TouchSprite* FlashManager::addTouchSpriteToFlashSprite(CCFlashPlayer* player, int index,
                                                       const std::string& file, CCObject* target,
                                                       SEL_CallFuncND selector, int tag, int touchPriority,
                                                       float pressScale) {
    // The tag goes both to the button's creation and to putIntoSymbol(), which sets it on the node
    // for later lookups by tag.
    return intoSprite(this, FlashSymbol::as<CCFlashSprite>(player, index, kAddTouchSprite),
                      pictureButton(file, target, selector, tag), tag, touchPriority, pressScale);
}

TouchSprite* FlashManager::addTouchSpriteToFlashSprite(CCMovieClip* clip, int index, const std::string& file,
                                                       CCObject* target, SEL_CallFuncND selector, int tag,
                                                       int touchPriority, float pressScale) {
    return intoSprite(this, FlashSymbol::as<CCFlashSprite>(clip, index, kAddTouchSprite),
                      pictureButton(file, target, selector, tag), tag, touchPriority, pressScale);
}

TouchSprite* FlashManager::createTouchSpriteToFlashSprite(CCFlashPlayer* player, int index,
                                                          const std::string& file, CCObject* target,
                                                          SEL_CallFuncND selector, int tag, int touchPriority,
                                                          float pressScale) {
    // A second name for the overload with a file name; a change there holds for both.
    return addTouchSpriteToFlashSprite(player, index, file, target, selector, tag, touchPriority, pressScale);
}

TouchSprite* FlashManager::createTouchSpriteToFlashSprite(CCMovieClip* clip, int index,
                                                          const std::string& file, CCObject* target,
                                                          SEL_CallFuncND selector, int tag, int touchPriority,
                                                          float pressScale) {
    return addTouchSpriteToFlashSprite(clip, index, file, target, selector, tag, touchPriority, pressScale);
}

TouchSprite* FlashManager::addTouchSpriteToFlashSprite(CCFlashPlayer* player, int index, CCNode* node,
                                                       CCObject* target, SEL_CallFuncND selector, int tag,
                                                       int touchPriority, float pressScale) {
    return intoSprite(this, FlashSymbol::as<CCFlashSprite>(player, index, kAddTouchSprite),
                      nodeButton(node, target, selector, tag), tag, touchPriority, pressScale);
}

TouchSprite* FlashManager::addTouchSpriteToFlashSprite(CCMovieClip* clip, int index, CCNode* node,
                                                       CCObject* target, SEL_CallFuncND selector, int tag,
                                                       int touchPriority, float pressScale) {
    return intoSprite(this, FlashSymbol::as<CCFlashSprite>(clip, index, kAddTouchSprite),
                      nodeButton(node, target, selector, tag), tag, touchPriority, pressScale);
}

TouchSprite* FlashManager::addTouchSpriteToMovieClip(CCFlashPlayer* player, int index, CCNode* node,
                                                     CCObject* target, SEL_CallFuncND selector, int tag,
                                                     int touchPriority, float pressScale) {
    auto* clip = FlashSymbol::as<CCMovieClip>(player, index, "addTouchSpriteToMovieClip");
    if (!clip) return nullptr;
    // Centres by the bounding box, which includes the clip's scale, where the Flash sprite
    // versions use the content size. The factory is called on the spot, since the clip has been
    // checked just above.
    return putIntoSymbol(clip, centreOf(clip->boundingBox().size), nodeButton(node, target, selector, tag)(),
                         tag, touchPriority, pressScale);
}

TouchSortButton* FlashManager::createBtnSort(CCFlashPlayer* player, int index, CCObject* target,
                                             SEL_CallFuncND selector, int sortType, int touchPriority,
                                             int tag) {
    CCNode* symbol = FlashSymbol::at(player, index, "createBtnSort");
    if (!symbol) return nullptr;
    TouchSortButton* button = TouchSortButton::create(sortType, target, selector, tag);
    if (!button) return nullptr;
    // The sort button is set up here and not through putIntoSymbol(), so it gets the multi-push
    // setting and no press scale.
    button->setMultiPush(true);
    button->setTag(tag);
    button->setTouchPriority(touchPriority);
    button->setPosition(centreOf(symbol->boundingBox().size));
    symbol->addChild(button);
    return button;
}

void FlashManager::setCCMenuTouchPriority(CCFlashPlayer* player, int index, int priority) {
    auto* item = FlashSymbol::as<CCMenuItem>(player, index, "setCCMenuTouchPriority");
    if (!item) return;
    // The touch priority belongs to the menu and not to the item, so the change reaches the other
    // items of the same menu as well.
    if (auto* menu = dynamic_cast<CCMenu*>(item->getParent())) menu->setHandlerPriority(priority);
}

// --- removing, showing, moving
// ------------------------------------------------------------------------------------------------

void FlashManager::removeFlashSprite(CCFlashPlayer* player, int index) {
    // Acts on a Flash sprite only. For a symbol whose class is not known, removeFlashObject()
    // takes any node.
    if (CCNode* node = FlashSymbol::as<CCFlashSprite>(player, index, "removeFlashSprite"))
        node->removeFromParentAndCleanup(true);
}

void FlashManager::removeFlashSprite(CCMovieClip* clip, int index) {
    if (CCNode* node = FlashSymbol::as<CCFlashSprite>(clip, index, "removeFlashSprite"))
        node->removeFromParentAndCleanup(true);
}

void FlashManager::removeMovieClip(CCFlashPlayer* player, int index) {
    if (CCNode* node = FlashSymbol::as<CCMovieClip>(player, index, "removeMovieClip"))
        node->removeFromParentAndCleanup(true);
}

void FlashManager::removeFlashObject(CCFlashPlayer* player, int index) {
    // Looks the symbol up as a plain node, so clips and sprites are removed alike, together with
    // the buttons or labels put into them.
    if (CCNode* node = FlashSymbol::at(player, index, "removeFlashObject"))
        node->removeFromParentAndCleanup(true);
}

void FlashManager::removeAllChildren(CCFlashPlayer* player, int index) {
    // Empties the symbol but keeps it in place, so it can be filled again under the same index.
    if (CCNode* node = FlashSymbol::at(player, index, "removeAllChildren"))
        node->removeAllChildrenWithCleanup(true);
}

void FlashManager::removeAllChildren(CCMovieClip* clip, int index) {
    if (CCNode* node = FlashSymbol::at(clip, index, "removeAllChildren"))
        node->removeAllChildrenWithCleanup(true);
}

void FlashManager::removeFlashSpriteChildByTag(CCFlashPlayer* player, int index, int tag) {
    if (CCNode* node = FlashSymbol::at(player, index, "removeFlashSpriteChildByTag"))
        if (CCNode* child = node->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

void FlashManager::removeFlashSpriteChildByTag(CCMovieClip* clip, int index, int tag) {
    if (CCNode* node = FlashSymbol::at(clip, index, "removeFlashSpriteChildByTag"))
        if (CCNode* child = node->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

void FlashManager::setVisibleToNode(CCFlashPlayer* player, int index, bool visible) {
    if (CCNode* node = FlashSymbol::at(player, index, "setVisibleToNode")) node->setVisible(visible);
}

void FlashManager::setVisibleToNode(CCMovieClip* clip, int index, bool visible) {
    if (CCNode* node = FlashSymbol::at(clip, index, "setVisibleToNode")) node->setVisible(visible);
}

void FlashManager::setFlashPlayerOnFlashPlayer(CCFlashPlayer* player, int index, CCFlashPlayer* other) {
    CCNode* symbol = FlashSymbol::at(player, index, "setFlashPlayerOnFlashPlayer");
    if (!symbol || !other) return;
    const CCSize size = symbol->boundingBox().size;
    const CCPoint& at = symbol->getPosition();
    other->setAnchorPoint(CCPointZero);
    // The symbol's position is taken as its top left corner. At (100, 200) with a size of 40 by 20
    // the other player's origin lands on the centre, (120, 190).
    other->setPosition(CCPoint(at.x + size.width / 2, at.y - size.height / 2));
    // Added to the player and not to the symbol, because the position was worked out in the
    // player's coordinates.
    player->addChild(other);
}

void FlashManager::addFlashSpriteToOtherNode(CCFlashPlayer* player, int index, CCNode* node, int zOrder,
                                             int tag) {
    CCNode* symbol = FlashSymbol::at(player, index, "addFlashSpriteToOtherNode");
    if (!symbol || !node) return;
    // The parent may hold the last reference, so without this one the symbol could be freed
    // between leaving the old parent and joining the new one.
    CCRefPtr<CCNode> keep(symbol);
    // Without cleanup, the symbol's running actions survive the move. Its position is kept too and
    // from now on counts in the new parent's coordinates.
    symbol->removeFromParentAndCleanup(false);
    node->addChild(symbol, zOrder, tag);
}

// --- controls
// ----------------------------------------------------------------------------------------------------------------

CCEditBox* FlashManager::createEditBox(CCFlashPlayer* player, int index, EditBoxInputMode inputMode,
                                       KeyboardReturnType returnType) {
    CCNode* symbol = FlashSymbol::at(player, index, "createEditBox");
    if (!symbol) return nullptr;
    // A background of one pixel, stretched to the size of the box.
    CCScale9Sprite* background =
        CCScale9Sprite::create("fadetex1x1.png", CCRect(0, 0, 1, 1), CCRect(0, 0, 1, 1));
    if (!background) {
        CCLogError(kTag, "createEditBox: no background picture 'fadetex1x1.png'");
        return nullptr;
    }
    CCEditBox* box = CCEditBox::create(symbol->boundingBox().size, background);
    if (!box) return nullptr;
    box->setAnchorPoint(CCPointZero);
    box->setInputMode(inputMode);
    box->setReturnType(returnType);
    // The box already has the symbol's scaled size and would be scaled again as its child. With a
    // symbol 100 wide at scale 2 the box is made 200 wide and scaled by 0.5, so it shows at 200
    // and not 400. A scale of 0 has no inverse and gives 0.
    const float sx = symbol->getScaleX(), sy = symbol->getScaleY();
    box->setScaleX(sx != 0 ? 1 / sx : 0);
    box->setScaleY(sy != 0 ? 1 / sy : 0);
    symbol->addChild(box);
    return box;
}

CCControlSlider* FlashManager::createVolumeSlider(CCFlashPlayer* player, int index, float value,
                                                  CCObject* target, SEL_CCControlHandler selector,
                                                  float maximum) {
    CCNode* symbol = FlashSymbol::at(player, index, "createVolumeSlider");
    if (!symbol) return nullptr;
    CCControlSlider* slider =
        CCControlSlider::create("png/parts/grey_bar.png", "png/parts/pink_bar.png", "png/parts/tsumami.png");
    if (!slider) {
        CCLogError(kTag, "createVolumeSlider: the slider's pictures cannot be loaded");
        return nullptr;
    }
    // The range has to be in place before setValue(), which fits the value into it.
    slider->setMinimumValue(0);
    slider->setMaximumValue(maximum);
    slider->setMaximumAllowedValue(maximum);
    // A stored music volume of 1 is shown as 0.4, the end of that slider.
    slider->setValue(std::min(value, maximum));
    slider->setAnchorPoint(CCPoint(0, 0.5f));
    // Attached after the starting value is set, so that setting it does not call the target as if
    // the player had moved the slider.
    if (target && selector)
        slider->addTargetWithActionForControlEvents(target, selector, CCControlEventValueChanged);
    symbol->addChild(slider);
    return slider;
}

CCControlSlider* FlashManager::createBgmVolumeSlider(CCFlashPlayer* player, int index, float value,
                                                     CCObject* target, SEL_CCControlHandler selector) {
    return createVolumeSlider(player, index, value, target, selector, kBgmVolumeMaximum);
}

CCControlSlider* FlashManager::createSeVolumeSlider(CCFlashPlayer* player, int index, float value,
                                                    CCObject* target, SEL_CCControlHandler selector) {
    return createVolumeSlider(player, index, value, target, selector, kSeVolumeMaximum);
}

CCControlSlider* FlashManager::createVoiceVolumeSlider(CCFlashPlayer* player, int index, float value,
                                                       CCObject* target, SEL_CCControlHandler selector) {
    return createVolumeSlider(player, index, value, target, selector, kVoiceVolumeMaximum);
}

CCSprite* FlashManager::progressBar(CCNode* symbol, const std::string& file, int tag) {
    if (!symbol) return nullptr;
    CCSprite* bar = CCSprite::create(file.c_str());
    if (!bar) return nullptr;
    const CCPoint& at = symbol->getPosition();
    // Anchored at the middle of its left edge, so a horizontal scale makes the bar grow to the
    // right from a fixed start.
    bar->setAnchorPoint(CCPoint(0, 0.5f));
    // The position is in the coordinates of the symbol's parent: a symbol at (50, 300) with a
    // height of 20 gives (50, 290). The bar is returned without a parent, and the caller has to
    // add it where these coordinates hold.
    bar->setPosition(CCPoint(at.x, at.y - symbol->boundingBox().size.height / 2));
    bar->setTag(tag);
    return bar;
}

CCSprite* FlashManager::createProgressBar(CCFlashPlayer* player, int index, const std::string& file,
                                          int tag) {
    return progressBar(FlashSymbol::at(player, index, "createProgressBar"), file, tag);
}

CCSprite* FlashManager::createProgressBar(CCMovieClip* clip, int index, const std::string& file, int tag) {
    return progressBar(FlashSymbol::at(clip, index, "createProgressBar"), file, tag);
}

void FlashManager::setShaderKind(CCNode* node, CCFlashPlayer::ShaderKind kind) {
    if (!node) return;
    // Plain nodes are passed over but their children are still visited, so a player nested inside
    // a sprite or a clip gets the shader too.
    if (auto* player = dynamic_cast<CCFlashPlayer*>(node)) player->setShader(kind);
    if (CCArray* children = node->getChildren())
        for (CCObject* child : *children) setShaderKind(static_cast<CCNode*>(child), kind);
}

// --- the save-to-SD check box
// -------------------------------------------------------------------------------------------------

bool FlashManager::isCheckSaveSd() {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (!settings) return false;
    const int move = settings->getMoveResourcesType();
    // A pending move counts before the present place: move type 2 ticks the box wherever the
    // resources are, type 1 clears it even with path type 2, and only type 0 lets the path type
    // decide.
    return move == 2 || (move == 0 && settings->getResourcePathType() == 2);
}

CCFlashPlayer* FlashManager::createSaveSdNode(CCObject* target, SEL_CallFuncND selector, int touchPriority) {
    // Without external storage there is nothing to choose, so callers must be ready for null even
    // when the animation itself is fine.
    if (!AppPlatform::isExternalStorageAvailable()) return nullptr;
    CCFlashPlayer* player = CCFlashPlayer::create(kPartsAnimation);
    if (!player) return nullptr;
    player->setSceneForIndex(kSceneSaveSd);
    // The size comes from symbol 0, so a caller can line the node up by its content size.
    setFlashSpriteSizeToPlayer(player, 0);
    // The press scale of 1 keeps the check box from growing under the finger.
    addTouchSpriteToFlashSprite(player, 2, saveSdPicture(isCheckSaveSd()), target, selector, 0, touchPriority, 1.0f);
    return player;
}

void FlashManager::showSaveSdCheck(TouchSprite* check, bool on) {
    if (!check) return;
    if (CCTexture2D* picture = CCTextureCache::sharedTextureCache()->addImage(saveSdPicture(on))) {
        check->setTexture(picture);
        // Setting a texture leaves the old rectangle in force, so it is set to the new picture's
        // full size.
        check->setTextureRect(CCRect(CCPointZero, picture->getContentSize()));
    }
    // Stands outside the picture's check, so the box can be tapped again even if the picture did
    // not load.
    check->setTouchEnable();
}

// --- face plates and labels
// --------------------------------------------------------------------------------------------------------

CCFlashPlayer* FlashManager::createFaceSet(CCFlashPlayer* parts, const std::string& characterId,
                                           bool smallRarity) {
    if (!parts) return nullptr;
    CharacterInfos* characters = GameManager::sharedGameManager()->getCharacters();
    CharacterInfo* info = characters ? characters->getCharacterInfoById(characterId) : nullptr;
    // Registered on the parts before the scene is copied, since the copy is made from them. It is
    // not taken back here, so the parts keep this replacement after the call.
    if (info && smallRarity)
        parts->setChangeImageData(kRarityPicture, info->getRaritySmallIconFileName().c_str());
    CCFlashPlayer* copy = parts->copySceneWithIndex(kSceneFacePlate);
    if (!copy) {
        CCLogError(kTag, "createFaceSet: the parts animation has no face-plate scene %u", kSceneFacePlate);
        return nullptr;
    }
    // For an unknown id the plate is still returned, with the pictures the scene came with.
    if (info) {
        changeDisplayFrameOfFlashSprite(copy, 3, info->getFaceIconFileName(false));
        setAttributeIcon(copy, 4, info->getattribute());
        changeDisplayFrameOfFlashSprite(copy, 0, getPlateFileName('z', info->getattribute()));
    }
    // Measured from symbol 0 after its picture has been changed, so the size is that of the new
    // plate picture.
    setFlashSpriteSizeToPlayer(copy, 0);
    hide(copy, {0, 14, 15, 5, 10, 11, 7, 6, 12, 13, 1, 9, 16, 18, 19, 25, 26, 27});
    return copy;
}

void FlashManager::setExchangeAnimation(CCArray* labels) {
    // A single label has nothing to take turns with and stays as it is.
    if (!labels || labels->count() < 2) return;
    const unsigned int n = labels->count();
    const float turn = kExchangeShown + kExchangeFade;
    // Label i's turn starts (its fade-in) at turn × i − fade; label 0 starts the cycle fully shown.
    const float hidden = turn * static_cast<float>(n) - turn - kExchangeFade;
    // The steps of each label add up to turn × n, which keeps the endless loops in step. With
    // three labels label 0 takes 1.5 + 0.25 + 3.25 + 0.25 = 5.25 s, and label 1 takes 1.5 + 0.25 +
    // 1.5 + 0.25 + 1.75 = 5.25 s. Anyone changing one delay has to keep this sum.
    for (unsigned int i = 0; i < n; ++i) {
        auto* label = dynamic_cast<CCNode*>(labels->objectAtIndex(i));
        // An entry that is no node is skipped, but its turn still passes in the others' timing.
        if (!label) continue;
        CCArray* steps = CCArray::create();
        if (i == 0) {
            label->setVisible(true);
            steps->addObject(CCDelayTime::create(kExchangeShown));
            // Starts at 1.5 s, the moment label 1 begins its fade-in, so the two cross.
            steps->addObject(CCFadeOut::create(kExchangeFade));
            steps->addObject(CCHide::create());
            steps->addObject(CCDelayTime::create(hidden));
            // Shown before the fade-in, as a hidden node draws nothing whatever its opacity.
            steps->addObject(CCShow::create());
            steps->addObject(CCFadeIn::create(kExchangeFade));
        } else {
            label->setVisible(false);
            steps->addObject(CCDelayTime::create(turn * static_cast<float>(i) - kExchangeFade));
            steps->addObject(CCShow::create());
            steps->addObject(CCFadeIn::create(kExchangeFade));
            steps->addObject(CCDelayTime::create(kExchangeShown));
            steps->addObject(CCFadeOut::create(kExchangeFade));
            steps->addObject(CCHide::create());
            // The rest of the cycle after this label's turn; for the last label it is 0, because
            // label 0 has already faded in again by then.
            steps->addObject(CCDelayTime::create(turn * static_cast<float>(n - i - 1)));
        }
        label->runAction(CCRepeatForever::create(CCSequence::create(steps)));
    }
}

CCFlashPlayer* FlashManager::createFaceSet2(CCFlashPlayer* parts, MyCharacter* youkai, int levelTag,
                                            int bonusTag, bool showBonus, CCArray* labels,
                                            bool showUchouten) {
    if (!parts || !youkai) return nullptr;
    CCFlashPlayer* copy = parts->copySceneWithIndex(kSceneFacePlate);
    if (!copy) {
        CCLogError(kTag, "createFaceSet2: the parts animation has no face-plate scene %u", kSceneFacePlate);
        return nullptr;
    }
    CharacterInfo* info = youkai->getCharacterInfo();
    // Without character data the rarity and plate pictures stay as in the scene; the face and the
    // level come from the youkai itself and are set in either case.
    if (info) {
        changeDisplayFrameOfFlashSprite(copy, kPlateRarity, info->getRarityIconFileName());
        changeDisplayFrameOfFlashSprite(copy, kPlateAttribute, getPlateFileName('f', info->getattribute()));
        changeDisplayFrameOfFlashSprite(copy, kPlatePlate, getPlateFileName('z', info->getattribute()));
    }
    changeDisplayFrameOfFlashSprite(copy, kPlateFace, youkai->getFaceIconFileName(false));

    FontManager* fonts = FontManager::sharedFontManager();
    CCLabelBMFont* level =
        fonts->addBMFontToFlash(copy, kPlateLevel, youkai->getLevelText(true), kLevelFont, 0, levelTag);
    // Added before the bonus, so setExchangeAnimation() treats the level as label 0, the one
    // visible at the start.
    if (level && labels) labels->addObject(level);
    // The bonus goes into the same symbol as the level and would lie on top of it. A caller who
    // passes labels is meant to run setExchangeAnimation() on them afterwards.
    if (showBonus && youkai->getBonusNum() > 0) {
        CCLabelBMFont* bonus =
            fonts->addColoredBMFontToFlashSprite(copy, kPlateLevel, youkai->getBonusTotalText(true),
                                                 kLevelFont, FontManager::kBMFontColorCyan, 0, bonusTag);
        if (bonus && labels) labels->addObject(bonus);
    }

    const std::string line = info ? info->getRarityLineFileName() : std::string();
    // An empty name means no line picture; a picture that cannot be loaded is left out in the same
    // way and the plate is still built.
    if (!line.empty())
        if (CCNode* plate = copy->getObjectFromIndex(kPlatePlate))
            if (CCSprite* sprite = CCSprite::create(line.c_str())) {
                sprite->setAnchorPoint(CCPointZero);
                plate->addChild(sprite);
            }

    if (showUchouten && youkai->getUchoutenNum() > 0) {
        // The scene holds two badges and one is kept: 3 of 5 removes kPlateUchoutenMax, 5 of 5
        // removes kPlateUchouten.
        const bool atMaximum = youkai->getUchoutenNum() >= youkai->getUchoutenMax();
        remove(copy, atMaximum ? kPlateUchouten : kPlateUchoutenMax);
        auto* clip = FlashSymbol::as<CCMovieClip>(copy, atMaximum ? kPlateUchoutenMax : kPlateUchouten,
                                                  "createFaceSet2");
        // The number is a sprite inside the badge's clip, hence the lookup by index 0 within the
        // clip and not in the plate.
        if (clip) changeDisplayFrameOfFlashSprite(clip, 0, youkai->getUchoutenNumberIconName());
        // The lift is added to the plate's own position, so a caller who sets y afterwards
        // replaces it.
        copy->setPositionY(copy->getPositionY() + kUchoutenLift);
    } else {
        remove(copy, kPlateUchouten);
        remove(copy, kPlateUchoutenMax);
    }

    // The size is that of the frame symbol, so the badge does not enlarge the plate that rows are
    // laid out by.
    setFlashSpriteSizeToPlayer(copy, kPlateFrame);
    hide(copy, {2, 4, 5, 6, 15, 7, 8, 10, 11, 12, 13, 16, 18, 19, 25});
    return copy;
}

namespace {

MyCharacter* ownedYoukai(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    // Null stands both for a missing dictionary and for a card that is not found; the builders
    // below answer either with null.
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

}  // namespace

CCFlashPlayer* FlashManager::createFaceSet2(CCFlashPlayer* parts, const std::string& cardNo, int levelTag,
                                            int bonusTag, bool showBonus, CCArray* labels,
                                            bool showUchouten) {
    MyCharacter* youkai = ownedYoukai(cardNo);
    return youkai ? createFaceSet2(parts, youkai, levelTag, bonusTag, showBonus, labels, showUchouten)
                  : nullptr;
}

CCFlashPlayer* FlashManager::createFaceSet2(MyCharacter* youkai, bool showUchouten) {
    CCArray* labels = CCArray::create();
    CCFlashPlayer* plate =
        createFaceSet2(CCFlashPlayer::create(kPartsAnimation), youkai, 0, 0, true, labels, showUchouten);
    // Without a bonus the array holds the level alone, and the call leaves it steadily visible.
    if (plate) setExchangeAnimation(labels);
    return plate;
}

CCFlashPlayer* FlashManager::createFaceSet2(const std::string& cardNo, bool showUchouten) {
    MyCharacter* youkai = ownedYoukai(cardNo);
    return youkai ? createFaceSet2(youkai, showUchouten) : nullptr;
}

CCFlashPlayer* FlashManager::getUchotenIcon(MyCharacter* youkai, CCFlashPlayer* parts) {
    // A youkai without any uchouten has no badge, so null is an ordinary result here and not only
    // an error.
    if (!youkai || youkai->getUchoutenNum() <= 0) return nullptr;
    if (!parts) parts = CCFlashPlayer::create(kPartsAnimation);
    CCFlashPlayer* copy = parts ? parts->copySceneWithIndex(kSceneFacePlate) : nullptr;
    if (!copy) return nullptr;
    // Takes out symbols 0 to 25, the plate below the badges, and leaves the two badge symbols for
    // the choice that follows.
    for (int i = 0; i < kPlateUchouten; ++i) remove(copy, i);
    const bool atMaximum = youkai->getUchoutenNum() >= youkai->getUchoutenMax();
    remove(copy, atMaximum ? kPlateUchouten : kPlateUchoutenMax);
    auto* clip =
        FlashSymbol::as<CCMovieClip>(copy, atMaximum ? kPlateUchoutenMax : kPlateUchouten, "getUchotenIcon");
    if (clip) changeDisplayFrameOfFlashSprite(clip, 0, youkai->getUchoutenNumberIconName());
    return copy;
}

CCFlashPlayer* FlashManager::createItemIcon(ObjectData* object, CCFlashPlayer* parts) {
    if (!object) return nullptr;
    std::string face, rarity, icon, base;
    GameManager* hub = GameManager::sharedGameManager();
    if (object->getType() == static_cast<int>(ObjectData::ObjectTypes::Youkai)) {
        // The face name is built from the id alone, so an id without a character row still shows a
        // face, while base and rarity stay empty and lose their symbols.
        face = CharacterInfo::getFaceIconFileName(object->getId(), false);
        CharacterInfos* characters = hub->getCharacters();
        if (CharacterInfo* row = characters ? characters->getCharacterInfoById(object->getId()) : nullptr) {
            base = getItemBaseFileName(row->getattribute());
            rarity = row->getRarityIconFileName();
        }
    } else {
        IconImageInfos* icons = hub->getIconImageInfos();
        if (IconImageInfo* row =
                icons ? icons->getIconImageInfo(object->getType(), object->getId()) : nullptr)
            icon = row->getIconFile();
        // Objects that are not youkai leave face and rarity empty. An id without a base number
        // gives an empty base as well, so the icon stands alone.
        base = getItemBaseFileName(itemBaseNumber(object->getType(), object->getId()));
    }
    if (!parts) parts = CCFlashPlayer::create(kPartsAnimation);
    CCFlashPlayer* copy = parts ? parts->copySceneWithIndex(kSceneItemIcon) : nullptr;
    if (!copy) {
        CCLogError(kTag, "createItemIcon: the parts animation has no item-icon scene %u", kSceneItemIcon);
        return nullptr;
    }
    // The pairs hold references to the four strings above, which live until the method returns.
    const std::pair<int, const std::string&> pictures[] = {
        {kIconFace, face}, {kIconRarity, rarity}, {kIconIcon, icon}, {kIconBase, base}};
    for (const auto& [symbol, picture] : pictures) {
        // An empty name removes the symbol, because otherwise the scene's own sample picture would
        // show. A youkai loses the icon symbol this way, another object the face and the rarity.
        if (picture.empty())
            remove(copy, symbol);
        else
            changeDisplayFrameOfFlashSprite(copy, symbol, picture);
    }
    for (int symbol : {5, 6, 7}) remove(copy, symbol);
    return copy;
}

// --- the pictures
// ---------------------------------------------------------------------------------------------------

std::string FlashManager::getAttributeIconFileName(int attribute) {
    return "png/parts/attribute_" + std::to_string(attribute) + ".png";
}

std::string FlashManager::getPlateFileName(char kind, int attribute) {
    char name[48];
    // Kind 'f' with attribute 3 gives "png/party/plate_f003.png". Even the longest int needs 33
    // characters with the terminator, so the buffer is large enough.
    std::snprintf(name, sizeof name, "png/party/plate_%c%03d.png", kind, attribute);
    return name;
}

std::string FlashManager::getItemBaseFileName(int number) {
    static const char* const kBases[] = {"ya_sozaibase11.png", "ya_sozaibase01.png", "ya_sozaibase02.png",
                                         "ya_sozaibase03.png", "ya_sozaibase04.png", "ya_sozaibase05.png"};
    // Numbers 0 to 5 are valid: 0 gives the picture ending in 11, 3 the one ending in 03. For
    // others, such as the -1 of itemBaseNumber(), the empty name tells createItemIcon() to remove
    // the base.
    if (number < 0 || number >= static_cast<int>(std::size(kBases))) return {};
    return std::string("png/parts/") + kBases[number];
}
