/*
 * Shows the outcome of a compose by sweeping the experience gauge from the start level to the
 * result level, then working through marks and small popups. endAnimeIn prepares the state and
 * schedules update, which moves m_progress and calls endSweep at each full gauge. Level-up marks
 * queue up in m_marks and play one at a time beside the sweep. Once both the sweep and the queue
 * are done, afterCount starts the next outstanding step, and is entered again when that step ends.
 * m_closing stops this whole chain.
 */
#include "ComposeResultLayer.h"

#include <algorithm>

#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "ComposeBonnouResultLayer.h"
#include "ComposeRules.h"
#include "ComposeUchoutenResultLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "TouchSpriteGroup.h"

namespace {

constexpr const char* kLog = "ComposeResultLayer";
constexpr const char* kOkPicture = "png/button/btn_rgr_x015.png";
constexpr const char* kGreatAnimation = "out_gocon_superUP";
// Indexed by the numeric value of Effect, so the order here has to follow that enum.
constexpr const char* kMarkAnimations[] = {"LV_UP", "SLV_UP"};
constexpr int kLabelFont = 3;
constexpr int kTagLabelFirst = 300;
constexpr int kTagGauge = 310;
constexpr int kTagFace = 320;
constexpr int kTagBustup = 321;
constexpr int kFaceZ = 22;
constexpr int kMarkZ = 3;
constexpr int kCountSound = 10;
constexpr int kCountRestartFrames = 80;
constexpr int kDecideSound = 7;

// Looked up afresh on each use instead of being kept, and null when there is no dictionary, so
// callers check the result.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

}  // namespace

ComposeResultLayer* ComposeResultLayer::create() {
    auto* layer = new ComposeResultLayer();
    if (layer->initAlphaGray()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Covers a result that is destroyed without passing through animeOut, where the counting sound
// would otherwise go on.
ComposeResultLayer::~ComposeResultLayer() { stopCountSound(); }

void ComposeResultLayer::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kLog, "the result's animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
}

CCFlashPlayer* ComposeResultLayer::getAnimation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

void ComposeResultLayer::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // Null passes the sender check in endAnimeIn, so the result still counts and reaches its
        // popups without an animation.
        endAnimeIn(nullptr);
        return;
    }
    // Set before the scene starts, so the end of a very short scene is not missed.
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeResultLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    removeFlashObject(player, kSymbolMax);
    removeFlashObject(player, kSymbolGauge);
}

void ComposeResultLayer::endAnimeIn(CCNode* node) {
    // The small result popups report their own in-animation here too.
    if (node && node != getAnimation()) return;
    // Keeps a second report from restarting a sweep in progress or reviving a result that is
    // closing.
    if (m_closing || m_counting) return;
    // Only a base that started below kBonnouMax gets these flags worked out here. Going from one
    // below the cap to the cap sets both; a smaller rise sets only m_BonnouLevelup, and no change
    // clears both.
    if (m_PreBonnou <= compose::kBonnouMax - 1) {
        const bool changed = m_PreBonnou != m_ResBonnou;
        m_BonnouLevelup = changed;
        m_BonnouMax = changed && m_ResBonnou > compose::kBonnouMax - 1;
    }
    m_shownLevel = m_StartLevel;
    m_progress = fractionAt(m_StartLevel, m_StartExperience);
    updateDisplay();
    scheduleUpdate();
    // The phase is set before afterCount can run, since that call moves it on to Marks or to a
    // popup.
    m_phase = Phase::Counting;
    // A result below the start (never sent by the server) is shown as it stands, with no sweep.
    m_counting = m_ResultLevel >= m_StartLevel;
    if (!m_counting) afterCount();
}

// A missing base gives a full gauge, so update still has a target it can reach and the sweep ends.
float ComposeResultLayer::fractionAt(int level, int experience) const {
    MyCharacter* base = owned(m_BaseNo);
    if (!base) return 1.f;
    return compose::gaugeFraction(experience, base->getNeedExperience(level), base->isMaxLevel(level));
}

