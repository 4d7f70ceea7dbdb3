// The battle model's frame loop, end check, kill chain and the status handed to the result scene.

#include "BattleFlowHooks.h"
#include "BattleRules.h"
#include "CardBattleModel.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "RankingEnemyConsecutiveDefeatInfos.h"

#include <algorithm>
#include <cmath>

namespace {
// A single base-class object with static lifetime, so its address stays valid for a model that has
// no hooks of its own.
BattleFlowHooks& nobody() {
    static BattleFlowHooks none;
    return none;
}
}  // namespace

// Null selects the shared default object, so m_hooks is not null after this call and the loop can
// call through it without a test. Only the pointer is kept: the hooks object must stay alive for
// as long as it is set here.
void CardBattleModel::setHooks(BattleFlowHooks* hooks) { m_hooks = hooks ? hooks : &nobody(); }

void CardBattleModel::battleUpdate(float dt) {
    BattleFlowHooks& hooks = *m_hooks;
    // Cleared before the call, so one request opens the menu once and a request raised during the
    // call waits for the next step.
    if (m_NeedPause) {
        m_NeedPause = false;
        hooks.openPauseMenu();
    }
    // With 0.05 left and a dt of 0.1 the wait drops to -0.05, fires once, and the test for more
    // than 0 keeps this block shut from then on. A null firstAttacker lets the wait end with no
    // attack.
    if (firstAttackWait > 0.f && !m_RoundProceeding) {
        if (m_SoulSelecting) hooks.cancelSoulSelection();
        firstAttackWait -= dt;
        if (firstAttackWait <= 0.f && firstAttacker) {
            BattleCard* attacker = firstAttacker;
            firstAttacker = nullptr;
            enemyActionIndex = 0;
            hooks.doEnemyAttack(attacker, true);
        }
    }
    if (openingWait > 0.f) {
        openingWait -= dt;
        if (openingWait <= 0.f) hooks.triggerLongTap();
    }
    // The delay stands still while someone acts or a round is changing, and stops at 0.
    if (!m_RoundProceeding && !m_AnyoneActing) actionDelay = std::max(0.f, actionDelay - dt);
    if (BattleCard* actor = nextActor()) {
        if (actor->getType() == BattleCard::kYoukai) {
            youkaiAction(actor);
        } else {
            enemyActionIndex = 0;
            // An enemy leaves the queue here only when the hook reports that the attack was taken
            // up.
            if (hooks.doEnemyAttack(actor, false)) removeQueueHead(actor);
        }
    }
    // The combo does not age during an action, so a long animation cannot break it.
    if (!m_AnyoneActing && !m_RoundProceeding) {
        comboTimer -= dt;
        if (comboTimer <= 0.f) {
            comboTimer = 0.f;
            comboCount = 0;
        }
    }
    // Kept ahead of the end check, which may close the same chain.
    updateKillCombo(dt);
    if (isRunning())
        for (int i = 0; i < kFirstEnemySlot; ++i) slot(i).updateSkillEffects(dt);
    checkBattleEnd();
}

void CardBattleModel::frame() {
    // Walks a copy, because an update may change the list itself; isValidCard skips a card that
    // left the field earlier in the pass.
    for (BattleCard* card : std::vector<BattleCard*>(m_youkais))
        if (isValidCard(card)) card->update(kFrameSeconds);
    for (BattleCard* card : std::vector<BattleCard*>(m_enemies))
        if (isValidCard(card)) card->update(kFrameSeconds);
    battleUpdate(kFrameSeconds);
    showCounterDamage();
    tutorialGaugeEvents();
    m_timeline.advance(1);
    // After the frame's timed steps, so a fall in any of them is seen the same frame.
    sweepFallen();
    // Comes last, after the steps that may still hold a pointer to a card taken off the field this
    // frame.
    releaseRemovedCards();
}

