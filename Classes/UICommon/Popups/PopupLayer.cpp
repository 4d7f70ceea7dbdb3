/*
 * Carries a popup from its entry on the stage to the moment its owner hears it has closed, and
 * holds the helpers subclasses use to fill animations, play sounds and read replies. Closing
 * starts in animeOut, which sets m_closing and closes the nested popups; endAnimeOut then settles
 * the chain and reports upward, by a queued action to a popup parent or by a direct call to
 * another owner. m_closing and m_nextChain together decide whether a further popup opens. Reply
 * handling has an order: setComStatus before commonComProc, and beginAMFResponseCheck before the
 * amfGet readers.
 */
#include "PopupLayer.h"

#include "AmfClient.h"
#include "AppPlatform.h"
#include "CCDirector.h"
#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "ReplyFields.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SortLayer.h"
#include "SoundManager.h"
#include "TitleScene.h"
#include "TouchSpriteGroup.h"

namespace {

constexpr const char* kTag = "PopupLayer";

constexpr int kSoundSelect = 7;
constexpr int kSoundCancel = 8;
// SoundDownload: the voices are on the device.
constexpr int kVoicesDownloaded = 2;
constexpr GLubyte kDimOpacity = 128;
constexpr float kDefaultLabelWidth = 500;
constexpr float kDefaultLabelLineExtra = 8;

}  // namespace

// The children go here, while m_nextChain and the other members still exist; the cleanup also
// stops their actions and timers.
PopupLayer::~PopupLayer() { removeAllChildrenWithCleanup(true); }

bool PopupLayer::init() {
    if (!CCLayer::init()) return false;
    // Subclasses build their animation from their own initialisation.
    PopupLayer::createLayer();
    setKeypadEnabled(true);
    return true;
}

// Unlike init, this calls createLayer through virtual dispatch, so the subclass's version runs
// before its own initialisation goes on and must not count on anything set up after this call.
bool PopupLayer::initAlphaGray() {
    if (!CCLayer::init()) return false;
    CCSprite* dim = CCSprite::create();
    const CCSize& size = getContentSize();
    // A sprite made without a picture has no size of its own; the rectangle gives it the layer's.
    dim->setTextureRect(CCRect(0, 0, size.width, size.height));
    dim->setColor(ccc3(0, 0, 0));
    dim->setOpacity(kDimOpacity);
    // Sprites are anchored at their centre, so half the size covers the layer exactly: a 640 x 960
    // layer puts it at (320, 480).
    dim->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(dim, kZDim, kTagDim);
    createLayer();
    setKeypadEnabled(true);
    return true;
}

// --- entering and touches ------------------------------------------------------------------------------

void PopupLayer::onEnter() {
    // The parent is known only now, so the priority is worked out on entry: under a layer at 0 the
    // popup gets -10, and a popup inside that one -20. A parent that is not a layer leaves the
    // priority as it was. This comes before CCLayer::onEnter, which registers the layer for
    // touches with the values it finds.
    if (!m_priorityFixed)
        if (auto* parentLayer = dynamic_cast<CCLayer*>(getParent()))
            setTouchPriority(parentLayer->getTouchPriority() - kPriorityStep);
    if (m_exclusiveTouch) setTouchEnabled(true);
    CCLayer::onEnter();
    // onEnter runs again whenever the popup is put back on the stage; the flag keeps the trace to
    // one line. It is set even when the class gives no type.
    if (!m_traced) {
        m_traced = true;
        if (const std::optional<int> type = getTraceType()) GameTrace::dialog(ccClassName(*this), *type);
    }
}

// Claiming the touch is what keeps it from the layers below; returning false lets it pass on to
// them.
bool PopupLayer::ccTouchBegan(CCTouch*, CCEvent*) { return m_exclusiveTouch; }

// setIsExclusiveTouch only stores the flag, so touches are not switched on until the next onEnter;
// this also switches them on for a popup already on the stage. Passing false leaves the layer
// registered, but ccTouchBegan then lets touches through.
void PopupLayer::setExclusive(bool exclusive) {
    m_exclusiveTouch = exclusive;
    if (exclusive) setTouchEnabled(true);
}

void PopupLayer::initTouchPriority(int p) {
    setTouchPriority(p - kPriorityStep);
    // Without the flag onEnter would replace this priority with one taken from the parent.
    m_priorityFixed = true;
}

