// The damage formulas of the battle model: attribute relations, criticals, defence, leader reductions
// and the status effects every hit passes through.

#include "BattleRules.h"
#include "CardBattleModel.h"
#include "EnemyAction.h"
#include "GameTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// These are both the cells of kJanken and the indices into the rates in getJankenRates(), so they
// have to change together.
constexpr int kWeak = 0;
constexpr int kEven = 1;
constexpr int kStrong = 2;

// Attack attribute (rows) against defence attribute (columns), wood, fire, earth, metal, water.
constexpr int kJanken[5][5] = {
    {1, 0, 1, 1, 2}, {2, 1, 1, 1, 0}, {1, 1, 1, 2, 1}, {1, 1, 2, 1, 1}, {0, 2, 1, 1, 1},
};

bool isAttribute(int a) {
    return a >= 1 && a <= 5;
}

// The spread every formula multiplies by.
float spread() {
    return static_cast<float>(battle::randomPercentage(95, 105));
}

}  // namespace

int CardBattleModel::checkJanken(int attackAttribute, BattleCard* defender, bool consume) {
    if (!defender) return kEven;
    const int d = defender->getAttributeWithSkill(true);
    // Attribute 1 attacking attribute 2 reads row 0, column 1, which is 0: weak. An attribute
    // outside 1 to 5 on either side makes the hit even.
    int result = isAttribute(attackAttribute) && isAttribute(d) ? kJanken[attackAttribute - 1][d - 1] : kEven;
    for (auto& e : defender->getSkillEffects()) {
        // An effect 10 set against this attack attribute makes the hit strong whatever the table
        // says. With consume false the relation can be asked without spending a use.
        if (e.type != 10 || !e.active || e.param(4) != attackAttribute) continue;
        result = kStrong;
        if (consume && e.countsUses()) e.spendCount();
    }
    return result;
}

float CardBattleModel::getJankenRates(const BattleCard* attacker, int attackAttribute, BattleCard* defender,
                                      bool consume) {
    // Attribute 0 stands for the attacker's own, status effects included.
    if (attackAttribute == 0 && attacker) attackAttribute = attacker->getAttributeWithSkill(false);
    const int index = checkJanken(attackAttribute, defender, consume);
    float rates[3] = {0.75f, 1.0f, 1.5f};
    for (const auto& e : leaderSkillEffects) {
        if (e.kind != 27) continue;
        const int sel = e.param(1);
        // Selector 10 takes every hit. 11 to 15 take hits where a youkai on either side has the
        // attribute selector minus 10, so 12 asks for attribute 2.
        const bool applies =
            sel == 10 ||
            (sel >= 11 && sel <= 15 &&
             ((attacker && attacker->getType() == BattleCard::kYoukai && attacker->getAttributeWithSkill(false) + 10 == sel) ||
              (defender && defender->getType() == BattleCard::kYoukai && defender->getAttributeWithSkill(true) + 10 == sel)));
        if (!applies) continue;
        // The parameters count ten-thousandths: 2500 lifts the strong rate from 1.5 to 1.75. The
        // even rate is left alone.
        rates[kStrong] = std::max(0.f, rates[kStrong] + static_cast<float>(e.param(2)) / 10000.f);
        rates[kWeak] = std::max(0.f, rates[kWeak] + static_cast<float>(e.param(3)) / 10000.f);
    }
    return rates[index];
}

float CardBattleModel::getComboRate() const {
    static constexpr float kRates[8] = {1.0f, 1.0f, 1.1f, 1.3f, 1.5f, 1.8f, 2.1f, 2.5f};
    // Counts of 0 and 1 give no bonus, and everything from 7 up stays at 2.5.
    return kRates[std::clamp(comboCount, 0, 7)];
}

