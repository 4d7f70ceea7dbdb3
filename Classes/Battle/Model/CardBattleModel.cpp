/*
 * Keeps the battle's roster, attack queue, stage queries and leader-skill bonuses. The model owns
 * the cards; the sides, slots, queue and targets hold plain pointers, so a card has to leave
 * through removeCard, which clears those links and parks the memory until the timeline has run the
 * callbacks that may still name it. The queue's head acts through nextActor and is taken off when
 * its action ends. Bonuses are never adjusted in place: a change to the party makes
 * resetCardStatus3 work them out again from zero.
 */
#include "CardBattleModel.h"

#include "BattleStageInfo.h"
#include "EnemyAction.h"
#include "EnemyInfo.h"
#include "GameManager.h"
#include "SkillTypeInfos.h"

#include <algorithm>
#include <cstdint>

// The six positions that are placed fill player slots 0-5 once each: the leader stands in slot 1
// and the helper in slot 4. A position outside 0-9 gives -1, like a reserve.
int CardBattleModel::partySlot(int position) {
    static constexpr int kSlots[10] = {1, 2, 5, 3, 0, -1, -1, -1, -1, 4};
    return position >= 0 && position < 10 ? kSlots[position] : -1;
}

CardBattleModel::CardBattleModel() {
    // m_hooks has no initial value, so it is set before addEnemy or hooks() can follow it.
    setHooks(nullptr);
    // Indexes count within a side: slot 7 gets index 1, the same as player slot 1.
    for (int i = 0; i < kSlotCount; ++i) m_slots[static_cast<std::size_t>(i)].setIndex(i % kFirstEnemySlot);
}

CardBattleModel::~CardBattleModel() {
    if (m_stages) m_stages->release();
    if (m_substituteAction) m_substituteAction->release();
}

BattleCard* CardBattleModel::createCard() {
    m_cards.push_back(std::make_unique<BattleCard>());
    m_cards.back()->setBattle(this);
    return m_cards.back().get();
}

void CardBattleModel::setYoukaiSlots(CardSlot* slot, BattleCard* card) {
    if (!slot || !card) return;
    card->setSlotNo(slot->getIndex());
    slot->setCard(card);
    card->setSlot(slot);
}

void CardBattleModel::addYoukaisArray(BattleCard* card, bool keepLife) {
    // A youkai already on the field is ignored, so it can't be counted twice in the rank and
    // living counts.
    if (!card || std::find(m_youkais.begin(), m_youkais.end(), card) != m_youkais.end()) return;
    m_youkais.push_back(card);
    resetCardStatus3(keepLife);
}

// The card joins the enemy list and its slot before the hook is told, so whoever draws it finds it
// already in place.
bool CardBattleModel::addEnemy(BattleCard* card, int index, float x, float y) {
    if (!card || index < 0 || index >= kSlotCount - kFirstEnemySlot) return false;
    card->setSlotNo(index);
    m_enemies.push_back(card);
    slot(kFirstEnemySlot + index).setCard(card);
    m_hooks->enemyPlaced(card, x, y);
    return true;
}

// Compares pointers without following them, so a pointer kept from before a card's removal can be
// tested here.
bool CardBattleModel::isValidCard(const BattleCard* card) const {
    const auto on = [card](const std::vector<BattleCard*>& side) {
        return std::find(side.begin(), side.end(), card) != side.end();
    };
    return card && (on(m_youkais) || on(m_enemies));
}

