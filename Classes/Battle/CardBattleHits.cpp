// What the battle layer shows of hits and effects: the effect and heal pools played once a frame, copies
// of the hidden effect and number templates, a normal attack's hit, the damage numbers of every hit, the
// background's quakes and the cursors over the enemies while a youkai waits for a target. No wait of the
// battle hangs on any of these: the model times every hit from the animation files themselves.

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CardBattle.h"
#include "GameManager.h"
#include "SettingData.h"
#include "SkillSEInfos.h"
#include "SoundManager.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kLogTag = "CardBattle";
// Effects are drawn over the cards, numbers over the effects.
constexpr int kZEffect = 16, kZNumber = 17;
constexpr int kCriticalEffect = 6, kCriticalNumbers = 6, kHealNumberScene = 12;
constexpr int kBackgroundRest = 1;
constexpr float kCursorStep = 0.2f;
constexpr int kCursorScene = 0;
// A card node's artwork and its damage scenes.
constexpr const ccColor4F kWhite{1, 1, 1, 1};

bool battleEffectsOn() {
    SettingData* s = GameManager::sharedGameManager()->getSettingData();
    return !s || s->getIsBattleEffectON();
}

// Attributes 1-5 have a hit, a sound and numbers of their own; any other is even and has none.
bool ownAttribute(int attribute) { return attribute >= 1 && attribute <= 5; }

}  // namespace

// ---- templates ----

namespace {

// A copy of one scene of a hidden template, shown on the layer at z and removed when it has played; a
// skill effect's quake keys shake the background.
CCFlashPlayer* playCopy(CardBattle* layer, int templateTag, int scene, int z, bool quakes) {
    auto* source = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(templateTag));
    if (!source) return nullptr;
    if (scene < 0 || static_cast<unsigned>(scene) >= source->getSceneCount()) {
        CCLogError(kLogTag, "template %d has no scene %d (of %u)", templateTag, scene, source->getSceneCount());
        return nullptr;
    }
    CCFlashPlayer* copy = source->copySceneWithIndex(scene);
    if (!copy) return nullptr;
    copy->setAnchorPoint(CCPoint(0, 0));
    copy->setVisible(true);
    layer->addChild(copy, z);
    // Registered on the layer the copy stands on, so the copy does not hold the layer that holds it. A
    // scene's timers are made when it starts: it starts again on the stage with its callbacks.
    copy->setEndCallback(layer, callfuncN_selector(CardBattle::killEff));
    if (quakes) copy->setQuakeCallback(layer, callfuncND_selector(CardBattle::quakeCallbackND));
    copy->removeScene();
    copy->setSceneForIndex(0);
    return copy;
}

}  // namespace

CCFlashPlayer* CardBattle::createEffect(int scene) {
    if (!battleEffectsOn()) return nullptr;
    return playCopy(this, kTagHitTemplate, scene, kZEffect, false);
}

CCFlashPlayer* CardBattle::createSkillEffect(int scene, int* outEndFrame, std::vector<int>* outAttackFrames) {
    auto* source = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagSkillEffectTemplate));
    int length = 0;
    CCArray* hits = source && scene >= 0 ? source->getAtkPointFrameList(static_cast<unsigned>(scene), &length) : nullptr;
    if (outEndFrame) *outEndFrame = length;
    if (outAttackFrames) {
        outAttackFrames->clear();
        if (hits)
            for (CCObject* o : *hits)
                if (auto* frame = dynamic_cast<CCInteger*>(o)) outAttackFrames->push_back(frame->getValue());
    }
    if (!battleEffectsOn()) return nullptr;
    return playCopy(this, kTagSkillEffectTemplate, scene, kZEffect, true);
}

CCFlashPlayer* CardBattle::createDamageNumber(int scene) {
    return playCopy(this, kTagDamageNumberTemplate, scene, kZNumber, false);
}

