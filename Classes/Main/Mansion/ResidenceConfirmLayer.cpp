#include "ResidenceConfirmLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "PopupLayer.h"
#include "ResidencePageLayer.h"
#include "ResidenceTopLayer.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "ResidenceConfirmLayer";
constexpr int kTagPlayer = 0;
constexpr int kStrengthVoice = 8, kCancelVoice = 12;
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
}  // namespace

ResidenceConfirmLayer* ResidenceConfirmLayer::create(CCNode* parent, MansionIds building) {
    auto* layer = new ResidenceConfirmLayer();
    if (layer->init(parent, building)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ResidenceConfirmLayer::init(CCNode* parent, MansionIds building) {
    if (!CCLayer::init()) return false;
    m_parent = parent;
    m_building = building;
    m_buttons = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(ResidenceTopLayer::kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", ResidenceTopLayer::kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(DialogFrame::priorityBelow(parent));
    setTouchEnabled(true);
    return true;
}

CCFlashPlayer* ResidenceConfirmLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void ResidenceConfirmLayer::addStrengthButtonHandler(CCObject* target, SEL_CallFunc handler) {
    m_strengthTarget = target;
    m_strengthHandler = handler;
}

void ResidenceConfirmLayer::addCancelButtonHandler(CCObject* target, SEL_CallFunc handler) {
    m_cancelTarget = target;
    m_cancelHandler = handler;
}

// The confirmation claims every touch while it is up.
bool ResidenceConfirmLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void ResidenceConfirmLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The end timer is armed when the scene starts, so the callback goes first.
    player->setEndCallbackOnce(this, callfuncN_selector(ResidenceConfirmLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    flash()->removeFlashObject(player, m_building == kMansionBakeneko ? kSymbolOtherText : kSymbolCatText);
}

void ResidenceConfirmLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player || m_closing) return;
    player->setSceneForIndex(kSceneWait);
    flash()->removeFlashObject(player, m_building == kMansionBakeneko ? kSymbolOtherText : kSymbolCatText);
    const int priority = getTouchPriority() - 1;
    const auto add = [&](int symbol, const char* picture, int tag) {
        if (TouchSprite* b = flash()->addTouchSpriteToFlashSprite(
                player, symbol, picture, this, callfuncND_selector(ResidenceConfirmLayer::buttonPressed), tag, priority,
                DialogFrame::kButtonPressScale))
            m_buttons->addObject(b);
    };
    add(kSymbolStrength, ResidencePageLayer::kStrengthPicture, kTagStrength);
    add(kSymbolCancel, ResidencePageLayer::kClosePicture, kTagCancel);
}

void ResidenceConfirmLayer::buttonPressed(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node || m_closing) return;
    SoundManager* sound = SoundManager::GetInstance();
    CCObject* target = nullptr;
    SEL_CallFunc handler = nullptr;
    if (node->getTag() == kTagStrength) {
        sound->PlayVoice(ResidencePageLayer::kNaviVoice, kStrengthVoice, nullptr, nullptr, false);
        target = m_strengthTarget;
        handler = m_strengthHandler;
    } else {
        sound->PlayVoice(ResidencePageLayer::kNaviVoice, kCancelVoice, nullptr, nullptr, false);
        PopupLayer::playSECancel();
        target = m_cancelTarget;
        handler = m_cancelHandler;
    }
    animeOut();
    if (target && handler) (target->*handler)();
}

void ResidenceConfirmLayer::animeOut() {
    CCFlashPlayer* player = getPlayer();
    if (m_closing || !player) return;
    m_closing = true;
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
    player->setEndCallbackOnce(this, callfuncN_selector(ResidenceConfirmLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
    flash()->removeFlashObject(player, m_building == kMansionBakeneko ? kSymbolOtherText : kSymbolCatText);
}

void ResidenceConfirmLayer::endAnimeOut(CCNode*) {
    // Removed on the next frame: this runs from the player's own end callback.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