void CardBattleModel::removeCard(BattleCard* card, bool resetStatus) {
    auto owned = std::find_if(m_cards.begin(), m_cards.end(), [card](const auto& c) { return c.get() == card; });
    // A card this battle doesn't own, or one already removed, changes nothing, not even the
    // bonuses.
    if (owned == m_cards.end()) return;
    if (m_targetEnemy == card) m_targetEnemy = nullptr;
    if (firstAttacker == card) firstAttacker = nullptr;
    if (m_counter.card == card) m_counter = {};
    if (actingCard == card) actingCard = nullptr;
    if (selectedCard == card) selectedCard = nullptr;
    for (BattleCard** link : {&skillTarget, &hyouiTarget, &firstAttacker})
        if (*link == card) *link = nullptr;
    std::erase_if(healPool, [card](const auto& h) { return h.first == card; });
    std::erase(m_youkais, card);
    std::erase(m_enemies, card);
    removeCard_fromAttackQueue(card);
    for (auto& s : m_slots)
        if (s.getCard() == card) s.setCard(nullptr);
    // Cards still standing may be aiming at the one that leaves, both with their normal attack and
    // with the queued strikes of a multi-hit skill.
    for (auto& c : m_cards) {
        if (c->attackTargetCard() == card) c->setAttackTarget(static_cast<BattleCard*>(nullptr));
        std::erase(c->repeatTargets, card);
    }
    // Kept until every callback scheduled while it stood has run: none of them can then meet a new card
    // given the same memory.
    m_removedCards.push_back({m_timeline.nextNumber(), std::move(*owned)});
    m_cards.erase(owned);
    // Comes after the card has left the list, so rank shares and the living count are those of the
    // remaining party.
    if (resetStatus) resetCardStatus3(false);
}

// A card removed when the next number was 12 may be named by callbacks 0-11, so it is freed once
// the smallest waiting number is 12 or more. Call this outside the timeline's advance: callbacks
// due in a frame leave the waiting list before they run and would not be counted.
void CardBattleModel::releaseRemovedCards() {
    const std::uint64_t oldest = m_timeline.oldestWaiting();
    std::erase_if(m_removedCards, [oldest](const RemovedCard& r) { return r.lastCallback <= oldest; });
}

// A card already queued keeps its place.
void CardBattleModel::addAttackQueue(BattleCard* card) {
    if (std::find(m_attackQueue.begin(), m_attackQueue.end(), card) == m_attackQueue.end())
        m_attackQueue.push_back(card);
}

void CardBattleModel::removeCard_fromAttackQueue(BattleCard* card) {
    std::erase(m_attackQueue, card);
}

void CardBattleModel::removeEnemy_fromAttackQueue() {
    std::erase_if(m_attackQueue, [](const BattleCard* c) { return c->getType() == BattleCard::kEnemy; });
}

// The acting card may have left the queue during its action, for example by falling; checking the
// head keeps the next card from losing its turn.
void CardBattleModel::removeQueueHead(BattleCard* card) {
    if (!m_attackQueue.empty() && m_attackQueue.front() == card) m_attackQueue.pop_front();
}

BattleCard* CardBattleModel::nextActor() {
    // These waits leave the queue untouched, so the head keeps its turn until they are over.
    if (m_attackQueue.empty() || m_AnyoneActing || m_RoundProceeding) return nullptr;
    if (actionDelay > 0.f || firstAttackWait > 0.f || openingWait > 0.f) return nullptr;
    BattleCard* head = m_attackQueue.front();
    const bool tutorialHold = tutorialBattle == 2 && (battleTutorialPhase == 12 || battleTutorialPhase == 19);
    if (isValidCard(head) && head->getNowHP() > 0 && !head->hasSkillEffect(9) && !head->hasSkillEffect(40) &&
        head->isMaxATB() && !tutorialHold)
        return head;
    // One unfit head is dropped per call and the card behind it is looked at on the next call. The
    // dropped card acts again only after a new addAttackQueue.
    m_attackQueue.pop_front();
    return nullptr;
}

bool CardBattleModel::isHeldByTutorial() const {
    const int p = battleTutorialPhase;
    return (tutorialBattle == 1 && p == 4) || (tutorialBattle == 2 && (p == 12 || p == 15 || p == 19));
}

// actionDelay is not tested here: it holds back the next action in nextActor while the gauges go
// on moving.
bool CardBattleModel::isRunning() const {
    return !m_AnyoneActing && !m_SoulSelecting && !m_RoundProceeding && !m_BattleEnd && !isHeldByTutorial() &&
           firstAttackWait <= 0.f && openingWait <= 0.f;
}

// ---- Stages ----

void CardBattleModel::setStages(CCArray* stages) {
    // Retained before the old array is released, so that setting the same array again can't free
    // it.
    if (stages) stages->retain();
    if (m_stages) m_stages->release();
    m_stages = stages;
}