void CardBattle::killEff(CCNode* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// ---- the pools ----

void CardBattle::addEffect(int effectNumber, CCNode* node) {
    if (!node) return;
    const auto same = [&](const auto& e) { return e.first == effectNumber && e.second.get() == node; };
    if (std::none_of(m_effectPool.begin(), m_effectPool.end(), same)) m_effectPool.emplace_back(effectNumber, node);
}

void CardBattle::callEffectPool() {
    if (m_effectPool.empty() && m_model.healPool.empty()) return;
    const auto effects = std::move(m_effectPool);
    m_effectPool.clear();
    const SkillSEInfos* sounds = GameManager::sharedGameManager()->getSkillSEs();
    for (const auto& [number, node] : effects) {
        if (CCFlashPlayer* effect = createSkillEffect(number, nullptr, nullptr)) effect->setPosition(node->getPosition());
        if (const int se = sounds ? sounds->getSeIdByEffectNum(number) : 0; se != 0)
            SoundManager::GetInstance()->PlaySE(se);
    }
    const auto heals = std::move(m_model.healPool);
    m_model.healPool.clear();
    for (const auto& [card, amount] : heals) {
        CCNode* node = cardNode(card);
        CCFlashPlayer* number = node ? createDamageNumber(kHealNumberScene) : nullptr;
        if (!number) continue;
        const float width =
            number->UpdateNumber(static_cast<unsigned long long>(std::max(0, amount)), 0, 9, 1, false, kWhite);
        number->setPosition(CCPoint(node->getPositionX() + width, node->getPositionY()));
    }
}

void CardBattle::cardEffect(int effectNum, BattleCard* card) { addEffect(effectNum, cardNode(card)); }

void CardBattle::skillEffect(int effectNum, BattleCard* card, CardSlot* at) {
    CCFlashPlayer* effect = createSkillEffect(effectNum, nullptr, nullptr);
    CCNode* place = card ? cardNode(card) : at ? slotNode(at->getIndex()) : nullptr;
    if (effect && place) effect->setPosition(place->getPosition());
    if (const SkillSEInfos* sounds = GameManager::sharedGameManager()->getSkillSEs())
        if (const int se = sounds->getSeIdByEffectNum(effectNum); se != 0) SoundManager::GetInstance()->PlaySE(se);
}

// ---- hits and numbers ----

void CardBattle::damageNumber(BattleCard* card, CardSlot* at, int value, int kind, float scale) {
    CCNode* place = card ? cardNode(card) : at ? slotNode(at->getIndex()) : nullptr;
    if (card) damagePose(card);
    showDamageNumber(place, value, kind, scale);
}

void CardBattle::raisedDamageNumber(BattleCard* card, int value) {
    constexpr float kRaise = 50.f;
    showDamageNumber(cardNode(card), value, 0, 1.f, kRaise);
}

void CardBattle::showDamageNumber(CCNode* place, int value, int kind, float scale, float raise) {
    // Kinds are the attribute (0 for none), plus 6 on a critical; any other is the plain number.
    const int scene = kind >= 0 && kind < kHealNumberScene ? kind : 0;
    CCFlashPlayer* number = place ? createDamageNumber(scene) : nullptr;
    if (!number) return;
    const float width =
        number->UpdateNumber(static_cast<unsigned long long>(std::max(0, value)), 0, 9, 1, false, kWhite);
    number->setScale(scale);
    number->setPosition(CCPoint(place->getPositionX() + width * scale, place->getPositionY() + raise));
}

void CardBattle::showHit(BattleCard* attacker, const BattleHit& hit) {
    const int attribute = attacker->getAttributeWithSkill(false);
    if (hit.target && cardNode(hit.target)) {
        // An even attribute's number is the plain one.
        const int kind = (ownAttribute(attribute) ? attribute : 0) + (hit.critical ? kCriticalNumbers : 0);
        showDamageNumber(cardNode(hit.target), hit.damage, kind,
                     hit.jankenResult == 0 ? 0.8f : hit.jankenResult == 2 ? 1.5f : 1.f);
        if (hit.critical) addEffect(kCriticalEffect, cardNode(hit.target));
    }
    if (!ownAttribute(attribute)) return;
    // Where the attack aimed: its card, or the slot an enemy struck at.
    CardSlot* slot = attacker->attackTargetSlot();
    CCNode* aimed = slot ? slotNode(slot->getIndex()) : cardNode(attacker->attackTargetCard());
    if (CCFlashPlayer* effect = aimed ? createEffect(attribute - 1) : nullptr) {
        effect->setPosition(aimed->getPosition());
        effect->setRotation(hit.rotation);
    }
    SoundManager::GetInstance()->PlaySE(22 + attribute);
}

// ---- quakes ----

void CardBattle::shakeBackground(int scene) {
    auto* bg = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBackground));
    if (!bg || scene < 0 || static_cast<unsigned>(scene) >= bg->getSceneCount()) return;
    bg->setSceneForIndex(static_cast<unsigned>(scene));
    bg->rewindAnimation();
    // Only the last shake brings the background back to rest.
    const int shake = ++m_shakes;
    m_model.timeline().after(sceneFrames("Card_battle_BG_move", scene), [this, shake] {
        if (shake == m_shakes) endBGshake(getChildByTag(kTagBackground));
    });
}

void CardBattle::quakeCallbackND(CCNode*, void* data) {
    shakeBackground(static_cast<int>(reinterpret_cast<std::uintptr_t>(data)) - 1);
}

void CardBattle::endBGshake(CCNode* node) {
    auto* bg = dynamic_cast<CCFlashPlayer*>(node);
    if (!bg) return;
    bg->setSceneForIndex(kBackgroundRest);
    bg->rewindAnimation();
}

void CardBattle::roundBackground() { shakeBackground(0); }

// ---- cursors ----

void CardBattle::showTargetCursors() {
    hideIndicator();
    CCNode* layer = getChildByTag(kTagIndicator);
    if (!layer) return;
    layer->setVisible(true);
    int k = 0;
    for (BattleCard* enemy : m_model.getEnemies()) {
        CCNode* node = cardNode(enemy);
        if (enemy->getNowHP() <= 0 || !node) continue;
        CCFlashPlayer* cursor = playerAt("btl_efe_cursor", kCursorScene);
        if (!cursor) return;
        cursor->setAnchorPoint(CCPoint(0, 0));
        cursor->setPosition(node->getPosition());
        cursor->setVisible(false);
        layer->addChild(cursor);
        cursor->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kCursorStep * static_cast<float>(k++)),
                                                           CCShow::create()));
    }
}

void CardBattle::hideIndicator() {
    CCNode* layer = getChildByTag(kTagIndicator);
    if (!layer) return;
    layer->stopAllActions();
    layer->removeAllChildrenWithCleanup(true);
    layer->setVisible(false);
}