void ComposeResultLayer::updateDisplay() {
    CCFlashPlayer* player = getAnimation();
    if (!player) return;
    player->setSceneForIndex(kSceneWait);
    MyCharacter* base = owned(m_BaseNo);
    FlashManager* flash = FlashManager::sharedFlashManager();
    if (base) {
        if (CCFlashPlayer* face = flash->createFaceSet2(m_BaseNo, false)) {
            face->setTag(kTagFace);
            setNodeOnFlash(player, kSymbolFace, face, 0, 0);
            face->setZOrder(kFaceZ);
        }
        setSpriteOnFlash(player, kSymbolBustup, base->getBustupFileName(), 1, kTagBustup, 0);
    }
    if (m_GreatExp) {
        if (CCFlashPlayer* great = CCFlashPlayer::create(kGreatAnimation)) {
            great->setSceneForIndex(0);
            addChild(great, kMarkZ, kTagGreat);
        }
    }
    updateStatusDisplay();
    static const char* const kFiles[] = {kOkPicture, nullptr};
    m_group = TouchSpriteGroup::create(kTagGroup);
    if (m_group && m_group->init(player, getBtnTouchPriorityIs(), kFiles, kTagOk, this,
                                 callfuncND_selector(ComposeResultLayer::onButton))) {
        // The group's symbol lists end at 0, the OK's own symbol, so it is placed by hand.
        CCNode* place = player->getObjectFromIndex(kSymbolOk);
        if (TouchSprite* ok = m_group->getChildObj(0); ok && place)
            ok->setPositionByFlashPos(place->getPosition(), place->getAnchorPoint());
        player->addChild(m_group, 0, kTagGroup);
    }
}

// Runs again on every counting frame, so the old labels are removed by tag before new ones are
// added. Life, attack and defence are computed for m_shownLevel, which makes them climb together
// with the sweep.
void ComposeResultLayer::updateStatusDisplay() {
    CCFlashPlayer* player = getAnimation();
    MyCharacter* base = owned(m_BaseNo);
    CharacterInfo* row = base ? base->getCharacterInfo() : nullptr;
    if (!player || !row) return;
    FontManager* fonts = FontManager::sharedFontManager();
    for (int tag = kTagLabelFirst; tag < kTagLabelFirst + 6; ++tag) removeChildIfAny(player, tag);
    const bool atMax = base->isMaxLevel(m_shownLevel);
    const std::string level = atMax ? "最大" : std::to_string(m_shownLevel);
    const int need = base->getNeedExperience(m_shownLevel);
    // The cast drops the fraction of the experience gained, so the rest is rounded up. With a need
    // of 200 and progress 0.25 it shows 150; with a need of 10 and progress 0.99 it shows 1, and 0
    // appears only when the gauge is full.
    const int rest = atMax ? 0 : std::max(0, need - static_cast<int>(m_progress * static_cast<float>(need)));
    const int bond = base->getBondLevel(), bonus = base->getBonusNum();
    struct Label {
        int symbol;
        std::string text;
    } labels[] = {
        {kSymbolLevel, level},
        {kSymbolExperience, std::to_string(rest)},
        {kSymbolLife, std::to_string(row->getLife(m_shownLevel, bond, bonus, ""))},
        {kSymbolAttack, std::to_string(row->getAttack(m_shownLevel, bonus, ""))},
        {kSymbolDefense, std::to_string(row->getDefense(m_shownLevel, bonus, ""))},
    };
    int tag = kTagLabelFirst;
    for (const Label& l : labels) fonts->setBMFontToFlash(player, l.symbol, l.text, kLabelFont, 0, tag++);
    // The -1 leaves out the predicted bar, as the outcome is already known here.
    drawGauge(player, kSymbolGauge, atMax ? 1.f : m_progress, -1, kTagGauge);
}