void PopupLayer::keyBackClicked() { onClickKeyBackCallBack(); }

void PopupLayer::onClickKeyBackCallBack() {}

void PopupLayer::closeBegin() { animeOut(); }

// A lower number is asked first. For a popup at -10 the buttons are at -11, the partition at -12,
// the button mask at -13 and the high buttons at -14, while getChildTouchPriority(1) is -20. The
// four offsets stay inside one step of 10, so a child popup is still asked before any of these
// parts.
int PopupLayer::getBtnTouchPriorityIs() { return getTouchPriority() - 1; }
int PopupLayer::getPartitionTouchPriorityIs() { return getTouchPriority() - 2; }
int PopupLayer::getBtnTouchMaskPriorityIs() { return getTouchPriority() - 3; }
int PopupLayer::getBtnHighTouchPriorityIs() { return getTouchPriority() - 4; }
int PopupLayer::getChildTouchPriority(int depth) { return getTouchPriority() - kPriorityStep * depth; }

// For a popup under a layer at 0 this gives -11, the same value its own getBtnTouchPriorityIs()
// returns after onEnter, so it can be asked for before the popup has entered the stage.
int PopupLayer::getBtnTouchPriorityIs(CCNode* node) {
    auto* parentLayer = node ? dynamic_cast<CCLayer*>(node->getParent()) : nullptr;
    return parentLayer ? parentLayer->getTouchPriority() - kPriorityStep - 1 : 0;
}

// --- the popup's life -------------------------------------------------------------------------------------

void PopupLayer::animeIn() {
    if (PopupLayer* chained = getChainLayer()) chained->animeIn();
    // The telop index starts at -1; only an index of 1 or more changes the telop.
    if (m_telopIndex > 0) changeMessageTelop();
}

void PopupLayer::animeOut() {
    // Set before anything else closes, because both chainLayer methods read it to refuse a new
    // popup. It is never cleared, so a popup that has begun to close cannot chain again.
    m_closing = true;
    animeOutChild();
    // The sort popup sits under its own tag, which getChildLayer does not look at, so it is closed
    // separately.
    if (auto* sort = dynamic_cast<SortLayer*>(getChildByTag(kTagSort))) sort->animeOut();
    if (PopupLayer* chained = getChainLayer()) chained->animeOut();
}

// A container's endAnimeIn is called for its children's animations as well as its own; an override
// tells them apart by the node. The base passes the news further up with itself as the node.
void PopupLayer::endAnimeIn(CCNode*) {
    if (auto* parentPopup = dynamic_cast<PopupLayer*>(getParent())) parentPopup->endAnimeIn(this);
}

void PopupLayer::endAnimeOut(CCNode* node) {
    // This also runs when a chained popup of this one has closed: chainLayer then removes the
    // finished popup and opens the pending one. It comes before the owner is told, since the owner
    // may remove this popup in answer.
    chainLayer();
    callParentEndAnimeOut(node);
}

void PopupLayer::callParentEndAnimeOut(CCNode*) {
    CCNode* parent = getParent();
    if (auto* parentPopup = dynamic_cast<PopupLayer*>(parent)) {
        // When both popups have a telop, the parent puts its own back as this one leaves.
        if (m_telopIndex > 0 && parentPopup->getTelopIndex() > 0) parentPopup->changeMessageTelop();
        // The container decides what follows once this popup's own call has returned.
        runAction(CCCallFuncN::create(parentPopup, callfuncN_selector(PopupLayer::endAnimeOut)));
        return;
    }
    if (dynamic_cast<MainLayer*>(parent)) resetMessageTelop();
    // PopupLayerCloseCheck is no base of CCNode, so the dynamic_cast looks sideways through the
    // parent's real class and gives null when it does not implement the check. The callback is the
    // last step because the owner may destroy this popup in it.
    if (auto* owner = dynamic_cast<PopupLayerCloseCheck*>(parent); owner && !m_callbackCancel)
        owner->closeFinishCallback(this);
}

void PopupLayer::setChildLayer(CCLayer* layer, int tag) {
    // removeChildLayer turns the back key on again, so the key must be switched off after it, not
    // before.
    removeChildLayer(tag);
    if (layer) addChild(layer, kZChild, tag);
    setKeypadEnabled(false);
}

void PopupLayer::removeChildLayer(int tag) {
    removeChildIfAny(this, tag);
    setKeypadEnabled(true);
}

