/*
 * Plays a popup through its in, wait and out scenes and tells its owner when it has closed. The
 * owner sets the mission, the numbers and the close handler, then calls animeIn; endAnimeIn moves
 * to the wait scene and fills it from that data. The OK button or the owner calls animeOut, and
 * endAnimeOut runs the handler. m_type and m_indices, chosen in animeIn, decide which scenes and
 * symbols the later steps use.
 */
#include "MissionPopupLayer.h"

#include "BundleInfos.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MissionInfos.h"
#include "MissionRules.h"
#include "PopupLayer.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "MissionPopupLayer";
constexpr float kPressScale = 1.05f;
constexpr int kCentre = 1;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }

}  // namespace

// The over-limit scenes have no notice symbol; its place holds -1, which fillWaitScene tests
// before it touches the notice.
MissionPopupLayer::Indices MissionPopupLayer::indicesFor(PopupTypes type) {
    if (type == kTypeOverLimit) return {3, 4, 5, 3, 19, -1, 4, 9, 14};
    return {0, 1, 2, 3, 20, 19, 4, 9, 14};
}

MissionPopupLayer* MissionPopupLayer::create(CCLayer* parent) {
    auto* layer = new MissionPopupLayer();
    if (layer->init(parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool MissionPopupLayer::init(CCLayer* parent) {
    if (!CCLayer::init()) return false;
    m_parent = parent;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    // The priority is reckoned from the parent's, with 0 in place of a missing parent.
    setTouchPriority((parent ? parent->getTouchPriority() : 0) - kPriorityStep);
    return true;
}

CCFlashPlayer* MissionPopupLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void MissionPopupLayer::addCloseHandler(CCObject* target, SEL_CallFunc handler) {
    m_closeTarget = target;
    m_closeHandler = handler;
}

// Claiming each touch keeps it from the layers that are asked after this one.
bool MissionPopupLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void MissionPopupLayer::animeIn(PopupTypes type) {
    m_type = type;
    m_indices = indicesFor(type);
    // Reset here so that a popup that has been closed can be shown again.
    m_closing = false;
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The end timer is armed when the scene starts, so the callback goes first.
    player->setEndCallbackOnce(this, callfuncN_selector(MissionPopupLayer::endAnimeIn));
    player->setSceneForIndex(static_cast<unsigned int>(m_indices.in));
}

void MissionPopupLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    // An end callback that arrives once closing has begun is ignored, or it would swap the out
    // scene for the wait scene.
    if (!player || m_closing) return;
    player->setSceneForIndex(static_cast<unsigned int>(m_indices.wait));
    fillWaitScene(player);
}

// Over-limit numbers differ by slot, and a slot beyond the vector reads 0: with {0, 30}, slot 1
// gives "30" and slot 4 gives "0". A reward shows the same amount in each slot.
std::string MissionPopupLayer::amountText(int slot) const {
    if (m_type == kTypeOverLimit)
        return std::to_string(slot < static_cast<int>(m_overNum.size()) ? m_overNum[static_cast<std::size_t>(slot)] : 0);
    return std::to_string(m_mission ? mission::shownAmount(*m_mission) : 0);
}

void MissionPopupLayer::fillWaitScene(CCFlashPlayer* player) {
    FontManager* fonts = FontManager::sharedFontManager();
    const Indices& at = m_indices;
    auto amount = [&](int symbol, int slot) {
        if (m_type == kTypeOverLimit)
            fonts->addColoredBMFontToFlashSprite(player, symbol, amountText(slot), kAmountFont,
                                                 FontManager::kBMFontColorRed, kCentre, 0);
        else
            fonts->addBMFontToFlash(player, symbol, amountText(slot), kAmountFont, kCentre, 0);
    };
    if (m_mission) {
        const int objType = m_mission->getobj_type();
        const std::string objId = m_mission->getobj_id();
        // A reward of all materials fills the row of slots and drops the single picture; another
        // reward clears the slots and puts both icon and amount on the single symbol.
        if (mission::isAllMaterials(objType, objId)) {
            flash()->removeFlashObject(player, at.single);
            const std::vector<int> kinds = mission::allMaterialKinds(objId);
            for (int slot = 0; slot < kSlots; ++slot) {
                flash()->changeDisplayFrameOfFlashSprite(
                    player, at.firstIcon + slot, BundleInfos::getIconFile(objType, std::to_string(kinds[slot])));
                amount(at.firstAmount + slot, slot);
            }
        } else {
            for (int first : {at.firstIcon, at.firstAmount, at.firstFurther})
                for (int slot = 0; slot < kSlots; ++slot) flash()->removeFlashObject(player, first + slot);
            flash()->changeDisplayFrameOfFlashSprite(player, at.single, BundleInfos::getIconFile(objType, objId));
            amount(at.single, 0);
        }
        MissionInfos* missions = GameManager::sharedGameManager()->getMissionInfos();
        // The notice stays only when this mission has a child mission.
        if (at.notice >= 0 && (!missions || !missions->hasChildMission(m_mission->getid())))
            flash()->removeFlashObject(player, at.notice);
    } else {
        CCLogError(kTag, "popup type %d opened without a mission", static_cast<int>(m_type));
    }
    // Added even without a mission, so the popup can still be closed. Lower numbers are asked
    // first, so the button needs one less than the popup, which claims each touch.
    flash()->addTouchSpriteToFlashSprite(player, at.ok, kOkPicture, this,
                                         callfuncND_selector(MissionPopupLayer::okPressed), kTagOk,
                                         getTouchPriority() - 1, kPressScale);
}

void MissionPopupLayer::okPressed(CCNode*, void* state) {
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    PopupLayer::playSECancel();
    animeOut();
}

void MissionPopupLayer::animeOut() {
    // OK and the back key can both ask for closing; the second request must not start the out
    // scene again.
    if (m_closing) return;
    m_closing = true;
    CCFlashPlayer* player = getPlayer();
    if (!player) {
        // Without an animation no end callback would come, so the owner is told directly.
        endAnimeOut(nullptr);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(MissionPopupLayer::endAnimeOut));
    player->setSceneForIndex(static_cast<unsigned int>(m_indices.out));
}

void MissionPopupLayer::endAnimeOut(CCNode*) {
    // Kept as the last step, because the owner's handler may take this popup off the screen.
    if (m_closeTarget && m_closeHandler) (m_closeTarget->*m_closeHandler)();
}