// Draws up to three bars under tag, tag + 1 and tag + 2, removing the previous ones first so that
// repeated calls do not pile up sprites. A negative fill skips its bar, and fills above 1 are
// clamped.
void ComposeResultLayer::drawGauge(CCFlashPlayer* player, int symbol, float current, float predicted, int tag) {
    if (!player) return;
    for (int t = tag; t < tag + 3; ++t) removeChildIfAny(player, t);
    CCNode* at = player->getObjectFromIndex(static_cast<unsigned int>(symbol));
    if (!at) return;
    const CCPoint where = at->getPosition();
    const int z = at->getZOrder();
    // The symbol is hidden, not removed, because the next redraw reads its position and z order
    // again.
    at->setVisible(false);
    struct Bar {
        const char* file;
        float fill;
    } bars[] = {{"png/parts/default_gauge_base.png", 1.f},
                {"png/parts/default_gauge_bar2.png", predicted},
                {"png/parts/default_gauge_bar.png", current}};
    for (int i = 0; i < 3; ++i) {
        if (bars[i].fill < 0) continue;
        CCSprite* sprite = CCSprite::create(bars[i].file);
        if (!sprite) continue;
        // The top left anchor keeps the left edge in place, so scaling x makes the bar grow to the
        // right.
        sprite->setAnchorPoint(CCPoint(0, 1));
        sprite->setPosition(where);
        sprite->setScaleX(std::clamp(bars[i].fill, 0.f, 1.f));
        player->addChild(sprite, z + i, tag + i);
    }
}

void ComposeResultLayer::update(float dt) {
    if (!m_counting || m_closing) return;
    // The count sound is started again whenever the counter reaches 0, 80, 160 and so on; the
    // running one is stopped first so that two never overlap.
    if (m_frames++ % kCountRestartFrames == 0) {
        stopCountSound();
        m_countSound = SoundManager::GetInstance()->PlaySE(kCountSound, false, false);
    }
    // Levels below the result fill completely, and only the last stops part way. From level 5 at
    // 0.5 to level 7 at 0.25, the gauge runs 0.5 to 1, then 0 to 1 on level 6, then 0 to 0.25 on
    // level 7.
    const float target = m_shownLevel < m_ResultLevel ? 1.f : fractionAt(m_ResultLevel, m_Experience);
    // Progress beyond the target is dropped, not carried over, so even a long frame raises the
    // level by one at most.
    m_progress = std::min(target, m_progress + kSweepPerSecond * dt);
    // The sweep step comes before the redraw, so a new level and its emptied gauge appear in the
    // same frame.
    if (m_progress >= target) endSweep();
    updateStatusDisplay();
}

void ComposeResultLayer::endSweep() {
    if (m_shownLevel < m_ResultLevel) {
        ++m_shownLevel;
        m_progress = 0;
        queueMark(Effect::LevelUp);
        return;
    }
    // Cleared before afterCount: if a level-up mark is still playing, afterCount returns without
    // effect, and the end of that mark calls it again only when m_counting is false.
    m_counting = false;
    stopCountSound();
    afterCount();
}

void ComposeResultLayer::queueMark(Effect effect) {
    m_marks.push_back(effect);
    playNextMark();
}

void ComposeResultLayer::playNextMark() {
    // Only one mark runs at a time; a level gained meanwhile stays queued until endMark leads back
    // here.
    if (m_markRunning || m_marks.empty() || m_closing) return;
    const Effect effect = m_marks.front();
    m_marks.pop_front();
    removeChildIfAny(this, kTagMark);
    CCFlashPlayer* mark = CCFlashPlayer::create(kMarkAnimations[static_cast<int>(effect)]);
    m_played.push_back(effect);
    if (!mark) {
        CCLogError(kLog, "the mark '%s' cannot be loaded", kMarkAnimations[static_cast<int>(effect)]);
        if (!m_counting) afterCount();
        return;
    }
    m_markRunning = true;
    mark->setEndCallbackOnce(this, callfuncN_selector(ComposeResultLayer::endMark));
    mark->setSceneForIndex(0);
    addChild(mark, kMarkZ, kTagMark);
}

void ComposeResultLayer::endMark(CCNode*) {
    m_markRunning = false;
    // The mark stays drawn at its last frame until the next one replaces it; going on from the next
    // frame keeps the player out of its own callback when it is replaced.
    runAction(CCCallFunc::create(this, callfunc_selector(ComposeResultLayer::playNextMarkThenGoOn)));
}

// With the queue empty and the sweep still running nothing is done, since endSweep calls
// afterCount itself. If another mark was started in the meantime, afterCount sees m_markRunning
// and returns.
void ComposeResultLayer::playNextMarkThenGoOn() {
    if (!m_marks.empty()) {
        playNextMark();
        return;
    }
    if (!m_counting) afterCount();
}