PopupLayer* PopupLayer::getChildLayer() { return dynamic_cast<PopupLayer*>(getChildByTag(kTagChild)); }

void PopupLayer::animeOutChild() {
    if (PopupLayer* child = getChildLayer()) child->animeOut();
}

void PopupLayer::closeUnbuilt(const char* what) {
    CCLog("%s: %s is not built yet; it closes at once", kTag, what);
    // On the frame after it reached the stage: the opener finishes opening it (and the frame it opened
    // in shows it) before hearing it closed, and one opened before its parent entered the stage waits.
    scheduleOnce(schedule_selector(PopupLayer::finishUnbuilt), 0);
}

void PopupLayer::finishUnbuilt(float) {
    // If the popup began to close in the frame between, the normal path already reports it; going
    // on would tell the owner twice.
    if (m_closing) return;
    // The opener usually removes the popup when told; it is read below.
    CCRefPtr<PopupLayer> self(this);
    // The qualified calls run the base steps even where a subclass overrides them, so the popup
    // closes with no out-animation.
    PopupLayer::animeOut();
    // With a popup parent this only queues an action on this popup. Removing the popup with
    // cleanup straight away would drop that action and the parent would never hear of the close,
    // which is why the removal below is for other parents only.
    PopupLayer::endAnimeOut(this);
    // A popup container removes its own chained popups once told.
    if (getParent() && !dynamic_cast<PopupLayer*>(getParent())) removeFromParentAndCleanup(true);
}

// --- chained popups -------------------------------------------------------------------------------------------

PopupLayer* PopupLayer::getChainLayer() { return dynamic_cast<PopupLayer*>(getChildByTag(kTagChain)); }

void PopupLayer::removeChainedPopup() { removeChildIfAny(this, kTagChain); }

// Called before this popup's animeIn, the chained popup still gets its animation, because animeIn
// passes the call on to whatever sits under the chain tag. Its priority is set in onEnter, one
// step below this popup's.
void PopupLayer::setOverlapLayer(PopupLayer* popup) {
    if (m_chainShown) removeChainedPopup();
    if (popup) addChild(popup, kZChain, kTagChain);
    m_chainShown = true;
    m_nextChain.reset();
}

void PopupLayer::chainLayer(PopupLayer* popup) {
    // The removal comes before the tests, so a null popup simply takes the current one away. A
    // popup waiting in m_nextChain is left alone and opens when the one shown here has closed.
    removeChainedPopup();
    if (m_closing || !popup) return;
    // Fixes the priority before the popup enters: with this popup at -10 the new one is at -20.
    popup->initTouchPriority(getTouchPriority());
    addChild(popup, kZChain, kTagChain);
    popup->animeIn();
    m_chainShown = true;
}

// adopt takes no reference of its own, so the caller must own one to give and must not release it
// afterwards; an autoreleased popup has to be retained first. A popup already waiting is let go.
void PopupLayer::setNextOverlapLayer(PopupLayer* popup) { m_nextChain = CCRefPtr<PopupLayer>::adopt(popup); }

void PopupLayer::chainLayer() {
    removeChainedPopup();
    if (!m_nextChain) {
        // Nothing follows in the chain, so this popup answers the back key again.
        setKeypadEnabled(true);
        return;
    }
    // A pending popup stays in m_nextChain unopened and is released together with this one.
    if (m_closing) return;
    // Here animeIn runs before the popup is added, so it has no parent yet and is not on the
    // stage; an in-animation must not depend on either.
    m_nextChain->animeIn();
    addChild(m_nextChain, kZChain, kTagChain);
    m_chainShown = true;
    // addChild holds its own reference, so the popup outlives this release.
    m_nextChain.reset();
}

// --- managed labels ---------------------------------------------------------------------------------------------

