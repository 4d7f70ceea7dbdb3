// Enemy turns in the battle model: the turn an enemy's attack patterns give, the action list carried out
// one action at a time, and the normal attack on the player's slots with taunt and confusion.

#include "AttackPatternInfos.h"
#include "BattleRules.h"
#include "CardBattleModel.h"
#include "GameManager.h"
#include "SkillTypeInfos.h"

namespace {

// A missing array, an index past its end and an object of another class all come back as null, so
// the callers below test one pointer instead of three conditions.
template <class T>
T* objectAt(CCArray* array, unsigned index) {
    return array && index < array->count() ? dynamic_cast<T*>(array->objectAtIndex(index)) : nullptr;
}

// The drawn group when it has something to do.
EnemyActions* withActions(EnemyTurnAction* turn) {
    EnemyActions* group = turn ? turn->getOneTurnAction() : nullptr;
    return group && group->getActions() && group->getActions()->count() > 0 ? group : nullptr;
}

unsigned turnCount(const AttackPatternInfos* pattern) {
    return pattern && pattern->getTurnActions() ? pattern->getTurnActions()->count() : 0;
}

}  // namespace

// The first pattern in list order whose life rate is not above the current life percentage wins,
// so the order of the list matters: with rates 50 and 0, an enemy at 60% uses the first and one at
// 30% the second. Each call that finds a turn moves turnCounter on, even when the drawn group is
// empty and null is returned, so call it once per enemy turn.
EnemyActions* BattleCard::getAttackPattern() {
    if (!m_attackPatterns) return nullptr;
    const float p = lifeRatio() * 100.f;
    AttackPatternInfos* chosen = nullptr;
    for (unsigned i = 0; i < m_attackPatterns->count() && !chosen; ++i) {
        auto* pattern = objectAt<AttackPatternInfos>(m_attackPatterns, i);
        if (pattern && p >= static_cast<float>(pattern->getLifeRate())) chosen = pattern;
    }
    const unsigned turns = turnCount(chosen);
    if (turns == 0) return nullptr;
    // Wraps after the last turn, and also covers a counter left over from a longer pattern: with
    // three turns, a counter of 3 or 5 starts again at 0.
    if (turnCounter < 0 || static_cast<unsigned>(turnCounter) >= turns) turnCounter = 0;
    auto* turn = objectAt<EnemyTurnAction>(chosen->getTurnActions(), static_cast<unsigned>(turnCounter++));
    return withActions(turn);
}

// Takes turn 0 of the first pattern that has turns, without looking at life rates or touching
// turnCounter. If the group of that turn is empty the answer is null; later patterns are not
// tried.
EnemyActions* BattleCard::getFirstAttack() {
    if (!m_firstAttacks) return nullptr;
    for (unsigned i = 0; i < m_firstAttacks->count(); ++i) {
        auto* pattern = objectAt<AttackPatternInfos>(m_firstAttacks, i);
        if (turnCount(pattern) > 0) return withActions(objectAt<EnemyTurnAction>(pattern->getTurnActions(), 0));
    }
    return nullptr;
}

// Expects the life before the change in oldHP and the new life already in m_NowHP. A rate crossed
// in either direction restarts the pattern: with rate 50 and 1000 maximum life, 600 to 400 and 400
// to 600 both reset the counter, while 600 to 500 does not, since 50% still counts as reached, as
// in getAttackPattern.
void BattleCard::restartTurnsOnThreshold(int oldHP) {
    if (!m_attackPatterns || oldHP == m_NowHP) return;
    const float before = battle::ratio(oldHP, getMaxHP_withSkill()) * 100.f;
    const float after = lifeRatio() * 100.f;
    for (unsigned i = 0; i < m_attackPatterns->count(); ++i) {
        auto* pattern = objectAt<AttackPatternInfos>(m_attackPatterns, i);
        if (!pattern) continue;
        const auto rate = static_cast<float>(pattern->getLifeRate());
        if ((before >= rate) != (after >= rate)) turnCounter = 0;
    }
}

bool CardBattleModel::isAttackSkillType(int skillType) {
    const SkillTypeInfos* types = GameManager::sharedGameManager()->getSkillTypes();
    const SkillTypeInfo* row = types ? types->getSkillTypeInfoById(std::to_string(skillType)) : nullptr;
    return row && row->getattack_type() == 1;
}

