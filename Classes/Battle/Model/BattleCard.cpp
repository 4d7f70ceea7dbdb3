/*
 * Runs one card's gauges, status effects and effective stats during battle. Each frame update
 * feeds the action, soul and skill gauges, ages the effects and counts near death down to the
 * card's death, while a full action gauge puts the card in the battle's attack queue. Stats are
 * built in layers: the stored value, then leader skills or card bonuses, then a percentage summed
 * from the effect list. That list is shared state: a spent effect stays in it until the next
 * ageing pass takes it out.
 */
#include "BattleCard.h"

#include "BattleRules.h"
#include "BattleTunables.h"
#include "CardBattleModel.h"
#include "CardSlot.h"
#include "EnemyAction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// A hit's energy: a whole point for any part of one.
float energyFromHit(int damage, float percent) {
    // Damage 30 at 5 percent is 1.5 and gives 2 points; damage 0 gives none.
    return std::ceil(static_cast<float>(damage) * percent / 100.f);
}

}  // namespace

// The charge action is held by a raw pointer, so its retain has to be given back here by hand.
BattleCard::~BattleCard() {
    if (m_chargeAttackInfo) m_chargeAttackInfo->release();
    setAttackPatterns(nullptr);
    setFirstAttacks(nullptr);
}

void BattleCard::setChargeAttackInfo(EnemyAction* action) {
    // Retaining first keeps the action alive when the same one is set again; releasing first could
    // free it.
    if (action) action->retain();
    if (m_chargeAttackInfo) m_chargeAttackInfo->release();
    m_chargeAttackInfo = action;
}

void BattleCard::setAttackTarget(BattleCard* card) {
    // A card and a slot exclude each other, so each overload clears the other's field;
    // attackTargetCard() looks at the slot first.
    m_attackTargetCard = card;
    m_attackTargetSlot = nullptr;
}

void BattleCard::setAttackTarget(CardSlot* slot) {
    m_attackTargetCard = nullptr;
    m_attackTargetSlot = slot;
}

BattleCard* BattleCard::attackTargetCard() const {
    // The slot is read at the time of the call, so a card placed there after aiming is the one
    // returned, and an empty slot may give null.
    return m_attackTargetSlot ? m_attackTargetSlot->getCard() : m_attackTargetCard;
}

float BattleCard::getRateATB() const {
    if (hasSkillEffect(9)) return 0.f;
    const float s = static_cast<float>(getSpeedWithSkill());
    // Speed 0 gives 100 / 12, about 8.3 points a second, and speed 50 gives 100 / 7, about 14.3.
    // From speed 100 up the inner term stays at 0, which caps the rate at 50 and keeps the divisor
    // at 2 or more.
    return 100.f / (std::max(0.f, 10.f - s * 0.1f) + 2.f);
}

void BattleCard::addNowATB(float delta) {
    if (!m_battle) return;
    m_NowATB += delta;
    // Every call that finds the gauge full queues the card again, so addAttackQueue can get the
    // same card on successive frames until the gauge is lowered.
    if (m_NowATB >= 100.f) {
        m_NowATB = 100.f;
        m_battle->addAttackQueue(this);
    }
}

void BattleCard::addNowSoul(float delta) {
    m_NowSoul = std::min(std::max(m_NowSoul + delta, 0.f), getMaxSoul());
}

void BattleCard::addNowSkill(float delta) {
    // A card without a skill has its gauge emptied, whatever was in it.
    if (m_SkillID == 0) {
        m_NowSkill = 0.f;
        return;
    }
    m_NowSkill = std::min(std::max(m_NowSkill + delta, 0.f), getMaxSkill());
}

void BattleCard::calcSoulGauge(int damage) {
    // Without a target neither side earns energy; with one, attacker and target are paid from the
    // same hit at their own percentages.
    BattleCard* target = attackTargetCard();
    if (!target) return;
    const auto& t = BattleTunables::current();
    addNowSoul(energyFromHit(damage, t.possessionEnergyAttack));
    target->addNowSoul(energyFromHit(damage, t.possessionEnergyDefense));
}

void BattleCard::calcSkillGauge(int damage) {
    // Unlike the soul gauge, this looks at the card target alone: a hit aimed at a slot feeds
    // neither side's skill gauge.
    if (!m_attackTargetCard) return;
    const auto& t = BattleTunables::current();
    addNowSkill(energyFromHit(damage, t.skillEnergyAttack));
    m_attackTargetCard->addNowSkill(energyFromHit(damage, t.skillEnergyDefense));
}