float CardBattleModel::damageReduction(const BattleCard* attacker, const BattleCard* defender, float x) const {
    if (!defender || defender->getType() == BattleCard::kEnemy || !attacker) return x;
    const int a = attacker->getAttributeWithSkill(false);
    if (!isAttribute(a)) return x;
    // Parameter 2 is a bit mask of attributes, so 6 covers attributes 2 and 3. Each cut is taken
    // from the full x: two of 20 percent leave 60 of 100, not 64.
    float cut = 0.f;
    for (const auto& e : leaderSkillEffects)
        if (e.kind == 2 && (e.param(2) >> (a - 1) & 1)) cut += static_cast<float>(e.param(3)) * x / 100.f;
    return x - cut;
}

int CardBattleModel::finishAttackDamage(BattleCard* attacker, BattleCard* defender, float raw, bool isNormal,
                                        bool immunity) {
    float x = std::ceil(damageReduction(attacker, defender, raw));
    // Written as a negation so that a NaN, which fails every comparison, also becomes 1. The floor
    // comes before the effects below, which may still bring the hit to 0.
    if (!(x >= 1.f)) x = 1.f;
    int damage = battle::clampedInt(x);
    if (immunity && defender->checkIgnoreDamage(attacker->getAttributeWithSkill(false))) damage = 0;
    // Asked even when the damage is already 0, so counted effects lose their use all the same.
    damage = defender->checkIgnoreDamageByAttackType(isNormal, damage);
    if (immunity && attacker->checkAttackFailed()) damage = 0;
    if (attacker->getType() == BattleCard::kYoukai && damage > maxDamage) maxDamage = damage;
    return damage;
}

int CardBattleModel::calcDamage(BattleCard* a, BattleCard* t, bool* critical, bool useAttributes) {
    bool crit = false;
    if (!a || !t) {
        if (critical) *critical = false;
        return 0;
    }
    const int luck = std::max(0, a->getLuckWithLS() - t->getLuckWithLS());
    // Only a lead in luck counts: 20 more than the target gives 5 + 10 = 15 percent, and less luck
    // still leaves 5.
    crit = battle::uniform() * 100.0 < 5.0 + luck * 0.5;
    if (a->getType() == BattleCard::kYoukai)
        for (const auto& e : leaderSkillEffects)
            if (e.kind == 7 && a->lifeRatio() < static_cast<float>(e.param(2)) / 100.f) crit = true;
    if (a->hasSkillEffect(42)) {
        crit = true;
        a->decrementSkillCount(42);
    }
    // Comes after the forced criticals so that it overrules them too.
    if (tutorialBattle != 0) crit = false;
    if (critical) *critical = crit;

    const float j = useAttributes ? getJankenRates(a, 0, t, true) : 1.f;
    // Only repeat attacks take the skill's percentage and the combo rate; a single attack ignores
    // the combo.
    const float m = a->getIsRepeatAttacking()
                        ? static_cast<float>(a->getSkill().param(2)) / 100.f * getComboRate()
                        : 1.f;
    const float c = a->getCounterDamageRate();
    const float attack = static_cast<float>(a->getAttackWithSkill());
    const int defense = t->getDefenseWithSkill();
    float x;
    if (!crit) {
        // Half the attack counts, so 200 at even rates gives 100 before the defence share is taken
        // off.
        x = attack * 0.5f * j * m * c - static_cast<float>(defense) / getDefenseRate();
    } else if (CriticalCalcType == 1) {
        x = static_cast<float>(a->getAttackWithSkill() / 2) * j * m * c *
                static_cast<float>(battle::randomPercentage(130, 170)) -
            static_cast<float>(defense / 2);
    } else {
        // This critical starts from the whole attack and leaves defence out.
        x = attack * j * m * c * static_cast<float>(battle::randomPercentage(100, 200));
    }
    return finishAttackDamage(a, t, x * spread(), true, true);
}

