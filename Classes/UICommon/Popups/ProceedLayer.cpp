#include "ProceedLayer.h"

#include "AppBilling.h"
#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"

namespace {

constexpr const char* kTag = "ProceedLayer";

}  // namespace

bool ProceedLayer::init() {
    setIsExclusiveTouch(true);
    if (!PopupLayer::init()) return false;
    createLayer();
    setKeypadEnabled(false);
    return true;
}

void ProceedLayer::createLayer() {
    if (m_layerCreated) return;
    m_layerCreated = true;
    if (CCFlashPlayer* player = CCFlashPlayer::create(kAnimation))
        addChild(player, 0, kTagAnimation);
    else
        CCLogError(kTag, "animation '%s' could not be loaded; the overlay only blocks touches", kAnimation);
}

CCFlashPlayer* ProceedLayer::getAnimation() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)); }

void ProceedLayer::onEnter() {
    PopupLayer::onEnter();
    _showProc(true);
    if (m_procFooter) setFooterEnabled(false, true);
}

void ProceedLayer::onExit() {
    _hideProc(false);
    if (m_procFooter) setFooterEnabled(true, true);
    PopupLayer::onExit();
}

void ProceedLayer::animeIn() {
    _showProc(true);
    if (m_type != kTypeAnimation) endAnimeIn(this);
}

void ProceedLayer::animeOut() {
    // Once told, or once off the stage, the owner has nothing more to hear.
    if (m_ended || !isRunning()) return;
    // Hiding may tell the owner already (an overlay that never appeared), and the owner may remove it.
    CCRefPtr<ProceedLayer> self(this);
    _hideProc(true);
    if (m_type != kTypeAnimation) endAnimeOut(this);
}

void ProceedLayer::endAnimeIn(CCNode*) {
    if (m_type != kTypeAnimation) return;
    if (CCFlashPlayer* player = getAnimation()) player->setSceneForIndex(kSceneLoop);
}

void ProceedLayer::endAnimeOut(CCNode* node) {
    if (m_ended) return;
    m_ended = true;
    // The owner usually removes the overlay when told; it is read below, so it lives until this call ends.
    CCRefPtr<ProceedLayer> self(this);
    PopupLayer::endAnimeOut(node);
    if (m_selfDestroy)
        if (CCNode* parent = getParent()) parent->runAction(CCCallFuncN::create(this, callfuncN_selector(ProceedLayer::selfClose)));
}

void ProceedLayer::selfClose(CCNode*) { removeFromParentAndCleanup(true); }

void ProceedLayer::onButtonGroupCallBack(CCNode*, int) {}

void ProceedLayer::onClickKeyBackCallBack() {}

void ProceedLayer::_showProc(bool withEnd) {
    createLayer();
    if (m_show) return;
    switch (m_type) {
        case kTypeProgressDialog:
            AppBilling::getInstance()->progressShow();
            m_show = true;
            break;
        case kTypeBlockOnly: m_show = true; break;
        case kTypeAnimation:
            m_withEnd = withEnd;
            // The first request keeps its start: a second call does not push the animation back.
            if (!isScheduled(schedule_selector(ProceedLayer::startFlashAnimeIn)))
                scheduleOnce(schedule_selector(ProceedLayer::startFlashAnimeIn), kAnimationDelay);
            break;
    }
}

void ProceedLayer::startFlashAnimeIn(float) {
    unschedule(schedule_selector(ProceedLayer::startFlashAnimeIn));
    if (CCFlashPlayer* player = getAnimation()) {
        if (m_withEnd) player->setEndCallbackOnce(this, callfuncN_selector(ProceedLayer::endAnimeIn));
        player->setSceneForIndex(kSceneIn);
    }
    m_show = true;
}

void ProceedLayer::_hideProc(bool withEnd) {
    if (!m_show) {
        // Still inside its first second: the overlay closes without ever having appeared.
        if (m_type == kTypeAnimation) unschedule(schedule_selector(ProceedLayer::startFlashAnimeIn));
        if (withEnd) endAnimeOut(this);
        return;
    }
    switch (m_type) {
        case kTypeAnimation:
            unschedule(schedule_selector(ProceedLayer::startFlashAnimeIn));
            if (CCFlashPlayer* player = getAnimation()) {
                if (withEnd) player->setEndCallbackOnce(this, callfuncN_selector(ProceedLayer::endAnimeOut));
                player->setSceneForIndex(kSceneOut);
            }
            break;
        case kTypeProgressDialog: AppBilling::getInstance()->progressHide(); break;
        case kTypeBlockOnly: break;
    }
    m_show = false;
}