void BattleCard::addNowHP(int delta) {
    const int oldHP = m_NowHP;
    const std::int64_t hp = static_cast<std::int64_t>(m_NowHP) + delta;
    // The sum is made in 64 bits so a large heal cannot overflow, and the upper bound is raised to
    // at least 0 because std::clamp needs its bounds in order.
    m_NowHP = static_cast<int>(std::clamp<std::int64_t>(hp, 0, std::max(getMaxHP_withSkill(), 0)));
    // Only the step from positive life to 0 is stamped, so further hits on a fallen card keep the
    // first frame.
    if (oldHP > 0 && m_NowHP == 0) m_fellAt = m_battle ? m_battle->timeline().now() : -1;
    restartTurnsOnThreshold(oldHP);
    if (m_battle) m_battle->resetCardStatus3(false);
}

bool BattleCard::isRunning() const {
    return m_battle && m_battle->isRunning();
}

void BattleCard::update(float dt) {
    const bool running = isRunning();
    const bool stoned = hasSkillEffect(40);
    // Effect 40 stops all three gauges, yet the effects below still age, so it can run out itself.
    if (running && !stoned) {
        // A fallen card's action gauge stands still, while soul and skill go on filling during
        // near death.
        if (m_NowHP > 0) {
            if (m_IsChargeAttack) {
                // A charge of 4 seconds adds 25 points a second, whatever the card's speed.
                const int chargeSeconds = m_chargeAttackInfo ? m_chargeAttackInfo->getParam5() : 0;
                // A charge of no length fills at once.
                addNowATB(chargeSeconds > 0 ? dt * 100.f / static_cast<float>(chargeSeconds) : 100.f);
            } else {
                addNowATB(getRateATB() * 1.5f * dt);
            }
        }
        const auto& t = BattleTunables::current();
        addNowSoul(t.possessionEnergyPerSec * 1.5f * dt);
        addNowSkill(t.skillEnergyPerSec * 1.5f * dt);
    }
    if (running) updateSkillEffects(dt);
    // Spent counted effects leave even while the battle is held.
    updateSkillEffects(0.f);
    if (m_nearDeath && !m_nearDeathExpired && running) {
        m_nearDeathTimer -= dt;
        if (m_nearDeathTimer <= 0.f) {
            // The flag ends the countdown for good, and canSkillGo() and canSpritting() refuse
            // from here on.
            m_nearDeathExpired = true;
            kickDead();
        }
    }
}

float BattleCard::lifeRatio() const {
    return battle::ratio(m_NowHP, getMaxHP_withSkill());
}

float BattleCard::soulRatio() const {
    return battle::ratio(m_NowSoul, getMaxSoul());
}

float BattleCard::skillRatio() const {
    return battle::ratio(m_NowSkill, getMaxSkill());
}

BattleCard::Colour BattleCard::lifeColour() const {
    const float p = lifeRatio() * 100.f;
    if (p < 21.f) return {240, 80, 0};
    if (p < 100.f) return {240, 240, 40};
    return {20, 240, 90};
}

void BattleCard::enterNearDeath() {
    // Further hits must not restart the countdown.
    if (m_nearDeath) return;
    m_nearDeath = true;
    m_nearDeathTimer = BattleTunables::current().nearDeathTime;
}

void BattleCard::kickDead() {
    if (m_dying) return;
    // Set before the battle is told, so a nested call returns at once and the death is announced
    // once.
    m_dying = true;
    if (m_battle) m_battle->cardDying(this);
    // The greatest bosses take their followers with them.
    if (m_Type == kEnemy && m_BossFlag == 3 && m_battle) m_battle->killAllZakoEnemy();
}

// ---- Status effects ----

void BattleCard::addSkillEffect(const SkillEffect& effect) {
    if (m_NowHP < 1) return;
    // Counted effects of one type share an entry: the new uses are added to it and its old
    // parameters stay. Timed effects are appended, so several of one type can run side by side.
    if (effect.isCountType()) {
        bool merged = false;
        for (auto& e : m_skillEffects) {
            if (e.type == effect.type && e.isCountType()) {
                e.addCount(effect.count());
                merged = true;
            }
        }
        if (merged) return;
    }
    m_skillEffects.push_back(effect);
}

void BattleCard::removeSkillEffect(int type) {
    std::erase_if(m_skillEffects, [type](const SkillEffect& e) { return e.type == type; });
}

