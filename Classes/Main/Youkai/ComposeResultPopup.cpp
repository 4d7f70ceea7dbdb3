/*
 * Takes a small popup through three scenes of its animation: coming in, waiting and going out. The
 * end callbacks of the player move it on from animeIn to endAnimeIn and from animeOut to endOut. A
 * subclass supplies scene numbers, symbols and contents through scenes() and fill(). m_waiting
 * opens the back key and m_closing lets the way out run once.
 */
#include "ComposeResultPopup.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "TouchSprite.h"

namespace {
constexpr float kPressScale = 1.05f;
}

void ComposeResultPopup::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (player) addChild(player, 0, kTagAnimation);
}

CCFlashPlayer* ComposeResultPopup::getAnimation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

void ComposeResultPopup::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        CCLogError(logName(), "%s function:%s line:%d", logName(), "animeIn", __LINE__);
        animeOut();
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeResultPopup::endAnimeIn));
    player->setSceneForIndex(static_cast<unsigned int>(scenes().in));
}

void ComposeResultPopup::endAnimeIn(CCNode* node) {
    CCFlashPlayer* player = getAnimation();
    // A callback that arrives after animeOut has set m_closing is dropped, or the waiting scene
    // would replace the one going out.
    if (!player || node != player || m_closing) return;
    const Scenes s = scenes();
    // The waiting scene goes first because the OK and effect symbols used below belong to it.
    player->setSceneForIndex(static_cast<unsigned int>(s.wait));
    fill(player);
    if (CCFlashPlayer* effect = CCFlashPlayer::create(s.effectAnimation)) {
        effect->setSceneForIndex(static_cast<unsigned int>(s.effectScene));
        effect->setTag(kTagEffect);
        setNodeOnFlash(player, s.effect, effect, 0, 0);
    }
    FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        player, s.ok, kOkPicture, this, callfuncND_selector(ComposeResultPopup::onOk), kTagOk,
        getBtnTouchPriorityIs(), kPressScale);
    m_waiting = true;
    PopupLayer::endAnimeIn(this);
}

void ComposeResultPopup::onOk(CCNode*, void* data) {
    if (!data || *static_cast<int*>(data) != TouchSprite::kCallbackTap) return;
    playSESelect();
    setSelected(0);
    closeBegin();
}

void ComposeResultPopup::onClickKeyBackCallBack() {
    // Ignored until the waiting scene is built; unlike OK, it leaves the selected value alone.
    if (m_waiting) closeBegin();
}

void ComposeResultPopup::animeOut() {
    if (m_closing) return;
    m_closing = true;
    m_waiting = false;
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    // With no player no end callback can come, so the close is finished here; a failed animeIn
    // ends this way.
    if (!player) {
        endAnimeOut(this);
        return;
    }
    removeChildIfAny(player, kTagEffect);
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeResultPopup::endOut));
    player->setSceneForIndex(static_cast<unsigned int>(scenes().out));
}

void ComposeResultPopup::endOut(CCNode*) { endAnimeOut(this); }