void PopupLayer::createMessages(CCFlashPlayer* player, const int* indices, const PopupMessageItem* items) {
    // The old labels go before the arguments are tested, so a call with a null argument just
    // clears them.
    removeManagedNode();
    if (!player || !indices || !items) return;
    int tag = kTagFirstMessage;
    // The tag moves on with the index even when a symbol is missing, so entry i keeps tag 100 + i:
    // with indices {12, 30, -1} and no symbol 12, the label for 30 still gets 101.
    for (int i = 0; indices[i] >= 0; ++i, ++tag) {
        const PopupMessageItem& item = items[i];
        CCNode* symbol = FlashSymbol::at(player, indices[i], "createMessages");
        if (!symbol) continue;
        // Only the width is tested: an item size of (0, 40) takes the symbol's box, and the 40 is
        // ignored.
        const CCSize size = item.size.width == 0 ? symbol->boundingBox().size : item.size;
        CCLabelTTF* label = CCLabelTTF::create("", item.fontFile.c_str(), item.fontSize);
        if (!label) continue;
        const CCPoint& at = symbol->getPosition();
        // The symbol's position is its top-left corner with y pointing up, while the label is
        // anchored at its centre. A symbol at (100, 300) with size 200 x 40 puts the label at
        // (200, 280).
        label->setPosition(CCPoint(at.x + size.width / 2, at.y - size.height / 2));
        label->setDimensions(size);
        label->setString(item.text.c_str());
        label->setHorizontalAlignment(FontManager::textAlignment(item.alignment));
        label->setColor(item.color);
        addChild(label, kZMessage, tag);
        // Only tags of labels really added are kept; removeManagedNode relies on this list and
        // touches no other child.
        m_managedNodes.push_back(tag);
    }
}

void PopupLayer::removeManagedNode() {
    for (int tag : m_managedNodes) removeChildByTag(tag, true);
    m_managedNodes.clear();
}

void PopupLayer::removeMessages() { removeManagedNode(); }

// --- symbols of a player ------------------------------------------------------------------------------------------

CCLabelTTF* PopupLayer::setTextLabelOnFlash(CCFlashPlayer* player, int index, const std::string& text,
                                            const std::string& font, float size, const ccColor3B& color,
                                            bool centred, const CCSize& dimensions, int tag) {
    CCNode* symbol = FlashSymbol::at(player, index, "setTextLabelOnFlash");
    if (!symbol) return nullptr;
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), font.c_str(), size, dimensions,
                                           centred ? CCTextAlignment::Center : CCTextAlignment::Left);
    // The symbol is hidden only after the label exists, so a failure leaves the animation as it
    // was.
    if (!label) return nullptr;
    label->setColor(color);
    label->setAnchorPoint(CCPoint(0, 1));
    label->setPosition(symbol->getPosition());
    if (tag >= 0) label->setTag(tag);
    // Hidden rather than removed, so the symbol stays in the player and its position can still be
    // read.
    symbol->setVisible(false);
    player->addChild(label);
    return label;
}

CCLabelTTF* PopupLayer::setTextLabelOnFlash(CCFlashPlayer* player, int index, const std::string& text, float size) {
    // Size 24 gives a box of 500 x 32.
    return setTextLabelOnFlash(player, index, text, FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei),
                               size, ccc3(255, 255, 255), false,
                               CCSize(kDefaultLabelWidth, size + kDefaultLabelLineExtra), -1);
}

CCSprite* PopupLayer::setSpriteOnFlash(CCFlashPlayer* player, int index, const std::string& file, float scale,
                                       int tag, int zOffset) {
    return setSpriteOnFlash(player, index, file, scale, scale, tag, zOffset, 0, 0, true);
}

CCSprite* PopupLayer::setSpriteOnFlash(CCFlashPlayer* player, int index, const std::string& file, float scaleX,
                                       float scaleY, int tag, int zOffset, float dx, float dy,
                                       bool removeSymbol) {
    CCNode* symbol = FlashSymbol::at(player, index, "setSpriteOnFlash");
    if (!symbol) return nullptr;
    CCSprite* sprite = CCSprite::create(file.c_str());
    // A picture that fails to load leaves the symbol in place, because it is removed only further
    // down.
    if (!sprite) {
        CCLogError(kTag, "picture '%s' for symbol %d could not be loaded", file.c_str(), index);
        return nullptr;
    }
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setAnchorPoint(CCPoint(0, 1));
    sprite->setPosition(symbol->getPosition() + CCPoint(dx, dy));
    if (tag >= 0) sprite->setTag(tag);
    // Position and z are read before the symbol is removed, since the removal may destroy it. A
    // symbol at z 12 with offset 1 gives 13; with offset 0 this value is not used.
    const int z = symbol->getZOrder() + zOffset;
    if (removeSymbol) symbol->removeFromParentAndCleanup(true);
    if (zOffset != 0)
        player->addChild(sprite, z);
    else
        player->addChild(sprite);
    return sprite;
}

