// The youkai attack cycle's rules in the battle model: target choice, attack counts, the hit at the
// reach moment and the close of an action.

#include "BattleRules.h"
#include "CardBattleModel.h"
#include "EnemyActions.h"

#include <algorithm>
#include <cstdint>

// The chosen target holds while it lives; after that the first living enemy in list order takes
// its place. Null means no enemy stands.
BattleCard* CardBattleModel::choiceOneEnemy() const {
    if (isAliveCard(m_targetEnemy)) return m_targetEnemy;
    for (BattleCard* e : m_enemies)
        if (e->getNowHP() > 0) return e;
    return nullptr;
}

// Attribute 0 means no filter. Otherwise the attribute is compared as skills have changed it, not
// the card's own.
std::vector<BattleCard*> CardBattleModel::getAliveEnemies(int attribute) const {
    std::vector<BattleCard*> alive;
    for (BattleCard* e : m_enemies)
        if (e->getNowHP() > 0 && (attribute == 0 || e->getAttributeWithSkill(true) == attribute)) alive.push_back(e);
    return alive;
}

std::vector<BattleCard*> CardBattleModel::getAliveYoukais(int attribute, int species) const {
    std::vector<BattleCard*> alive;
    // Only one filter may be given at a time; asking for both yields an empty list, not the
    // youkais that match both.
    if (attribute != 0 && species != 0) return alive;
    for (BattleCard* y : m_youkais) {
        if (y->getNowHP() <= 0) continue;
        if (attribute != 0 && y->getAttributeWithSkill(true) != attribute) continue;
        if (species != 0 && y->getSpecies() != species) continue;
        alive.push_back(y);
    }
    return alive;
}

// Anything but a youkai attacks once. Each matching leader effect of kind 24 adds its param(3), so
// several effects add up.
int CardBattleModel::getAttackCountWithSkill(const BattleCard* card) const {
    if (!card || card->getType() != BattleCard::kYoukai) return 1;
    int count = 1;
    for (const auto& e : leaderSkillEffects) {
        if (e.kind != 24) continue;
        // Params 11 to 15 stand for attributes 1 to 5: a card of attribute 3 matches 13, and with
        // param(3) = 2 its count goes from 1 to 3. An effect matching by both species and
        // attribute still adds only once.
        const bool byAttribute = e.param(1) >= 11 && e.param(1) <= 15 && e.param(1) == card->getAttribute() + 10;
        if (e.param(2) == card->getSpecies() || byAttribute) count += e.param(3);
    }
    return count;
}

void CardBattleModel::addHealNum(int amount, BattleCard* card) {
    // One entry per card, so several heals of the same card merge into one sum.
    auto it = std::find_if(healPool.begin(), healPool.end(), [card](const auto& h) { return h.first == card; });
    if (it == healPool.end())
        healPool.emplace_back(card, amount);
    else
        it->second += amount;
}

void CardBattleModel::healByLeaderSkill(BattleCard* card, int lifePct, int skillPct, int soulPct) {
    const int heal = battle::percentOf(card->getMaxHP_withSkill(), lifePct);
    card->addNowHP(heal);
    // The percentages are of the maximum, not of what is left: a gauge with a maximum of 80 and 25
    // percent gains 20.
    card->addNowSkill(card->getMaxSkill() * static_cast<float>(skillPct) / 100.f);
    card->addNowSoul(card->getMaxSoul() * static_cast<float>(soulPct) / 100.f);
    if (heal > 0) addHealNum(heal, card);
}

void CardBattleModel::roundStartLeaderSkills() {
    // Walks a copy, so the loop holds even if the list changes while effects are applied.
    for (const LeaderSkillEffect& e : std::vector<LeaderSkillEffect>(leaderSkillEffects)) {
        if (e.kind == 5) {
            for (BattleCard* y : getAliveYoukais(0, 0)) healByLeaderSkill(y, e.param(2), e.param(3), e.param(4));
        } else if (e.kind == 9 && roundIndex < e.param(5)) {
            // Works in the early rounds only: with param(5) = 3, at round indexes 0, 1 and 2.
            resetCardStatus3(false);
        } else {
            // Skips the drawing below, so kinds that do nothing at round start show no effect.
            continue;
        }
        m_hooks->skillEffect(e.effectNum, nullptr, nullptr);
    }
}

