#include "ComposeEffectLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "SoundManager.h"

namespace {
constexpr const char* kLog = "ComposeEffectLayer";
}

bool ComposeEffectLayer::init() { return initAlphaGray(); }

CCFlashPlayer* ComposeEffectLayer::getAnimation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

void ComposeEffectLayer::animeIn() {
    PopupLayer::animeIn();
    if (m_startSE > 0) SoundManager::GetInstance()->PlaySE(m_startSE, false, false);
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        CCLogError(kLog, "no animation: the effect waits for a tap to close");
        enterIdle();
        return;
    }
    if (m_inScene == kNoScene) {
        endIn(player);
        return;
    }
    m_stage = Stage::In;
    // The end is caught as the scene starts, so the callback goes first.
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeEffectLayer::endIn));
    player->setSceneForIndex(static_cast<unsigned int>(m_inScene));
    replaceSozaiIn(player);
}

void ComposeEffectLayer::endIn(CCNode*) {
    CCFlashPlayer* player = getAnimation();
    if (!player || m_in2Scene == kNoScene) {
        enterIdle();
        return;
    }
    m_stage = Stage::In2;
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeEffectLayer::endIn2));
    player->setSceneForIndex(static_cast<unsigned int>(m_in2Scene));
    replaceSozaiIn2(player);
}

void ComposeEffectLayer::endIn2(CCNode*) { enterIdle(); }

void ComposeEffectLayer::enterIdle() {
    m_stage = Stage::Idle;
    CCFlashPlayer* player = getAnimation();
    if (!player || m_idleScene == kNoScene) return;
    player->setSceneForIndex(static_cast<unsigned int>(m_idleScene));
    replaceSozaiIdle(player);
    PopupLayer::endAnimeIn(this);
}

bool ComposeEffectLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    if (m_stage == Stage::Idle) animeOut();
    return true;
}

void ComposeEffectLayer::animeOut() {
    if (m_stage == Stage::Out || m_stage == Stage::Finished) return;
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    if (!player || m_outScene == kNoScene) {
        finish();
        return;
    }
    m_stage = Stage::Out;
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeEffectLayer::endOut));
    player->setSceneForIndex(static_cast<unsigned int>(m_outScene));
}

void ComposeEffectLayer::endOut(CCNode*) { finish(); }

void ComposeEffectLayer::finish() {
    m_stage = Stage::Finished;
    // The owner usually removes the popup from inside the call.
    CCRefPtr<ComposeEffectLayer> keep(this);
    endAnimeOut(this);
}