namespace {

CCArray* stageEnemies(CCArray* stages, int index) {
    if (!stages || index < 0 || index >= static_cast<int>(stages->count())) return nullptr;
    auto* stage = dynamic_cast<BattleStageInfo*>(stages->objectAtIndex(static_cast<unsigned>(index)));
    return stage ? stage->getEnemies() : nullptr;
}

template <class Test>
bool anyEnemy(CCArray* enemies, Test test) {
    if (!enemies) return false;
    for (unsigned i = 0; i < enemies->count(); ++i)
        if (auto* e = dynamic_cast<EnemyInfo*>(enemies->objectAtIndex(i)); e && test(*e)) return true;
    return false;
}

}  // namespace

int CardBattleModel::stageCount() const { return m_stages ? static_cast<int>(m_stages->count()) : 0; }

bool CardBattleModel::roundValid(int index) const {
    // A scripted battle has the single round 0 and doesn't look at the stage array.
    if (tutorialBattle != 0) return index < 1;
    return index < (m_stages ? static_cast<int>(m_stages->count()) : 0);
}

int CardBattleModel::checkBossFlag(int index) const {
    if (tutorialBattle != 0) return 0;
    CCArray* enemies = stageEnemies(m_stages, index);
    const auto flagged = [enemies](auto... flags) {
        return anyEnemy(enemies, [=](const EnemyInfo& e) { return ((e.getBossFlag() == flags) || ...); });
    };
    // The order of the tests is the priority, wherever the enemies stand in the stage: flags 2 and
    // 4 together give 4, and a 3 is reported as 1.
    if (flagged(1, 3)) return 1;
    if (flagged(4)) return 4;
    if (flagged(2)) return 2;
    return 0;
}

bool CardBattleModel::checkFirstAttack(int index) const {
    if (tutorialBattle != 0) return false;
    return anyEnemy(stageEnemies(m_stages, index), [](const EnemyInfo& e) {
        return e.getFirstAttacks() && e.getFirstAttacks()->count() > 0;
    });
}

void CardBattleModel::removeSkillStatus(BattleCard* card, bool buffs) {
    if (!card) return;
    const SkillTypeInfos* types = GameManager::sharedGameManager()->getSkillTypes();
    std::erase_if(card->getSkillEffects(), [types, buffs](const SkillEffect& e) {
        const SkillTypeInfo* row = types ? types->getSkillTypeInfoById(std::to_string(e.type)) : nullptr;
        const bool helps = row && row->geteffect_type() == 1;
        return e.type == 40 || helps == buffs;
    });
}

// ---- Leader skills ----

void CardBattleModel::addLeaderSkill(int id) {
    // The effect counts towards the stats only from the next resetCardStatus3.
    leaderSkillEffects.push_back(LeaderSkillEffect::fromTable(GameManager::sharedGameManager()->getLeaderSkills(), id));
}

bool CardBattleModel::selectorMatches(int selector, const BattleCard& card) {
    return selector == 10 || (selector >= 11 && selector <= 15 && card.getAttribute() + 10 == selector);
}

