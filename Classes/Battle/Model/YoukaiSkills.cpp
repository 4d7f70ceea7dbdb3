// Youkai skills in the battle model: the skill record from the tables, the board and its targets, the
// combo, the handlers by skill type and the timing of their effect animations.

#include "BattleRules.h"
#include "BattleTunables.h"
#include "FontManager.h"
#include "CardBattleModel.h"
#include "GameManager.h"
#include "SkillExtensionInfos.h"
#include "SkillInfos.h"

#include <algorithm>
#include <optional>

namespace {

// Lists the types that applySkillEffet plays as plain per-hit damage before it reaches the switch.
// Types 33 and 34 also strike enemies but are left out on purpose of that path: they have their
// own cases, and adding them here would make those cases unreachable.
bool isAttackHandler(int type) {
    static constexpr int kTypes[] = {1, 2, 3, 26, 27, 28, 29, 31, 32, 43, 44, 45, 46};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// Null cards and duplicates are dropped and the insertion order is kept. Target lists are joined
// from several filters, so a youkai that matches two of them still receives the status once.
void addOnce(std::vector<BattleCard*>& cards, BattleCard* card) {
    if (card && std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
}

// Hit frames and scene length in callSkillEffect are both read from this one animation, so the two
// timings describe the same picture.
constexpr const char* kEffectAnimation = "battle_efe_ALL";

// The attribute itself is the scope minus 10: scope 13 selects attribute 3.
bool isAttributeScope(int scope) {
    return scope >= 11 && scope <= 15;
}

// Gives null while the skill table is not loaded, so callers must check the row. The table is
// keyed by text, hence the conversion of the number.
const SkillInfo* skillRow(int skillId) {
    const SkillInfos* skills = GameManager::sharedGameManager()->getSkills();
    return skills ? skills->getSkillInfoById(std::to_string(skillId)) : nullptr;
}

}  // namespace

// ---- The skill record ----

void BattleCard::load() {
    GameManager* hub = GameManager::sharedGameManager();
    const SkillInfo* row = skillRow(m_SkillID);
    // The record and the gauge maximum are reset before the row is looked up. A card whose skill
    // has no row therefore ends with a default record and a maximum of 100 instead of values from
    // an earlier load.
    m_skill = SkillEffect{};
    m_maxSkill = 100.f;
    if (!row) return;
    m_skill.type = row->getskill_type();
    const int params[9] = {row->getparam1(), row->getparam2(), row->getparam3(), row->getparam4(), row->getparam5(),
                           row->getparam6(), row->getparam7(), row->getparam8(), row->getparam9()};
    // setParam counts from 1 while the array counts from 0, so slot n takes element n - 1.
    for (int n = 1; n <= 9; ++n) m_skill.setParam(n, params[n - 1]);
    // Slot 10 carries the effect number rather than a skill parameter; playYoukaiSkill reads it
    // back from there.
    m_skill.setParam(10, row->geteffect_num());
    float maximum = static_cast<float>(row->getSorceryEnergy(m_SkillLevel));
    CCArray* extensions = row->getmst_skill_extension();
    const SkillExtensionInfos* table = hub->getSkillExtensionInfos();
    // Extensions count only when the skill lists at least as many as the youkai has.
    if (extensions && table && m_SkillExtensionNum > 0 &&
        static_cast<int>(extensions->count()) >= m_SkillExtensionNum) {
        // Only the first m_SkillExtensionNum entries of the skill's list are applied. An entry
        // that cannot be resolved is skipped and does not pull a later one forward.
        for (int i = 0; i < m_SkillExtensionNum; ++i) {
            auto* ref = dynamic_cast<SkillExtensionArray*>(extensions->objectAtIndex(static_cast<unsigned>(i)));
            const SkillExtensionInfo* ext = ref ? table->getSkillExtentionInfoById(ref->getid()) : nullptr;
            if (!ext) continue;
            const int k = ext->getparam_num();
            // Values add up when several extensions name the same parameter: 10 from the row with
            // extensions of 5 and 2 gives 17.
            if (k >= 1 && k <= 9) m_skill.setParam(k, m_skill.param(k) + ext->getparam_value());
            // Parameter number 0 stands for the gauge maximum, so such an extension changes how
            // much the gauge must hold and leaves the skill's parameters alone.
            if (k == 0) maximum += static_cast<float>(ext->getparam_value());
        }
    }
    m_maxSkill = maximum;
}

std::string BattleCard::getSkillName() const {
    const SkillInfo* row = skillRow(m_SkillID);
    return row ? row->getname() : std::string();
}

std::string BattleCard::getSkillDescription() const {
    const SkillInfo* row = skillRow(m_SkillID);
    return row ? FontManager::enableLineBreak(row->getdescription()) : std::string();
}

// ---- Timing ----

void CardBattleModel::afterScene(const std::string& animation, int scene, std::function<void()> onEnd) {
    m_timeline.after(m_hooks->sceneFrames(animation, scene), std::move(onEnd));
}

// Queues perHit once for each hit frame and onEnd once. The end waits for the longer of the scene
// and the last hit: a scene of 40 frames with hits at 10 and 45 ends at 45, so a late hit is not
// cut off by the end of the action.
void CardBattleModel::callSkillEffect(int effectNum, BattleCard* card, CardSlot* at, std::function<void()> perHit,
                                      std::function<void()> onEnd) {
    m_hooks->skillEffect(effectNum, card, at);
    int last = 0;
    if (perHit)
        for (int frame : m_hooks->hitFrames(kEffectAnimation, effectNum)) {
            last = std::max(last, frame);
            m_timeline.after(frame, perHit);
        }
    m_timeline.after(std::max(m_hooks->sceneFrames(kEffectAnimation, effectNum), last), std::move(onEnd));
}

// ---- The board ----

void CardBattleModel::battle_02(BattleCard* card) {
    setAnyoneActing(true);
    setTrueAttacking(true);
    // Must be set before kickSkill, which takes the card for the board from selectedCard.
    selectedCard = card;
    tutorialEvent(TutorialScript::Event::SkillChosen);
    kickSkill();
}

namespace {

// Gives the first board scene of a group: 0 for attack skills, 3 for the others and for a null
// user. The closing scene lies two further on, so skillMenu plays 2 or 5.
int boardRow(const BattleCard* user) {
    return user && CardBattleModel::isAttackSkillType(user->getSkill().type) ? 0 : 3;
}

}  // namespace

void CardBattleModel::kickSkill() {
    // The flag is raised before the opening scene is timed because endSkillDialogIn uses it to
    // tell whether the board is still wanted.
    setSkillSelecting(true);
    m_boardCard = selectedCard;
    m_hooks->skillBoard(selectedCard, 0, {});
    afterScene("skill_board", boardRow(selectedCard), [this] { endSkillDialogIn(); });
}

void CardBattleModel::endSkillDialogIn() {
    // The player may have cancelled or fired the skill while the opening scene ran, or the card
    // may have become invalid. The late callback then does nothing, so targets are not marked on a
    // closed board.
    if (!getSkillSelecting() || !isValidCard(selectedCard)) return;
    m_hooks->skillBoard(selectedCard, 1, getSkillTargets(selectedCard));
    tutorialEvent(TutorialScript::Event::SkillDialogOpened);
}

// Cancels the board. Clearing the selecting flag first makes a second call return at once, and the
// acting flag stays up until endSkillDialogOut, after the closing scene.
void CardBattleModel::skillMenu() {
    if (!getSkillSelecting()) return;
    setSkillSelecting(false);
    m_hooks->skillBoard(selectedCard, 2, {});
    afterScene("skill_board", boardRow(selectedCard) + 2, [this] { endSkillDialogOut(); });
    setTrueAttacking(false);
}

void CardBattleModel::endSkillDialogOut() {
    m_hooks->skillBoard(nullptr, 0, {});
    m_boardCard = nullptr;
    // The board can open while another card is in its action. That card's action is taken up again
    // here; without one, the acting flag is released so that the fight can go on.
    if (isValidCard(actingCard)) {
        youkaiAction(actingCard);
    } else {
        setAnyoneActing(false);
    }
}

// Collects the cards the board marks as possible targets; the effect itself is spread by
// applySkillEffet. The two must agree on scopes, or the board would mark cards that the skill does
// not reach.
std::vector<BattleCard*> CardBattleModel::getSkillTargets(BattleCard* user) const {
    std::vector<BattleCard*> targets;
    if (!user) return targets;
    const SkillEffect& s = user->getSkill();
    const int scope = s.param(1);
    const int attribute = isAttributeScope(scope) ? scope - 10 : 0;
    if (isAttackSkillType(s.type)) {
        // Scope 0 lists the living enemies too, since the player still has to pick one of them.
        // Scopes 11 to 15 narrow the list to one attribute, and any other scope marks nothing.
        if (scope == 0 || scope == 10 || attribute != 0) targets = getAliveEnemies(attribute);
        return targets;
    }
    if (s.type == 30) {
        targets = getAliveYoukais(0, 0);
        // The user pays life for this skill and is not healed by it, so it is not offered as a
        // target.
        std::erase(targets, user);
        return targets;
    }
    if (scope == 1) targets.push_back(user);
    if (scope == 0 || scope == 10 || attribute != 0)
        for (BattleCard* y : getAliveYoukais(attribute, 0)) addOnce(targets, y);
    // Parameter 5 adds a second group of youkai to those chosen by scope. Type 37 is excepted here
    // just as it is in applySkillEffet.
    if (s.type != 37 && s.param(5) > 0)
        for (BattleCard* y : getAliveYoukais(0, s.param(5))) addOnce(targets, y);
    return targets;
}

// ---- Trigger and combo ----

void CardBattleModel::triggerSkill() {
    BattleCard* user = selectedCard;
    if (!getSkillSelecting() || !isValidCard(user)) return;
    // Lowered before anything else happens, so a second trigger returns at the check above and a
    // pending endSkillDialogIn finds the board closed.
    setSkillSelecting(false);
    m_hooks->skillBoard(nullptr, 0, {});
    m_boardCard = nullptr;
    tutorialEvent(TutorialScript::Event::SkillFired);
    static constexpr int kCutinScene[6] = {0, 0, 1, 2, 3, 4};
    // Attributes 0 and 1 share cut-in scene 0, and attribute 5 plays scene 4. The clamp keeps an
    // attribute outside 0 to 5 from reading past the table.
    const int scene = kCutinScene[std::clamp(user->getAttribute(), 0, 5)];
    m_hooks->skillCutin(user, scene);
    // The count rises while the combo time is still running or when it starts from zero, and stops
    // at 7.
    if (comboTimer > 0.f || comboCount == 0) {
        comboCount = std::min(comboCount + 1, 7);
        m_hooks->comboDisplay(0, comboCount);
        setComboIn(true);
    }
    // Restarted on each trigger, after the check above has read the time left from the previous
    // skill.
    comboTimer = BattleTunables::current().skillComboTime;
    afterScene("Card_battle_player_skill", scene, [this] { endSkillCutin(); });
}

// Reads selectedCard when the cut-in ends, not when it began. A card that has become invalid by
// then is handled by applySkillEffet, which still ends the action.
void CardBattleModel::endSkillCutin() {
    applySkillEffet(selectedCard);
}

// ---- Hits ----

void CardBattleModel::skillDamage(BattleCard* u, BattleCard* t) {
    if (!isValidCard(u) || !isValidCard(t)) return;
    bool critical = false;
    const int damage = calcSkillDamage(u, t, &critical);
    // An effect can hit several times, so a later hit may find a target whose life is already
    // gone; it then deals nothing and shows no number.
    if (t->getNowHP() <= 0) return;
    t->addNowHP(-damage);
    const int attribute = u->getSkill().param(2);
    calcCounterDamage(u, t, true, attribute);
    // Validity is asked again because the life loss and the counter step have run since the first
    // check.
    if (!isValidCard(t)) return;
    const int viewAttribute = attribute != 0 ? attribute : u->getAttributeWithSkill(false);
    // The number's kind is the skill's own attribute, plus 6 for a critical hit: attribute 2 gives
    // 2 or 8. Its size follows viewAttribute, so a skill without an attribute still scales by the
    // user's.
    m_hooks->damageNumber(t, nullptr, damage, attribute + (critical ? 6 : 0),
                            battle::sizeFactor(checkJanken(viewAttribute, t, false)));
    if (critical) m_hooks->skillEffect(6, t, nullptr);
}

void CardBattleModel::attackTimingApplySkillEff(BattleCard* target, const SkillEffect& record) {
    if (!isValidCard(target)) return;
    // Type 27 keeps its duration in parameter 4, types 44 to 46 in parameter 7. The combo rate
    // stretches it: 8 at a rate of 1.5 lasts 12.
    const int timeParam = record.type == 27 ? 4 : 7;
    SkillEffect e = record;
    e.remainingTime = getComboRate() * static_cast<float>(record.param(timeParam));
    e.active = true;
    // Removing the old status first makes each further hit renew the time instead of stacking a
    // second copy.
    target->removeSkillEffect(record.type);
    target->addSkillEffect(e);
}

void CardBattleModel::attackTimingCB(BattleCard* user, BattleCard* target) {
    if (!isValidCard(user)) return;
    skillDamage(user, target);
    const SkillEffect& s = user->getSkill();
    if (s.type == 27 || (s.type >= 44 && s.type <= 46)) attackTimingApplySkillEff(target, s);
}

void CardBattleModel::attackTimingAllCB(BattleCard* user) {
    // The living enemies are gathered anew at every hit frame, so those felled by an earlier hit
    // are left out of the next one.
    for (BattleCard* e : getAliveEnemies(0)) attackTimingCB(user, e);
}

// Hands out the queue that case 33 fills, one target per call. If the queued enemy has fallen,
// scope 0 takes choiceOneEnemy and other scopes a random living enemy; when none is left the queue
// is emptied and null tells the caller to stop.
BattleCard* CardBattleModel::takeRepeatTarget(BattleCard* user) {
    if (!user || user->repeatTargets.empty()) return nullptr;
    BattleCard* t = user->repeatTargets.front();
    user->repeatTargets.pop_front();
    if (!isAliveCard(t)) t = user->getSkill().param(1) == 0 ? choiceOneEnemy() : battle::randomOf(getAliveEnemies(0));
    if (!isAliveCard(t)) {
        user->repeatTargets.clear();
        return nullptr;
    }
    return t;
}

// ---- Dispatch ----

void CardBattleModel::playYoukaiSkill(BattleCard* user, BattleCard* on, std::function<void()> perHit) {
    // The count of open effects is set before the effect starts, because youkaiSkillEndCB ends the
    // action when it brings that count to zero.
    pendingEffectCount = 1;
    callSkillEffect(user->getSkill().param(10), on, nullptr, std::move(perHit), [this] { youkaiSkillEndCB(); });
}

// Ends a skill that has nothing to play through the same callback as an animated one, so the combo
// display and finishAction are not missed.
void CardBattleModel::endSkillNow() {
    pendingEffectCount = 1;
    youkaiSkillEndCB();
}

void CardBattleModel::youkaiSkillEnd() {
    m_hooks->comboDisplay(1, comboCount);
    setComboIn(false);
}

void CardBattleModel::youkaiSkillEndCB() {
    // Does not go below zero. While effects are still open the callback returns, and the one that
    // closes the last of them finishes the action.
    if (pendingEffectCount > 0) --pendingEffectCount;
    if (pendingEffectCount > 0) return;
    youkaiSkillEnd();
    finishAction();
}

void CardBattleModel::applySkillEffet(BattleCard* user) {
    if (!isValidCard(user)) {
        endSkillNow();
        return;
    }
    // The gauge is emptied before targets are looked for, so a skill that finds none is spent as
    // well.
    user->setNowSkill(0.f);
    // A copy of the record. The local helpers below capture by reference and must not outlive this
    // call, which is why the callbacks handed to effects name their captures and take them by
    // value.
    const SkillEffect s = user->getSkill();
    const bool attack = isAttackSkillType(s.type);
    const bool aimedAtEnemy = isValidCard(skillTarget) && skillTarget->getType() == BattleCard::kEnemy;
    if ((attack || tutorialBattle != 0) && aimedAtEnemy) setTargetEnemy(skillTarget);
    const float combo = getComboRate();
    const int scope = s.param(1);

    // The chosen enemy may have fallen during the cut-in; another is then picked instead of
    // wasting the skill.
    const auto chosenEnemy = [&]() -> BattleCard* { return aimedAtEnemy && isAliveCard(skillTarget) ? skillTarget : choiceOneEnemy(); };
    // Enemies: 0 the chosen one, any other value every living one.
    const auto enemyScope = [&] {
        std::vector<BattleCard*> cards;
        if (scope == 0)
            addOnce(cards, chosenEnemy());
        else
            cards = getAliveEnemies(0);
        return cards;
    };
    // Allies: 0 the chosen one, 1 the user, 10 every living youkai, 11-15 by attribute where listed.
    const auto allyScope = [&](bool attributes, bool user1) -> std::optional<std::vector<BattleCard*>> {
        std::vector<BattleCard*> cards;
        if (scope == 0) {
            if (isAliveCard(skillTarget) && skillTarget->getType() == BattleCard::kYoukai) cards.push_back(skillTarget);
        } else if (scope == 1 && user1) {
            cards.push_back(user);
        } else if (scope == 10) {
            cards = getAliveYoukais(0, 0);
        } else if (attributes && isAttributeScope(scope)) {
            cards = getAliveYoukais(scope - 10, 0);
        } else {
            // No value means that this skill type does not serve the scope, while an empty list
            // means that nobody suitable is alive. Both end the skill at once.
            return std::nullopt;
        }
        return cards;
    };
    // Each target gets its own copy of the record, so times run down separately. With replace, an
    // older status of the same type goes first.
    const auto status = [&](BattleCard* card, float time, bool replace) {
        SkillEffect e = s;
        e.remainingTime = time;
        e.active = true;
        if (replace) card->removeSkillEffect(e.type);
        card->addSkillEffect(e);
    };
    // Statuses on each target at once, then the one animation: on the target, centred for many.
    const auto statusSkill = [&](const std::optional<std::vector<BattleCard*>>& targets, float time, bool replace,
                                 bool centred) {
        if (!targets || targets->empty()) return endSkillNow();
        for (BattleCard* c : *targets) status(c, time, replace);
        playYoukaiSkill(user, centred ? nullptr : targets->back(), nullptr);
    };
    const auto enemyStatus = [&](float time, bool replace) {
        const auto targets = enemyScope();
        statusSkill(targets, time, replace, scope != 0);
    };
    const auto allyStatus = [&](float time, bool replace) {
        statusSkill(allyScope(false, true), time, replace, scope != 0 && scope != 1);
    };
    // Statuses limited by a count instead of a duration get 9999 as their time, so that the clock
    // does not end them first.
    const auto countOr = [&](bool counted, float time) { return counted ? 9999.f : time; };
    const auto seconds = [&](int param) { return combo * static_cast<float>(s.param(param)); };

    if (isAttackHandler(s.type)) {
        if (scope == 0) {
            // The target is fixed here and captured, so all hits of the animation go to this one
            // enemy.
            BattleCard* t = chosenEnemy();
            if (!t) return endSkillNow();
            return playYoukaiSkill(user, t, [this, user, t] { attackTimingCB(user, t); });
        }
        if (getAliveEnemies(0).empty()) return endSkillNow();
        return playYoukaiSkill(user, nullptr, [this, user] { attackTimingAllCB(user); });
    }
    switch (s.type) {
    case 4:
        return allyStatus(seconds(3), false);
    case 5:
    case 6:
    case 7:
    case 37: {
        auto targets = allyScope(true, true);
        // The extra group is joined only to a scope that was recognised; addOnce keeps a youkai
        // found both ways from getting the status twice.
        if (targets && s.type != 37 && s.param(5) > 0)
            for (BattleCard* y : getAliveYoukais(0, s.param(5))) addOnce(*targets, y);
        SkillEffect timed = s;
        timed.setupTime(combo);
        return statusSkill(targets, timed.remainingTime, false, scope >= 2);
    }
    case 8:
        // Taken from all player cards first, so that after the skill only the user carries status
        // 8.
        for (BattleCard* y : m_youkais) y->removeSkillEffect(8);
        return statusSkill(std::vector<BattleCard*>{user}, seconds(4), false, false);
    case 9:
        return enemyStatus(countOr(s.param(2) == 1, seconds(2)), false);
    case 10: {
        const bool counted = s.param(2) == 1;
        const auto targets = enemyScope();
        if (targets.empty()) return endSkillNow();
        for (BattleCard* c : targets) {
            SkillEffect e = s;
            // In counted mode parameter 3 is the number of uses. The combo rate is cut to a whole
            // number before it multiplies: 3 uses at a rate of 2.5 become 6.
            if (counted) e.setParam(3, s.param(3) * static_cast<int>(combo));
            e.remainingTime = countOr(counted, seconds(3));
            c->addSkillEffect(e);
        }
        return playYoukaiSkill(user, scope != 0 ? nullptr : targets.back(), nullptr);
    }
    case 11: {
        const auto targets = allyScope(false, true);
        if (!targets || targets->empty()) return endSkillNow();
        for (BattleCard* c : *targets) {
            // In single precision, as the combo rate is: 1.3 of 100 heals 130, not 129.
            const int heal = battle::clampedInt(combo * static_cast<float>(c->getMaxHP_withSkill()) *
                                                static_cast<float>(s.param(2)) / 100.f);
            c->addNowHP(heal);
            addHealNum(heal, c);
        }
        return playYoukaiSkill(user, scope == 10 ? nullptr : targets->back(), nullptr);
    }
    case 12:
        return allyStatus(seconds(3), false);
    case 13:
        return allyStatus(seconds(4), false);
    case 15:
    case 16:
    case 17:
    case 19:
        return enemyStatus(seconds(4), false);
    case 18: {
        const auto targets = enemyScope();
        if (targets.empty()) return endSkillNow();
        SkillEffect poison = s;
        // Parameter 2 changes from a percentage into an amount taken from the user's attack at
        // this moment, so later changes of that attack do not touch a poison already applied.
        poison.setParam(2, battle::percentOf(user->getAttack().getValue(), s.param(2)));
        poison.remainingTime = seconds(4);
        for (BattleCard* c : targets) c->addSkillEffect(poison);
        return playYoukaiSkill(user, scope != 0 ? nullptr : targets.back(), nullptr);
    }
    case 20:
        return allyStatus(seconds(3), true);
    case 21: {
        const auto targets = allyScope(false, true);
        if (!targets || targets->empty()) return endSkillNow();
        for (BattleCard* c : *targets) {
            // Three independent parts: parameter 2 equal to 0 fills the soul gauge, parameter 3
            // heals a percentage of maximum life without the combo rate, and parameter 4 equal to
            // 1 removes statuses.
            if (s.param(2) == 0) c->setNowSoul(c->getMaxSoul());
            if (s.param(3) > 0) {
                const int heal = battle::percentOf(c->getMaxHP_withSkill(), s.param(3));
                c->addNowHP(heal);
                addHealNum(heal, c);
            }
            if (s.param(4) == 1) removeSkillStatus(c, false);
        }
        return playYoukaiSkill(user, scope == 10 ? nullptr : targets->back(), nullptr);
    }
    case 25:
        return enemyStatus(seconds(4), scope == 0);
    case 30: {
        std::vector<BattleCard*> targets;
        if (scope == 0) {
            // The chosen ally goes in first because the animation is played on the front card. If
            // the choice is not a living youkai, the user is alone in the list and carries the
            // animation.
            if (isAliveCard(skillTarget) && skillTarget->getType() == BattleCard::kYoukai) targets.push_back(skillTarget);
            addOnce(targets, user);
        } else if (scope == 10) {
            targets = getAliveYoukais(0, 0);
        } else {
            return endSkillNow();
        }
        // The price is a percentage of the user's maximum life, divided by the combo rate, plus 1
        // and rounded down. With 1000 life, parameter 2 at 30 and a rate of 1.5 it is 300 / 1.5 +
        // 1 = 201.
        const double b = std::floor(static_cast<double>(user->getMaxHP_withSkill()) * s.param(2) / 100.0 / combo + 1.0);
        const int paid = std::min(user->getNowHP(), battle::clampedInt(b));
        user->addNowHP(-paid);
        m_hooks->damageNumber(user, nullptr, paid, 0, 1.f);
        for (BattleCard* c : targets) {
            if (c == user) continue;
            // The heal shrinks with what could really be paid. If the price is 200 and the user
            // has 50 life left, the share is 0.25, and 40 percent of an ally's 1000 life becomes
            // 100.
            const double share = b > 0 ? paid / b : 0.0;
            const int heal = battle::clampedInt(share * s.param(3) / 100.0 * c->getMaxHP_withSkill());
            c->addNowHP(heal);
            addHealNum(heal, c);
        }
        return playYoukaiSkill(user, scope == 0 ? targets.front() : nullptr, nullptr);
    }
    case 33: {
        BattleCard* chosen = chosenEnemy();
        user->repeatTargets.clear();
        // Parameter 3 is the number of blows. At scope 0 all go to the chosen enemy; otherwise the
        // first does and the rest are drawn at random, with repeats possible. Without a living
        // enemy the queue stays empty.
        for (int i = 0; chosen && i < s.param(3); ++i)
            user->repeatTargets.push_back(scope == 0 || i == 0 ? chosen : battle::randomOf(getAliveEnemies(0)));
        // The flag and the queue must be ready before battle_01 starts the attack. If that
        // refuses, both are undone, so the next ordinary attack does not run as a repeated one.
        user->setIsRepeatAttacking(true);
        if (battle_01(user)) return;
        user->setIsRepeatAttacking(false);
        user->repeatTargets.clear();
        return endSkillNow();
    }
    case 34: {
        const auto targets = enemyScope();
        if (targets.empty()) return endSkillNow();
        // Statuses go before the hits land, so the damage is worked out against enemies already
        // stripped of them.
        for (BattleCard* c : targets) removeSkillStatus(c, true);
        pendingEffectCount = 1;
        std::function<void()> hit;
        if (s.param(3) > 0)
            hit = [this, user, targets] {
                for (BattleCard* c : targets) skillDamage(user, c);
            };
        // Plays effect 42 or 43 instead of the record's own number. That bypasses playYoukaiSkill,
        // so the count of open effects is set by hand above.
        return callSkillEffect(scope == 0 ? 42 : 43, scope == 0 ? targets.front() : nullptr, nullptr, hit,
                               [this] { youkaiSkillEndCB(); });
    }
    case 40:
    case 42: {
        const auto targets = scope == 0 || scope == 10 ? allyScope(false, false) : std::nullopt;
        return statusSkill(targets, countOr(s.param(2) != 0, seconds(3)), false, scope == 10);
    }
    default:
        // A type without a handler still has to close the action, or the battle would stay marked
        // as acting.
        return endSkillNow();
    }
}