void PopupLayer::changeSpriteOnFlash(CCFlashPlayer* player, int index, const std::string& file, float) {
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(player, index, file);
}

void PopupLayer::setNodeOnFlash(CCFlashPlayer* player, int index, CCNode* node, float dx, float dy) {
    CCNode* symbol = FlashSymbol::at(player, index, "setNodeOnFlash");
    if (!symbol || !node) return;
    const CCSize& size = node->getContentSize();
    // The half sizes are the node's own unscaled ones, so a node anchored at its centre gets its
    // top-left corner on the symbol's position moved by (dx, dy). A node of 80 x 40 on a symbol at
    // (100, 300) with no shift goes to (140, 280).
    node->setPosition(symbol->getPosition() + CCPoint(dx + size.width / 2, dy - size.height / 2));
    player->addChild(node);
}

void PopupLayer::disableFlashObjects(CCFlashPlayer* player, const int* indices) {
    if (!player || !indices) return;
    // Each index serves twice, as the tag of a node added to the player and as the number of the
    // animation's own object.
    for (int i = 0; indices[i] >= 0; ++i) {
        removeChildIfAny(player, indices[i]);
        removeFlashObject(player, indices[i]);
    }
}

void PopupLayer::overlapFlashObjects(CCFlashPlayer* player, const PopupChangeFlashImage* images) {
    if (!player || !images) return;
    // A default-made entry has index -1 and so can close the list.
    for (int i = 0; images[i].index >= 0; ++i)
        FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(player, images[i].index, images[i].file);
}

void PopupLayer::removeFlashObject(CCFlashPlayer* player, int index) {
    FlashManager::sharedFlashManager()->removeFlashObject(player, index);
}

void PopupLayer::setFlashObjectVisible(CCFlashPlayer* player, int index, bool visible) {
    FlashManager::sharedFlashManager()->setVisibleToNode(player, index, visible);
}

CCSize PopupLayer::getFlashObjectSize(CCFlashPlayer* player, int index) {
    CCNode* symbol = FlashSymbol::at(player, index, "getFlashObjectSize");
    // The bounding box includes the symbol's scale, unlike the content size used by
    // makeFlashContentSize. A missing symbol gives 0 x 0.
    return symbol ? symbol->boundingBox().size : CCSize();
}

CCFlashPlayer* PopupLayer::makeFlashContentSize(const std::string& file, int scene, int index, CCNode* target,
                                                SEL_CallFuncN endCallback) {
    // The new player is autoreleased, so the caller must add or retain it before the frame ends.
    CCFlashPlayer* player = CCFlashPlayer::create(file.c_str());
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", file.c_str());
        return nullptr;
    }
    if (target && endCallback) player->setEndCallbackOnce(target, endCallback);
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // A missing symbol is not a failure: the player is returned with the size it already had.
    if (CCNode* symbol = FlashSymbol::at(player, index, "makeFlashContentSize"))
        player->setContentSize(symbol->getContentSize());
    return player;
}

// --- the screen above -------------------------------------------------------------------------------------------

MainLayer* PopupLayer::searchMainLayer() {
    // Nested popups are climbed through until a screen is met. Before the popup has been added to
    // a parent there is nothing to climb, and the result is null.
    for (CCNode* node = getParent(); node; node = node->getParent())
        if (auto* screen = dynamic_cast<MainLayer*>(node)) return screen;
    return nullptr;
}

namespace {

// Null while the popup is not under a screen that has a scene; the footer and common-parts calls
// then do nothing, and checkMainLayerDialogOpen answers false.
MainScene* sceneAbove(PopupLayer* popup) {
    MainLayer* screen = popup->searchMainLayer();
    return screen ? screen->getMainScene() : nullptr;
}

void replaceRunningScene(CCScene* next) {
    if (next) CCDirector::sharedDirector()->replaceScene(next);
}

}  // namespace

void PopupLayer::setFooterEnabled(bool enabled, bool dim) {
    if (MainScene* scene = sceneAbove(this)) scene->setFooterEnabled(enabled, dim);
}

void PopupLayer::setCommonPartsVisible(bool visible) {
    if (MainScene* scene = sceneAbove(this)) scene->setCommonPartsVisible(visible);
}