bool BattleCard::hasSkillEffect(int type) const {
    return std::any_of(m_skillEffects.begin(), m_skillEffects.end(),
                       [type](const SkillEffect& e) { return e.type == type && e.active; });
}

void BattleCard::updateSkillEffects(float dt) {
    for (auto& e : m_skillEffects) {
        // A counted effect does not run down with time. Its remaining time is reset on each pass
        // and becomes 0 only when it is inactive, so the single test below removes both kinds.
        if (e.countsUses())
            e.remainingTime = e.active ? 9999.f : 0.f;
        else
            e.remainingTime -= dt;
    }
    std::erase_if(m_skillEffects, [](const SkillEffect& e) { return e.remainingTime <= 0.f; });
}

// Spends in place and erases nothing, so the list keeps its size and order until the next ageing
// pass.
void BattleCard::decrementSkillCount(int type) {
    for (auto& e : m_skillEffects)
        if (e.type == type && e.countsUses()) e.spendCount();
}

int BattleCard::largestParam(int type, int param) const {
    int best = 0;
    bool found = false;
    for (const auto& e : m_skillEffects) {
        if (e.type != type) continue;
        // The first match is taken as it is, so a lone -20 returns -20 and not the starting 0.
        best = found ? std::max(best, e.param(param)) : e.param(param);
        found = true;
    }
    return best;
}

float BattleCard::regeneSkillRate() const {
    return static_cast<float>(largestParam(13, 2)) / 100.f;
}

int BattleCard::poisonSkillValue() const {
    return largestParam(18, 2);
}

float BattleCard::confuSkillRate() const {
    return static_cast<float>(largestParam(25, 2)) / 100.f;
}

float BattleCard::getCounterDamageRate() const {
    const bool any = std::any_of(m_skillEffects.begin(), m_skillEffects.end(),
                                 [](const SkillEffect& e) { return e.type == 122; });
    // The neutral answer is 1, not largestParam()'s 0, because calcDamage() multiplies the attack
    // by it.
    return any ? static_cast<float>(largestParam(122, 6)) / 100.f : 1.f;
}

bool BattleCard::checkIgnoreDamage(int attribute) const {
    return std::any_of(m_skillEffects.begin(), m_skillEffects.end(), [attribute](const SkillEffect& e) {
        return e.type == 4 && (e.param(2) == 0 || e.param(2) == attribute);
    });
}

int BattleCard::checkIgnoreDamageByAttackType(bool isNormal, int damage) {
    // The order matters: effect 111 may cut the hit, then 40 voids it, then 9 loses a use and lets
    // it through. The first 111 that answers ends the search, so cuts do not stack.
    for (auto& e : m_skillEffects) {
        if (e.type != 111) continue;
        if (e.countsUses()) e.spendCount();
        const int kind = e.param(4);
        if (kind == 2 || (kind == 0 && isNormal) || (kind == 1 && !isNormal)) {
            // A cut of more than all of it still leaves nothing, never a heal.
            const std::int64_t kept = std::max(0, 100 - e.param(5));
            // A cut of 30 on 255 damage keeps 70 * 255 / 100 = 178, the fraction dropped.
            return static_cast<int>(kept * damage / 100);
        }
    }
    for (auto& e : m_skillEffects) {
        if (e.type != 40) continue;
        if (e.countsUses()) e.spendCount();
        return 0;
    }
    for (auto& e : m_skillEffects)
        if (e.type == 9 && e.countsUses()) e.spendCount();
    return damage;
}

bool BattleCard::checkAttackFailed() const {
    // Each effect 19 makes its own roll, so two at 50 percent fail the attack three times in four.
    for (const auto& e : m_skillEffects)
        if (e.type == 19 && static_cast<int>(battle::uniform() * 100.0) < e.param(2)) return true;
    return false;
}

bool BattleCard::canSkillGo() const {
    return m_NowSkill >= getMaxSkill() && !hasSkillEffect(40) && !m_nearDeathExpired;
}

bool BattleCard::canSpritting() const {
    return m_NowSoul >= getMaxSoul() && !hasSkillEffect(40) && !m_nearDeathExpired;
}

// ---- Stats ----

int BattleCard::getMaxHP_withSkill() const {
    return m_MaxHP.getValue() + m_MaxHP3;
}