// Applies one hit at once and returns what is needed to show it. Damage is worked out before the
// target loses HP, and the counter comes after that loss.
CardBattleModel::Hit CardBattleModel::reachAttack(BattleCard* a) {
    Hit hit;
    if (!a) return hit;
    BattleCard* t = a->attackTargetCard();
    // A slot's card takes the hit only while it still has life.
    if (t && a->attackTargetIsSlot() && t->getNowHP() < 1) t = nullptr;
    hit.target = t;
    // Runs even without a target, and the attacker's gauges and heals below then still use its
    // result.
    hit.damage = calcDamage(a, t, &hit.critical, true);
    if (t) t->addNowHP(-hit.damage);
    const bool repeating = a->getIsRepeatAttacking();
    // A repeated hit takes HP from the target but skips gauges, heals, poison and counter, so one
    // attack of several hits does not collect them each time.
    if (!repeating) {
        a->calcSoulGauge(hit.damage);
        a->calcSkillGauge(hit.damage);
        if (a->hasSkillEffect(12)) {
            // Effect 12 heals by the hit's whole damage; effect 13 below heals by a share of the
            // attacker's maximum HP, whatever the hit did.
            a->addNowHP(hit.damage);
            addHealNum(hit.damage, a);
            m_hooks->cardEffect(21, a);
        }
        if (a->hasSkillEffect(13)) {
            const int heal = battle::clampedInt(static_cast<float>(a->getMaxHP_withSkill()) * a->regeneSkillRate());
            a->addNowHP(heal);
            addHealNum(heal, a);
            m_hooks->cardEffect(21, a);
        }
        calcPoisonDamage(a);
        if (t) calcCounterDamage(a, t, false, a->getAttributeWithSkill(false));
        if (a->hasSkillEffect(25)) m_hooks->cardEffect(130, a);
        if (hit.critical && a->getType() == BattleCard::kYoukai)
            for (const auto& e : leaderSkillEffects)
                if (e.kind == 4) {
                    // For kind 4 the three percentages start at param(3); kinds 5 and 8 start at
                    // param(2).
                    healByLeaderSkill(a, e.param(3), e.param(4), e.param(5));
                    m_hooks->cardEffect(e.effectNum, a);
                }
    }
    if (t) hit.jankenResult = checkJanken(a->getAttributeWithSkill(false), t, false);
    hit.rotation = static_cast<float>(battle::uniform() * 360.0);
    if (a->getType() == BattleCard::kYoukai && !repeating) hit.voice = battle::uniform() < 0.5 ? 7 : 8;
    if (t && t->getType() == BattleCard::kYoukai) hit.targetVoice = battle::uniform() < 0.5 ? 9 : 10;
    return hit;
}

bool CardBattleModel::continueEnemyTurn() {
    BattleCard* u = selectedCard;
    // An enemy turn goes on with its next action while the enemy stands.
    if (!currentEnemyActions || !isAliveCard(u)) return false;
    // Stepped before the check: with three actions, index 2 becomes 3 and the turn is over.
    // endAction then closes it.
    ++enemyActionIndex;
    CCArray* list = currentEnemyActions->getActions();
    if (!list || enemyActionIndex < 0 || static_cast<unsigned>(enemyActionIndex) >= list->count()) return false;
    DoEnemyAttack(u, currentEnemyActions);
    return true;
}

// Returns true only if the acting card fell to its countdown. False may also mean that the enemy's
// turn goes on and nothing was closed.
bool CardBattleModel::endAction() {
    BattleCard* u = selectedCard;
    if (continueEnemyTurn()) return false;
    bool fell = false;
    if (isValidCard(u)) {
        for (auto& e : u->getSkillEffects()) {
            if (e.type != 130 || !e.active) continue;
            // Read before spendCount changes it. A count of 3 survives two actions and fells the
            // card at the end of the third.
            const bool last = e.count() <= 1;
            e.spendCount();
            if (last) {
                e.active = false;
                fell = true;
            }
        }
        if (fell) u->addNowHP(-u->getNowHP());
    }
    // Only enemies have their ATB reset here. The two pointers may name the same card, for which
    // the second reset changes nothing.
    for (BattleCard* c : {u, actingCard})
        if (isValidCard(c) && c->getType() == BattleCard::kEnemy) c->setNowATB(0.f);
    currentEnemyActions = nullptr;
    // Counts youkai actions only; enemy turns leave it unchanged.
    if (isValidCard(u) && u->getType() == BattleCard::kYoukai) ++movementCount;
    setTrueAttacking(false);
    setAnyoneActing(false);
    setEnemyAttacking(false);
    selectedCard = nullptr;
    actingCard = nullptr;
    if (autoAttack) actionDelay = 1.1f;
    return fell;
}

void CardBattleModel::endCharaAnime(BattleCard* card) {
    if (!isValidCard(card) || card->getNowHP() > 0) return;
    if (card->getType() == BattleCard::kEnemy) {
        // Keeps a repeated call from paying out the same enemy's drops and combo twice.
        if (card->isDying()) return;
        kickKillCombo(card);
        card->kickDead();
        const int kind = card->getMaterialAttribute();
        // A material kind the battle does not know drops nothing.
        const bool knownKind = (kind >= 1 && kind <= 5) || (kind >= 11 && kind <= 16);
        // The kind is itself the index, so the totals need room up to 16. Index 0 is left for
        // money.
        if (card->getMaterialAmount() > 0 && knownKind)
            dropTotals[static_cast<std::size_t>(kind)] =
                battle::addClamped(dropTotals[static_cast<std::size_t>(kind)], card->getMaterialAmount());
        // Money comes first: an enemy carrying both money and a character id drops only the money.
        if (card->getMoneyAmount() >= 1)
            dropTotals[0] = battle::addClamped(dropTotals[0], card->getMoneyAmount());
        else if (card->getDropCharacterId() != 0)
            kickSoulDrop(card->getDropCharacterId());
        for (const auto& e : leaderSkillEffects)
            if (e.kind == 8)
                for (BattleCard* y : getAliveYoukais(0, 0)) {
                    healByLeaderSkill(y, e.param(2), e.param(3), e.param(4));
                    m_hooks->cardEffect(e.effectNum, y);
                }
        return;
    }
    if (card->isNearDeathExpired()) return;
    // Entering near death, filling the soul gauge and telling the tutorial happen once; later
    // calls only ask for the animation again, until near death has expired.
    if (!card->isNearDeath()) {
        card->enterNearDeath();
        card->setNowSoul(card->getMaxSoul());
        tutorialEvent(TutorialScript::Event::YoukaiDown, card->getID());
    }
    m_hooks->nearDeathAnime(card);
}