bool PopupLayer::checkMainLayerDialogOpen() {
    MainScene* scene = sceneAbove(this);
    return scene && scene->getDialog();
}

// --- sounds ----------------------------------------------------------------------------------------------------------

void PopupLayer::playSESelect() { SoundManager::GetInstance()->PlaySE(kSoundSelect, false, false); }

void PopupLayer::playSECancel() { SoundManager::GetInstance()->PlaySE(kSoundCancel, false, false); }

void PopupLayer::stopVoice() {
    SoundManager* sound = SoundManager::GetInstance();
    for (int channel = 0; channel < SoundManager::kVoiceChannelCount; ++channel)
        if (sound->IsVoicePlaying(channel)) sound->StopVoice(channel);
}

bool PopupLayer::noVoiceSE(int kind) {
    if (kind <= 1) return true;
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    // Missing settings count as voices not downloaded, so the sound effect is played instead.
    if (settings && settings->getSoundDownload() == kVoicesDownloaded) return true;
    if (kind == 2)
        playSESelect();
    else
        playSECancel();
    return false;
}

namespace {

// The row must not be null; both callers test it first.
void playVoiceOf(CharacterInfo* youkai, int voice, bool stopOthers) {
    if (stopOthers) PopupLayer::stopVoice();
    SoundManager::GetInstance()->PlayVoice(youkai->getvoice_id(), voice, nullptr, nullptr, false);
}

}  // namespace

void PopupLayer::playVoice(const std::string& cardNo, int voice, int kind, bool stopOthers) {
    // This test comes before the lookup, so where voices are not allowed the replacement sound
    // plays even for an unknown card.
    if (!noVoiceSE(kind)) return;
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    // The card number leads to the owned character, and that to its master row, which holds the
    // voice id.
    MyCharacter* youkai = box ? box->getMyCharacter(cardNo) : nullptr;
    CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
    if (!row) {
        CCLogError(kTag, "no owned youkai of card '%s'; its voice %d is not played", cardNo.c_str(), voice);
        return;
    }
    playVoiceOf(row, voice, stopOthers);
}

void PopupLayer::playVoiceWithCharacterID(const std::string& characterId, int voice, int kind, bool stopOthers) {
    if (!noVoiceSE(kind)) return;
    CharacterInfos* table = GameManager::sharedGameManager()->getCharacters();
    // The row comes straight from the master table, so the youkai need not be owned.
    CharacterInfo* row = table ? table->getCharacterInfoById(characterId) : nullptr;
    if (!row) {
        CCLogError(kTag, "no youkai '%s' in the master data; its voice %d is not played", characterId.c_str(),
                   voice);
        return;
    }
    playVoiceOf(row, voice, stopOthers);
}

void PopupLayer::onButtonGroupCallBack(CCNode*, void* group) {
    // The cast is unchecked: the pointer handed over must have been a TouchSpriteGroup* when it
    // became void*. Null is ignored.
    if (auto* buttons = static_cast<TouchSpriteGroup*>(group)) buttons->setTouchEnable();
}

// --- server replies -----------------------------------------------------------------------------------------------

int PopupLayer::setComStatus(ServerObject* reply) {
    if (!reply) {
        m_comStatus = kComNoReply;
        return -1;
    }
    switch (reply->getStatus()) {
        case ServerObject::kStatusCodeToTitle20000:
        case ServerObject::kStatusCodeToTitle20003:
        case ServerObject::kStatusCodeToTitle20004:
        case ServerObject::kStatusCodeToTitle30002:
        case ServerObject::kStatusCodeToTitle30004: m_comStatus = kComToTitle; break;
        case ServerObject::kStatusCodeAppUpdateNeeded: m_comStatus = kComUpdateApp; break;
        // Any other status, errors included, means go on, so the caller must look at the returned
        // status for those.
        default: m_comStatus = kComGoOn; break;
    }
    return reply->getStatus();
}

bool PopupLayer::commonComProc(bool reload) {
    // The com status is only read here, so a second call before the next setComStatus repeats the
    // same action.
    switch (m_comStatus) {
        case kComRetry: return true;
        case kComToTitle: replaceRunningScene(TitleScene::scene()); return false;
        case kComUpdateApp: AppPlatform::openReview(); return false;
        case kComNoReply:
            // Without reload the popup stays open after a missing reply, and the caller has to
            // deal with it.
            if (!reload) return true;
            if (MainScene* scene = sceneAbove(this)) {
                scene->prepareMainLayer(MainScene::kLayerReload);
            } else {
                // With no screen above there is no scene to ask, so the reload layer is noted in
                // GameManager before a new MainScene is made.
                GameManager::sharedGameManager()->setPrevLayer(MainScene::kLayerReload);
                replaceRunningScene(MainScene::scene());
            }
            return false;
        default: return true;
    }
}

