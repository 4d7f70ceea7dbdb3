/*
 * Drives one flash player through its scenes, each stage leading to the next through a one-time
 * end callback. The buttons exist only while the waiting scene stands: endAnimeIn adds them and
 * animeOut removes them. A button, the back key and the automatic choice each record a selection
 * first and begin the closing second, so the opener finds the result once the popup has gone.
 */
#include "GemShopAgeLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "TouchSpriteGroup.h"

namespace {
constexpr const char* kTag = "GemShopAgeLayer";
// Four buttons take the tags 201 to 204. A further picture needs this limit raised, or its button
// would count as return.
constexpr int kLastButtonTag = 204;
}  // namespace

// The null pointer ends the list, and the order must follow kButtonSymbols.
const char* const GemShopAgeLayer::kButtonImages[] = {"png/button/btn_rgr_l001s.png", "png/button/btn_rgr_l017.png",
                                                      "png/button/btn_rgr_l018.png", "png/button/btn_rgr_l019.png",
                                                      nullptr};

bool GemShopAgeLayer::init() {
    if (!PopupLayer::init()) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    // Failing here lets the other methods use getPlayer() without a null check.
    if (!player) {
        CCLogError(kTag, "animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* GemShopAgeLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void GemShopAgeLayer::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* player = getPlayer();
    player->setEndCallbackOnce(this, callfuncN_selector(GemShopAgeLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void GemShopAgeLayer::endAnimeIn(CCNode* node) {
    // The back key can begin the closing while the in-scene still plays; no buttons are built
    // then.
    if (isClosing()) return;
    CCFlashPlayer* player = getPlayer();
    player->setSceneForIndex(kSceneWait);
    removeChildIfAny(this, kTagButtons);
    TouchSpriteGroup* group = TouchSpriteGroup::create(kTagButtons);
    if (group && group->init(player, getBtnTouchPriorityIs(), kButtonImages, kTagFirstButton, this,
                             callfuncND_selector(GemShopAgeLayer::onButtonGroupCallBack))) {
        group->setPositions(player, kButtonSymbols);
        addChild(group, 1, kTagButtons);
    }
    PopupLayer::endAnimeIn(node);
    if (m_autoIn) {
        // The same result as a tap on the last button: 204 - 201 - 1 = 2.
        setSelected(2);
        closeBegin();
    }
}

void GemShopAgeLayer::onButtonGroupCallBack(CCNode*, void* data) {
    // Missing data gives -1, which falls outside the bracket tags and so counts as return.
    const int tag = data ? *static_cast<int*>(data) : -1;
    if (isClosing()) return;
    if (tag > kTagFirstButton && tag <= kLastButtonTag) {
        setSelected(tag - kTagFirstButton - 1);
        playSESelect();
    } else {
        setSelected(-1);
        playSECancel();
    }
    closeBegin();
}

void GemShopAgeLayer::onClickKeyBackCallBack() {
    if (isClosing()) return;
    setSelected(-1);
    playSECancel();
    closeBegin();
}

void GemShopAgeLayer::animeOut() {
    // A second call would restart the out-scene.
    if (m_outStarted) return;
    m_outStarted = true;
    PopupLayer::animeOut();
    removeChildIfAny(this, kTagButtons);
    CCFlashPlayer* player = getPlayer();
    player->setEndCallbackOnce(this, callfuncN_selector(GemShopAgeLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}

void GemShopAgeLayer::endAnimeOut(CCNode* node) { PopupLayer::endAnimeOut(node); }
