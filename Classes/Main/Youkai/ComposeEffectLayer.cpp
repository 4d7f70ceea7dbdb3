/*
 * Drives one CCFlashPlayer through a chain of scenes, using m_stage as the only record of where it
 * stands. animeIn starts the first scene, the player's end callback brings control to endStage,
 * and that picks the second in scene, the idle scene or the close. goFinish, the timer and a touch
 * can cut the chain short. The ways of closing meet in finish, which moves to Finished once and
 * reports to the opener once. Setters have to be called before the popup opens, because the scenes
 * read their values as they start.
 */
#include "ComposeEffectLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCTextureCache.h"
#include "SoundManager.h"

namespace {
constexpr const char* kLog = "ComposeEffectLayer";
// Voices of the effect play whether or not the voice files were downloaded (the player simply hears
// none when they are missing).
constexpr int kVoiceKind = 1;
}  // namespace

// The object comes back autoreleased, so the caller has to add or retain it soon; a failed init
// deletes it and gives null.
ComposeEffectLayer* ComposeEffectLayer::create() {
    auto* layer = new ComposeEffectLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ComposeEffectLayer::init() {
    if (!initAlphaGray()) return false;
    // The effect's pictures are large; what the screens below no longer show makes room for them.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    return true;
}

void ComposeEffectLayer::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kLog, "the effect's animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
}

CCFlashPlayer* ComposeEffectLayer::getAnimation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

// A finish asked while Closed, In or In2 reads as 2 and hides which of them it is; from Idle on,
// the request no longer changes the number.
int ComposeEffectLayer::getPhase() const {
    switch (m_stage) {
        case Stage::Closed:
        case Stage::In: return m_finishAsked ? 2 : 0;
        case Stage::In2: return m_finishAsked ? 2 : 1;
        case Stage::Idle: return 3;
        case Stage::Out: return 4;
        case Stage::Finished: return 5;
    }
    return 0;
}

void ComposeEffectLayer::onEnter() {
    PopupLayer::onEnter();
    setCommonPartsVisible(false);
}

void ComposeEffectLayer::onExit() {
    unschedule(schedule_selector(ComposeEffectLayer::autoFinish));
    setCommonPartsVisible(true);
    PopupLayer::onExit();
}

void ComposeEffectLayer::animeIn() {
    PopupLayer::animeIn();
    createFirstLayer();
    // The delay counts from opening, not from idling. With 3 seconds and an in scene of 5, the
    // timer only sets m_finishAsked at 3, and endStage closes the popup at 5.
    if (m_autoFinishTime >= 0)
        scheduleOnce(schedule_selector(ComposeEffectLayer::autoFinish), static_cast<float>(m_autoFinishTime));
    CCFlashPlayer* player = getAnimation();
    if (m_startSE > 0) SoundManager::GetInstance()->PlaySE(m_startSE, false, false);
    if (!player) {
        CCLogError(kLog, "no animation: the effect waits for a tap to close");
        m_stage = Stage::Idle;
        return;
    }
    m_stage = Stage::In;
    // Without an in scene no callback would ever come, so the stage is ended by hand and
    // replaceSozaiIn is not called.
    if (m_inScene == kNoScene) {
        endStage(player);
        return;
    }
    // The end is caught as the scene starts, so the callback goes first.
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeEffectLayer::endStage));
    player->setSceneForIndex(static_cast<unsigned int>(m_inScene));
    replaceSozaiIn(player);
}

// The stage check drops a callback that arrives when no coming-in scene is running. A second in
// scene with no idle scene after it ends in the last branch: the popup rests in Idle on that scene
// until goFinish or a touch.
void ComposeEffectLayer::endStage(CCNode*) {
    if (m_stage != Stage::In && m_stage != Stage::In2) return;
    const bool moreToCome = m_in2Scene != kNoScene || m_idleScene != kNoScene;
    if (m_finishAsked || !moreToCome) {
        // The voice goes before animeOut, which may finish at once and let the owner release this
        // object.
        playVoiceOnce();
        animeOut();
    } else if (m_stage == Stage::In && m_in2Scene != kNoScene) {
        animeIn2();
    } else if (m_idleScene != kNoScene) {
        animeIdle();
    } else {
        m_stage = Stage::Idle;
    }
}

void ComposeEffectLayer::animeIn2() {
    CCFlashPlayer* player = getAnimation();
    m_stage = Stage::In2;
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeEffectLayer::endStage));
    player->setSceneForIndex(static_cast<unsigned int>(m_in2Scene));
    replaceSozaiIn2(player);
}