std::string PopupLayer::getSeverErrorMessage(ServerObject* reply) {
    if (!reply) return ServerObject::getDefaultMessage(ServerObject::kStatusCodeNoReplyObject);
    std::string message = reply->getMessage();
    // A reply without a text of its own falls back to the general error message, so the result for
    // a reply does not depend on the server sending one.
    if (message.empty()) message = ServerObject::getDefaultMessage(ServerObject::kStatusCodeError);
    return message;
}

bool PopupLayer::beginAMFResponseCheck(ServerObject* reply) {
    // A missing reply also overwrites the kept value, so the readers cannot return data from an
    // earlier reply.
    m_replyValue = reply ? reply->getValue() : AMF3::amf_object_handle();
    return !m_replyValue.isnull();
}

AMF3::amf_object_handle PopupLayer::keptMember(const char* name, const char* name2, const char* name3) const {
    AMF3::amf_object_handle node = m_replyValue;
    // The names are followed from the kept value downwards and the first null ends the path:
    // ("user", "level", null) finds "user", then "level" inside it. A step that finds nothing
    // stops the walk before the next lookup.
    for (const char* part : {name, name2, name3}) {
        if (!part) break;
        if (node.isnull()) return {};
        node = AmfClient::FindNamedAmfObj(node, part);
    }
    // Finding a node is not enough; it must also pass lvreply::present, or the readers treat the
    // member as missing.
    return lvreply::present(node) ? node : AMF3::amf_object_handle();
}

AMF3::amf_object_handle PopupLayer::keptElement(const char* name, int index, const char* name2) const {
    AMF3::amf_object_handle array = keptMember(name, nullptr, nullptr);
    // An array of three elements accepts indices 0 to 2; anything else reads as a missing member.
    if (array.isnull() || index < 0 || static_cast<std::size_t>(index) >= array->children.size()) return {};
    AMF3::amf_object_handle element = array->children[static_cast<std::size_t>(index)];
    if (element.isnull()) return {};
    AMF3::amf_object_handle node = AmfClient::FindNamedAmfObj(element, name2);
    return lvreply::present(node) ? node : AMF3::amf_object_handle();
}

namespace {

bool readInt(const AMF3::amf_object_handle& node, int& out) {
    // The output is written only when the node exists, so a caller can put its default there
    // before the call.
    if (node.isnull()) return false;
    out = lvreply::intOf(node);
    return true;
}

bool readText(const AMF3::amf_object_handle& node, std::string& out) {
    if (node.isnull()) return false;
    out = lvreply::textOf(node);
    return true;
}

}  // namespace

bool PopupLayer::amfGetInt(const char* name, int& out) const { return readInt(keptMember(name, nullptr, nullptr), out); }

bool PopupLayer::amfGetStr(const char* name, std::string& out) const {
    return readText(keptMember(name, nullptr, nullptr), out);
}

bool PopupLayer::amfGetValueArraysInt(const char* name, const char* name2, int& out) const {
    return readInt(keptMember(name, name2, nullptr), out);
}

bool PopupLayer::amfGetValueArraysInt(const char* name, const char* name2, const char* name3, int& out) const {
    return readInt(keptMember(name, name2, name3), out);
}

bool PopupLayer::amfGetValueArraysInt(const char* name, int index, const char* name2, int& out) const {
    // For name "list", index 2 and name2 "id" this reads the "id" of the third element of "list".
    return readInt(keptElement(name, index, name2), out);
}

bool PopupLayer::amfGetValueArraysStr(const char* name, const char* name2, std::string& out) const {
    return readText(keptMember(name, name2, nullptr), out);
}

bool PopupLayer::amfGetValueArraysStr(const char* name, const char* name2, const char* name3,
                                      std::string& out) const {
    return readText(keptMember(name, name2, name3), out);
}

bool PopupLayer::amfGetValueArraysStr(const char* name, int index, const char* name2, std::string& out) const {
    return readText(keptElement(name, index, name2), out);
}