BattleCard* CardBattleModel::getFirstAttackEnemy() const {
    std::vector<BattleCard*> strikers;
    for (BattleCard* e : m_enemies)
        if (e->getNowHP() > 0 && e->getFirstAttacks() && e->getFirstAttacks()->count() > 0) strikers.push_back(e);
    return battle::randomOf(strikers);
}

void CardBattleModel::beginEnemyAttack() {
    setTrueAttacking(true);
    setEnemyAttacking(true);
    setAnyoneActing(true);
}

// Starts one action of the group and returns true when an attack or a skill is under way; false
// means the card was not valid or the action has been finished here. Without a group it draws one
// through getAttackPattern, which uses up a turn, so a caller in the middle of a group has to pass
// that group again along with enemyActionIndex.
bool CardBattleModel::DoEnemyAttack(BattleCard* e, EnemyActions* actions) {
    if (!isValidCard(e)) return false;
    actingCard = selectedCard = e;
    if (!actions) actions = e->getAttackPattern();
    currentEnemyActions = actions;
    EnemyAction* a = actions && enemyActionIndex >= 0
                         ? objectAt<EnemyAction>(actions->getActions(), static_cast<unsigned>(enemyActionIndex))
                         : nullptr;
    if (e->getIsChargeAttack()) {
        // The charged action fires alone.
        a = e->getChargeAttackInfo();
        currentEnemyActions = nullptr;
    }
    // Type 0 is the normal attack. A missing action, for example when the index is past the
    // group's end, also falls through to it, with a single target draw.
    if (a && a->getType() != 0) {
        // Confusion turns a skill of the attack kind into one plain hit on the enemies' own side.
        // The queue is emptied first so that no slot of an earlier attack follows that hit.
        if (isAttackSkillType(a->getSkillType()) && e->hasSkillEffect(25) && battle::uniform() < e->confuSkillRate()) {
            e->targetSlots.clear();
            e->setAttackTarget(battle::randomOf(getAliveEnemies(0)));
            beginEnemyAttack();
            kicKAttack2(e);
            return true;
        }
        currentEnemyAction = a;
        kickEnemySkill();
        return true;
    }
    e->targetSlots.clear();
    const int draws = a ? a->getCount() : 1;
    // Targets are drawn with repetition: a count of 3 against youkais in slots 1 and 4 may queue
    // 4, 1, 4. Slot numbers are queued rather than cards, so each strike goes to whoever stands
    // there when its turn comes.
    const std::vector<BattleCard*> alive = getAliveYoukais(0, 0);
    for (int i = 0; i < draws && !alive.empty(); ++i) e->targetSlots.push_back(battle::randomOf(alive)->getSlotNo());
    if (enemyAttack(e)) return true;
    // Nobody to strike: the action is over rather than left running.
    finishAction();
    return false;
}

// Uses up one queued slot per call. The target is then overwritten in rising priority: the queued
// slot, a living youkai with effect 8 (the last in the list if there are several), confusion, and
// finally the scripted slot. Moving one of these steps changes which rule wins.
bool CardBattleModel::enemyAttack(BattleCard* e) {
    if (!isValidCard(e)) return false;
    if (e->targetSlots.empty()) {
        removeQueueHead(e);
        return false;
    }
    const int s = e->targetSlots.front();
    e->targetSlots.pop_front();
    // A number outside the player's slots clears the target, so that the one from the previous
    // strike is not hit again. The cast selects the overload for cards.
    if (s >= 0 && s < kFirstEnemySlot)
        e->setAttackTarget(&slot(s));
    else
        e->setAttackTarget(static_cast<BattleCard*>(nullptr));
    for (BattleCard* y : m_youkais)
        if (y->getNowHP() > 0 && y->hasSkillEffect(8)) e->setAttackTarget(y);
    if (e->hasSkillEffect(25) && battle::uniform() < e->confuSkillRate())
        e->setAttackTarget(battle::randomOf(getAliveEnemies(0)));
    const bool scripted = tutorialBattle == 1 || (tutorialBattle == 2 && e->getID() == "900101");
    if (scripted && slot(4).getCard()) e->setAttackTarget(&slot(4));
    if (!e->attackTargetIsSlot() && !e->attackTargetCard()) return false;
    beginEnemyAttack();
    kicKAttack2(e);
    tutorialEvent(TutorialScript::Event::EnemyAttacks);
    if (autoAttack) m_hooks->autoMark(e->getSize() == 3 ? 2 : 1);
    return true;
}