// Adds one effect's bonus to the card's third set of stats, which resetCardStatus3 has just
// zeroed; called alone it would stack. Kinds without a case here change no stats.
void CardBattleModel::applyLeaderSkill(const LeaderSkillEffect& e, BattleCard& card, float lifeRatio,
                                       int maxRankShare, int alive) {
    const bool sel = selectorMatches(e.param(1), card);
    // The scale arrives multiplied by 100 so that fractions stay in whole numbers: 200 with a
    // parameter of 15 adds 30. The product is 64-bit, and the division drops the remainder.
    const auto bonus = [&card](std::int64_t scaleTimes100, int h, int a, int d) {
        card.addCardStatus3(static_cast<int>(scaleTimes100 * h / 100), static_cast<int>(scaleTimes100 * a / 100),
                            static_cast<int>(scaleTimes100 * d / 100));
    };
    const auto plain = [&](int first) { bonus(100, e.param(first), e.param(first + 1), e.param(first + 2)); };
    switch (e.kind) {
    case 1:
    case 22:
        if (sel) plain(2);
        break;
    case 3: {
        const int k = std::max(0, std::min(e.param(5), possessionCount));
        bonus(100LL * k, e.param(2), e.param(3), e.param(4));
        break;
    }
    case 9: {
        // The first round counts as 1 and param 5 is the ceiling: with a limit of 3, round index 4
        // still gives three times the bonus.
        const int k = std::max(0, std::min(roundIndex + 1, e.param(5)));
        bonus(100LL * k, e.param(2), e.param(3), e.param(4));
        break;
    }
    case 10:
        if (e.param(1) == card.getSpecies()) plain(2);
        break;
    case 11:
        // The slower the card, the larger the share: speed 60 gives 40 percent of the parameters,
        // and a speed above 100 turns the bonus into a loss.
        if (sel) bonus(100 - card.getSpeedWithLS(), e.param(2), e.param(3), e.param(4));
        break;
    case 12:
        // Here and in kind 13 the scale is not multiplied by 100, so the parameters are in
        // hundredths: a share of 3 with 200 adds 6.
        if (sel) bonus(maxRankShare, e.param(2), e.param(3), e.param(4));
        break;
    case 13:
        if (sel) bonus(7 - alive, e.param(2), e.param(3), e.param(4));
        break;
    case 15:
        // The range test keeps selector 10 out, which would otherwise match every card whatever
        // its species.
        if (card.getSpecies() == e.param(2) || (e.param(1) >= 11 && e.param(1) <= 15 && sel)) plain(3);
        break;
    case 17:
        if (sel && lifeRatio >= static_cast<float>(e.param(5)) / 100.f) plain(2);
        break;
    case 18:
        if (sel && lifeRatio <= static_cast<float>(e.param(5)) / 100.f) plain(2);
        break;
    case 20: {
        bool all = true;
        for (int attribute = 1; attribute <= 5; ++attribute) {
            // Params 2-6 mark attributes 1-5 as required; an unmarked one is skipped, and with
            // none marked the condition holds.
            if (e.param(1 + attribute) != 1) continue;
            all = all && std::any_of(m_youkais.begin(), m_youkais.end(),
                                     [attribute](const BattleCard* c) { return c->getAttribute() == attribute; });
        }
        if (sel && all) plain(7);
        break;
    }
    case 21:
        // Slots 0-2 take params 2-4, slots 3-5 take params 5-7.
        if (sel) plain(card.getSlotNo() >= 3 ? 5 : 2);
        break;
    case 26:
        if (card.getSpecies() == e.param(2) || sel) {
            const auto used = std::count(reserveAvailable.begin(), reserveAvailable.end(), false);
            bonus(100LL * used, e.param(3), e.param(4), e.param(5));
        }
        break;
    default:
        break;
    }
}

void CardBattleModel::resetCardStatus3(bool keepLife) {
    int ranks[10] = {};
    int alive = 0;
    for (const BattleCard* c : m_youkais) {
        if (c->getRank() >= 1 && c->getRank() <= 9) ++ranks[c->getRank()];
        if (c->getNowHP() > 0) ++alive;
    }
    // The size of the largest group of equal rank: ranks 3, 3 and 5 give 2. It is at least 1, even
    // when no rank lies within 1-9.
    const int maxRankShare = std::max(1, *std::max_element(std::begin(ranks), std::end(ranks)));
    for (BattleCard* c : m_youkais) {
        const int oldHP = c->getNowHP();
        const int oldMax = c->getMaxHP_withSkill();
        // Read before the bonuses are cleared, so the life conditions of kinds 17 and 18 judge the
        // card as it stood.
        const float x = c->lifeRatio();
        c->setMaxHP3(0);
        c->setAttack3(0);
        c->setDefense3(0);
        for (const auto& e : leaderSkillEffects) applyLeaderSkill(e, *c, x, maxRankShare, alive);
        // Life 50 of 100 becomes 65 when the maximum rises to 130; with keepLife it stays 50.
        const int newMax = c->getMaxHP_withSkill();
        // Life keeps its share of a changed maximum, worked out in whole numbers so that an unchanged
        // maximum never rounds life down.
        if (!keepLife && newMax != oldMax && oldMax > 0)
            c->setNowHP(static_cast<int>(static_cast<std::int64_t>(oldHP) * newMax / oldMax));
    }
}