int CardBattleModel::calcSkillDamage(BattleCard* u, BattleCard* t, bool* critical) {
    if (critical) *critical = false;
    if (!u || !t) return 0;
    const SkillEffect& s = u->getSkill();
    const float p = static_cast<float>(s.param(3)) / 100.f;
    const float jk = getJankenRates(u, s.param(2), t, true);
    const float co = getComboRate();
    const float df = static_cast<float>(t->getDefenseWithSkill()) / getDefenseRate();
    const float as = static_cast<float>(u->getAttackWithSkill());
    const float al = static_cast<float>(u->getAttackWithLS());
    // A skill parameter of 1 picks the attack with status effects; any other value picks the one
    // before them.
    const auto chosen = [&](int param) { return s.param(param) == 1 ? as : al; };
    // The usual skill hit on an attack figure with a power share.
    const auto hit = [&](float attackFigure, float power) { return (attackFigure * 0.5f * power * jk * co - df) * spread(); };
    const auto countYoukai = [this](auto test) {
        return static_cast<float>(std::count_if(m_youkais.begin(), m_youkais.end(), test));
    };
    // A type without a case keeps 0, which finishAttackDamage() raises to 1.
    float x = 0.f;
    switch (s.type) {
    case 1:
    case 44:
    case 45:
    case 46:
        x = hit(chosen(4), p);
        break;
    case 2:
        // A fixed amount: attack, defence and attributes do not enter, only the combo.
        x = static_cast<float>(s.param(3)) * co;
        break;
    case 3:
        // A share of the target's present life: 10 percent of 5000 is 500 before the combo. The
        // product is 64-bit so it cannot overflow.
        x = static_cast<float>(static_cast<std::int64_t>(s.param(3)) * t->getNowHP()) / 100.f * co;
        break;
    case 26: {
        const bool crit = battle::uniform() * 100.0 < s.param(4);
        if (critical) *critical = crit;
        x = crit ? chosen(5) * p * jk * co * static_cast<float>(battle::randomPercentage(100, 200)) * spread()
                 : hit(chosen(5), p);
        break;
    }
    case 27:
        x = hit(chosen(5), p);
        break;
    case 28: {
        const int attribute = s.param(2);
        const float k = countYoukai([attribute](const BattleCard* c) { return c->getAttributeWithSkill(true) == attribute; });
        // Each youkai of the skill's attribute adds parameter 4 in percent: a power of 1.5 with 20
        // and three matches becomes 2.1.
        x = hit(al, p + static_cast<float>(s.param(4)) * k / 100.f);
        break;
    }
    case 29:
        // The fewer youkai in the list, the stronger the hit: with four left, 25 in parameter 4
        // adds 0.5 to the power.
        x = hit(al, p + static_cast<float>(s.param(4)) * (6.f - static_cast<float>(m_youkais.size())) / 100.f);
        break;
    case 31:
        // Slower users hit harder: speed 40 with 200 in parameter 3 gives a power of 1.2. Above
        // speed 100 the power turns negative and the final floor makes the hit 1.
        x = hit(al, static_cast<float>(100 - u->getSpeedWithLS()) * static_cast<float>(s.param(3)) * 0.01f / 100.f);
        break;
    case 32:
        x = hit(as, p);
        break;
    case 34:
        x = hit(al, p);
        break;
    case 43: {
        // The bonus needs the exact combo count; a higher one does not earn it.
        const float b = s.param(4) == comboCount ? static_cast<float>(s.param(5)) / 100.f : 1.f;
        x = hit(chosen(6), p * b);
        break;
    }
    default:
        break;
    }
    // Skill hits skip the attribute immunity and the miss roll, but still meet the effects that
    // answer by attack type.
    return finishAttackDamage(u, t, x, false, false);
}