// Starts at most one step per call, in the order skill mark, bonnou popup, uchouten popup. With a
// skill level and an uchouten gained but no bonnou change, the first call queues SLV_UP, and the
// call after that mark opens the uchouten popup. A popup that cannot be created is passed over for
// the next step.
void ComposeResultLayer::afterCount() {
    if (m_closing || m_markRunning || !m_marks.empty()) return;
    m_phase = Phase::Marks;
    if (m_SkillLevelup) {
        // Each flag is cleared before its step starts. If the mark cannot be loaded, playNextMark
        // calls afterCount straight away, and a flag still set would queue the same mark without
        // end.
        m_SkillLevelup = false;
        queueMark(Effect::SkillUp);
        return;
    }
    if (m_BonnouLevelup) {
        m_BonnouLevelup = false;
        ComposeBonnouResultLayer* popup = ComposeBonnouResultLayer::create();
        if (popup) {
            popup->setPreBonnou(m_PreBonnou);
            popup->setResBonnou(m_ResBonnou);
            popup->setPreLife(m_PreLife);
            popup->setResLife(m_ResLife);
            popup->setPreAttack(m_PreAttack);
            popup->setResAttack(m_ResAttack);
            popup->setPreDefense(m_PreDefense);
            popup->setResDefense(m_ResDefense);
            popup->setBonnouLevelup(true);
            popup->setBonnouMax(m_BonnouMax);
            popup->setGreatBonnou(m_GreatBonnou);
            m_phase = Phase::BonnouPopup;
            chainLayer(popup);
            return;
        }
    }
    if (m_UchoutenGet) {
        m_UchoutenGet = false;
        ComposeUchoutenResultLayer* popup = ComposeUchoutenResultLayer::create();
        if (popup) {
            popup->setCardNo(m_BaseNo);
            popup->setPreUchoutenNum(m_PreSkillExtentionNum);
            popup->setResUchoutenNum(m_ResSkillExtentionNum);
            m_phase = Phase::UchoutenPopup;
            chainLayer(popup);
            return;
        }
    }
}

// The button does not wait for the sweep: pressing it early closes the result, and animeOut then
// drops the marks and popups still outstanding.
void ComposeResultLayer::onButton(CCNode*, void* data) {
    if (!data || *static_cast<int*>(data) != kTagOk) return;
    stopCountSound();
    setSelected(0);
    SoundManager::GetInstance()->PlaySE(kDecideSound, false, false);
    closeBegin();
}

// A handle of 0 means no sound is running; resetting it lets the restart, the button, the close
// and the destructor all call this freely.
void ComposeResultLayer::stopCountSound() {
    if (m_countSound) SoundManager::GetInstance()->StopSE(m_countSound);
    m_countSound = 0;
}

void ComposeResultLayer::animeOut() {
    if (m_closing) return;
    // Set first, so that update, the marks and afterCount stay idle while the out scene plays.
    m_closing = true;
    m_counting = false;
    unscheduleUpdate();
    stopCountSound();
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // Without an animation there is no end callback to wait for, so the close is reported at
        // once.
        PopupLayer::endAnimeOut(this);
        return;
    }
    if (m_group) {
        m_group->removeManagedNode();
        m_group->removeFromParentAndCleanup(true);
        m_group = nullptr;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeResultLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
    for (int symbol : {kSymbolMax, kSymbolDefense, kSymbolGauge}) removeFlashObject(player, symbol);
}

// The sender tells two cases apart: null, the own animation or this object ends the result itself,
// and anything else is a chained popup. A popup reporting after closing has begun is ignored.
void ComposeResultLayer::endAnimeOut(CCNode* node) {
    if (node && node != getAnimation() && node != this) {
        // A small result popup closed: the next step of the result follows.
        if (!m_closing) {
            // The empty chainLayer call comes before afterCount, because afterCount may chain the
            // next popup within the same call.
            chainLayer();
            afterCount();
        }
        return;
    }
    PopupLayer::endAnimeOut(this);
}