int BattleCard::getAttackWithLS() const {
    // The extra attack counts for youkai alone, whereas the extra life above counts for both
    // types.
    return m_Attack.getValue() + (m_Type == kYoukai ? m_Attack3 : 0);
}

int BattleCard::getDefenseWithLS() const {
    return m_Defense.getValue() + (m_Type == kYoukai ? m_Defense3 : 0);
}

int BattleCard::leaderSkillBonus(int param) const {
    int bonus = 0;
    if (m_Type == kYoukai && m_battle)
        for (const auto& e : m_battle->leaderSkillEffects)
            if (e.kind == 19 && CardBattleModel::selectorMatches(e.param(1), *this)) bonus += e.param(param);
    return bonus;
}

int BattleCard::getSpeedWithLS() const {
    // Leader skills can carry negative values, hence the floor at 0.
    return std::max(m_Speed.getValue() + leaderSkillBonus(2), 0);
}

int BattleCard::getLuckWithLS() const {
    return std::max(m_Luck.getValue() + leaderSkillBonus(3), 0);
}

int BattleCard::effectPercent(int stat) const {
    // Per effect type: the parameter that raises (+) or lowers (-) attack, defence, speed; 0 for none.
    struct Term {
        int type;
        int param[3];
    };
    // An entry {-5, 0, 0} takes parameter 5 off attack. Effect 18 uses that one because its
    // parameter 2 is already the poison value.
    static constexpr Term kTerms[] = {
        {5, {2, 0, 0}},    {6, {0, 2, 0}},    {7, {0, 0, 2}},    {8, {0, 2, 0}},      {37, {2, 3, 4}},
        {15, {-2, 0, 0}},  {16, {0, -2, 0}},  {17, {0, 0, -2}},  {18, {-5, 0, 0}},    {19, {0, -5, 0}},
        {25, {0, 0, -5}},  {44, {-5, 0, 0}},  {45, {0, -5, 0}},  {46, {0, 0, -5}},    {116, {-2, -3, -4}},
    };
    const auto sum = [stat](const std::vector<SkillEffect>& effects, const Term* terms, std::size_t count) {
        // Effects add up: type 5 at 30 and type 15 at 10 give attack 20 points.
        std::int64_t total = 0;
        for (const auto& e : effects)
            for (std::size_t i = 0; i < count; ++i) {
                const int p = terms[i].param[stat];
                if (terms[i].type == e.type && p != 0) total += p > 0 ? e.param(p) : -e.param(-p);
            }
        return total;
    };
    std::int64_t total = sum(m_skillEffects, kTerms, std::size(kTerms));
    if (m_slot && m_Type == kYoukai) {
        static constexpr Term kFloor[] = {{131, {-2, -3, -4}}};
        total += sum(m_slot->getSkillEffects(), kFloor, 1);
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

namespace {

int withPercent(int base, int percentPoints) {
    // A total of -30 leaves 70 percent, turning 200 into 140; anything below -100 leaves 0. The
    // sum is 64-bit because effectPercent() may return INT_MAX.
    const std::int64_t sum = std::max<std::int64_t>(0, std::int64_t{100} + percentPoints);
    return battle::percentOf(base, sum);
}

}  // namespace

int BattleCard::getAttackWithSkill() const {
    return withPercent(getAttackWithLS(), effectPercent(0));
}

int BattleCard::getDefenseWithSkill() const {
    return withPercent(getDefenseWithLS(), effectPercent(1));
}

int BattleCard::getSpeedWithSkill() const {
    return withPercent(getSpeedWithLS(), effectPercent(2));
}

int BattleCard::getAttributeWithSkill(bool defenderView) const {
    // The earliest matching effect in the list wins. Effect 20 changes only the attribute the card
    // attacks with, effect 27 both views.
    for (const auto& e : m_skillEffects) {
        if (e.type == 20 && !defenderView) return e.param(4);
        if (e.type == 27) return e.param(2);
    }
    return m_Attribute;
}

void BattleCard::addCardStatus3(int lifePct, int attackPct, int defencePct) {
    // Life compounds, since its percentage includes earlier bonuses: 10 percent twice on 1000
    // gives 1210. Attack and defence take theirs from the stored value, giving 1200.
    m_MaxHP3 += battle::percentOf(getMaxHP_withSkill(), lifePct);
    m_Attack3 += battle::percentOf(m_Attack.getValue(), attackPct);
    m_Defense3 += battle::percentOf(m_Defense.getValue(), defencePct);
}