int CardBattleModel::calcEnemySkillDamage(BattleCard* u, BattleCard* t, float rate) {
    if (!u || !t || !currentEnemyAction) return 0;
    const EnemyAction* action = currentEnemyAction;
    float x = 0.f;
    switch (action->getSkillType()) {
    case 101:
    case 102:
    case 109:
    case 110:
    case 113:
    case 114:
    case 115:
    case 121:
        x = (static_cast<float>(u->getAttackWithSkill()) * 0.5f * rate * getJankenRates(u, action->getParam2(), t, true) -
             static_cast<float>(t->getDefenseWithSkill()) / getDefenseRate()) *
            spread();
        break;
    case 103:
        // The whole-number product, then the share in floats: the ceiling below rounds 49.5 up to 50.
        x = static_cast<float>(static_cast<std::int64_t>(t->getNowHP()) * action->getParam3()) / 100.f;
        break;
    default:
        break;
    }
    const int damage = t->checkIgnoreDamageByAttackType(false, battle::clampedInt(std::ceil(x)));
    // The floor comes after the effects here, unlike in finishAttackDamage(), so a hit they cut to
    // 0 still counts as 1.
    return std::max(damage, 1);
}

int CardBattleModel::calcHyouiBombDamage(BattleCard* u, BattleCard* t, float rate) {
    if (!u || !t) return 0;
    // Starts from the stored attack, without leader skills or status effects, while the target's
    // defence includes both.
    const float x = (static_cast<float>(u->getAttack().getValue()) * 0.5f * rate * getJankenRates(u, 0, t, true) -
                     static_cast<float>(t->getDefenseWithSkill()) / getDefenseRate()) *
                    spread();
    return finishAttackDamage(u, t, x, false, true);
}

void CardBattleModel::calcCounterDamage(BattleCard* a, BattleCard* d, bool isSkill, int attackAttribute) {
    if (!a || !d) return;
    auto& effects = d->getSkillEffects();
    auto it = std::find_if(effects.begin(), effects.end(), [](const SkillEffect& e) { return e.type == 122; });
    if (it == effects.end()) return;
    // Kind 0 answers normal attacks, 1 skills and 2 both. In parameter 5, a 6 accepts any
    // attribute.
    const int kind = it->param(4);
    const bool answers = kind == 2 || (kind == 0 && !isSkill) || (kind == 1 && isSkill);
    if (!answers || (it->param(5) != 6 && it->param(5) != attackAttribute)) return;
    // Taken before the counter hit, since a change to the effect list could leave the iterator
    // dangling.
    const bool countsUses = it->countsUses();
    const std::size_t at = static_cast<std::size_t>(it - effects.begin());
    // The roles swap: the struck card attacks, without attribute relations, and calcDamage()
    // brings in its counter rate.
    const int damage = calcDamage(d, a, nullptr, false);
    a->addNowHP(-damage);
    GameTrace::battleCounter(a->getType() == BattleCard::kYoukai);
    if (isValidCard(a)) m_hooks->damagePose(a);
    // The counter's own hit may have changed the list; find the effect again by position.
    if (countsUses && at < d->getSkillEffects().size() && d->getSkillEffects()[at].type == 122)
        d->getSkillEffects()[at].spendCount();
    // Counters add up until takeCounterDamage() collects them; the card kept is the one hit last.
    m_counter.total += damage;
    m_counter.card = a;
}

CardBattleModel::CounterDamage CardBattleModel::takeCounterDamage() {
    // Copied and then cleared, so each total is handed out once.
    CounterDamage pending = m_counter;
    m_counter = {};
    return pending;
}

int CardBattleModel::calcPoisonDamage(BattleCard* card) {
    if (!card || !card->hasSkillEffect(18)) return 0;
    // Only the strongest poison bites; several do not add up. The full value is shown and returned
    // even when less life was left.
    const int v = card->poisonSkillValue();
    card->addNowHP(-v);
    GameTrace::battlePoison(card->getType() == BattleCard::kYoukai);
    // Poison on an enemy can set the damage record; a youkai's own poison does not.
    if (card->getType() == BattleCard::kEnemy && v > maxDamage) maxDamage = v;
    if (isValidCard(card)) {
        m_hooks->damagePose(card);
        m_hooks->raisedDamageNumber(card, v);
        m_hooks->skillEffect(40, card, nullptr);
    }
    return v;
}