void CardBattleModel::showCounterDamage() {
    const CounterDamage pending = takeCounterDamage();
    // A card gone from the field since the counter has no place left to show it.
    if (pending.total <= 0 || !isValidCard(pending.card)) return;
    m_hooks->raisedDamageNumber(pending.card, pending.total);
    m_hooks->skillEffect(0, pending.card, nullptr);
}

// The enemy side is tested first, so when both sides are empty in the same step the round counts
// as cleared, not lost.
void CardBattleModel::checkBattleEnd() {
    BattleFlowHooks& hooks = *m_hooks;
    // Without these guards an empty side seen during a round change, or after the end, could start
    // a second change or a second result.
    if (m_BattleEnd || m_RoundProceeding || m_Fusioning) return;
    if (m_enemies.empty()) {
        removeEnemy_fromAttackQueue();
        hooks.hideIndicator();
        if (roundValid(roundIndex + 1)) {
            kickRoundStart();
        } else {
            // Banks the open chain before the result is created; otherwise its bonus would be
            // missing from defeatPointTotal.
            calcKillCombo();
            GameTrace::battleEnd(true);
            hooks.createResult(true);
        }
    } else if (m_youkais.empty()) {
        m_attackQueue.clear();
        hooks.hideIndicator();
        hooks.writeResumeFile();
        hooks.createResult(false);
    }
    if (tutorialBattle != 0 && getAliveEnemies(0).empty()) tutorialEvent(TutorialScript::Event::NoEnemyAlive);
}

void CardBattleModel::kickKillCombo(const BattleCard* card) {
    if (!ranking || !card) return;
    killCombo = std::min(killCombo + 1, kMaxKillCombo);
    killComboDefeatPoints = battle::addClamped(killComboDefeatPoints, card->getDefeatPoint());
    const RankingEnemyConsecutiveDefeatInfos* rates =
        GameManager::sharedGameManager()->getRankingEnemyConsecutiveDefeatInfos();
    const float rate = rates ? rates->getDefeatPointRate(killCombo) : 0.f;
    // The bonus is worked out afresh from the whole chain, not added to the last one: kills worth
    // 100 and 50 at a rate of 0.25 give 37.5, kept as 37. Without a rate table it is 0.
    killComboBonusPoints = battle::clampedInt(std::trunc(static_cast<double>(killComboDefeatPoints) * rate));
    killComboTimer = kKillChainTime;
    m_hooks->killChainGrew();
}

// Only the bonus goes into the total; the chain's own defeat points are just reset. With no chain
// open the bonus is 0 and the total does not move.
void CardBattleModel::calcKillCombo() {
    defeatPointTotal = battle::addClamped(defeatPointTotal, killComboBonusPoints);
    killCombo = 0;
    killComboTimer = 0.f;
    killComboDefeatPoints = 0;
    killComboBonusPoints = 0;
    m_hooks->killChainClosed();
}

void CardBattleModel::updateKillCombo(float dt) {
    // The test for an empty chain also keeps killChainClosed from being called on every step.
    if (!ranking || killCombo == 0 || m_AnyoneActing) return;
    killComboTimer -= dt;
    if (killComboTimer <= 0.f) calcKillCombo();
}

std::vector<std::string> CardBattleModel::statusAfterBattle() const {
    std::vector<std::string> status;
    status.reserve(36);
    for (int i = 0; i < kFirstEnemySlot; ++i) {
        const BattleCard* card = m_slots[static_cast<std::size_t>(i)].getCard();
        if (!card || !isValidCard(card)) {
            // An empty slot still takes six entries, so slot i starts at 6 * i: slot 2 fills
            // entries 12 to 17 whatever the slots before it hold.
            status.insert(status.end(), 6, "-1");
            continue;
        }
        status.push_back(card->getID());
        for (int value : {card->getMaxHP_withSkill(), card->getAttackWithLS(), card->getDefenseWithLS(),
                          card->getSpeedWithLS(), card->getLuckWithLS()})
            status.push_back(std::to_string(value));
    }
    return status;
}