void ComposeEffectLayer::animeIdle() {
    m_stage = Stage::Idle;
    CCFlashPlayer* player = getAnimation();
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned int>(m_idleScene));
    replaceSozaiIdle(player);
    playVoiceOnce();
    PopupLayer::endAnimeIn(this);
}

void ComposeEffectLayer::playVoiceOnce() {
    if (m_characterId.empty() || m_voiceSubId < 0) return;
    playVoiceWithCharacterID(m_characterId, m_voiceSubId, kVoiceKind, true);
    // One greeting per effect, whichever stage reaches it first.
    m_voiceSubId = -1;
}

// During a coming-in scene only the flag is set, and endStage acts on it later. In Out and
// Finished neither branch matches, so a late timer does nothing.
void ComposeEffectLayer::goFinish() {
    if (m_stage == Stage::In || m_stage == Stage::In2 || m_stage == Stage::Closed)
        m_finishAsked = true;
    else if (m_stage == Stage::Idle)
        animeOut();
}

void ComposeEffectLayer::autoFinish(float) { goFinish(); }

// Returning true claims the touch even after closing has begun, when skip itself does nothing.
bool ComposeEffectLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    skip();
    return true;
}

void ComposeEffectLayer::skip() {
    if (m_stage == Stage::Out || m_stage == Stage::Finished) return;
    if (CCFlashPlayer* player = getAnimation()) {
        // Detaching the callback first keeps a pending endStage or endOut from running after the
        // effect has been skipped.
        player->setEndCallbackOnce(nullptr, nullptr);
        if (m_inScene != kNoScene) player->setSceneForIndex(static_cast<unsigned int>(m_inScene));
    }
    // The base class version is called on purpose: this class's own animeOut would play the out
    // scene, which a skip leaves out.
    PopupLayer::animeOut();
    finish();
}

// The Out and Finished check makes repeated requests harmless. With no player or no out scene the
// popup finishes inside this call, so callers must not touch members afterwards.
void ComposeEffectLayer::animeOut() {
    if (m_stage == Stage::Out || m_stage == Stage::Finished) return;
    unschedule(schedule_selector(ComposeEffectLayer::autoFinish));
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    if (!player || m_outScene == kNoScene) {
        finish();
        return;
    }
    m_stage = Stage::Out;
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeEffectLayer::endOut));
    player->setSceneForIndex(static_cast<unsigned int>(m_outScene));
    replaceSozaiOut(player);
}

void ComposeEffectLayer::endOut(CCNode*) { finish(); }

// Finished is set before the report, so a call that comes back in from the owner returns at once.
void ComposeEffectLayer::finish() {
    if (m_stage == Stage::Finished) return;
    m_stage = Stage::Finished;
    unschedule(schedule_selector(ComposeEffectLayer::autoFinish));
    // The owner usually removes the popup from inside the call.
    CCRefPtr<ComposeEffectLayer> keep(this);
    endAnimeOut(this);
}

void ComposeEffectLayer::replaceSozaiIn(CCFlashPlayer* player) {
    if (!player) return;
    if (!m_beforeTex.empty())
        for (int symbol : m_beforeTexSymbols)
            if (symbol >= 0) changeSpriteOnFlash(player, symbol, m_beforeTex, 1);
    // Positions from m_sozaiCount up lose their symbol: with 3 materials, 21 to 23 get a picture
    // and 24 to 30 are removed.
    for (int i = 0; i < 10; ++i) {
        const int symbol = kSoulSymbols[i];
        if (i >= m_sozaiCount) {
            removeFlashObject(player, symbol);
            continue;
        }
        // m_sRarity holds two bits per material and the upper one selects gold; m_sBonus holds one
        // bit each. With m_sRarity 8 and m_sBonus 2, material 1 reads bits 3 and 1 and gets
        // soul_gold_plus.png, while material 0 gets soul_blue.png.
        const bool gold = (m_sRarity >> (2 * i + 1)) & 1u;
        const bool plus = (m_sBonus >> i) & 1u;
        changeSpriteOnFlash(player, symbol,
                            std::string("png/parts/") + (gold ? "soul_gold" : "soul_blue") + (plus ? "_plus" : "") + ".png",
                            1);
    }
    if (m_mode == 0)
        for (int symbol : kGreatSymbols) removeFlashObject(player, symbol);
}
