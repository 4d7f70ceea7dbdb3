// Enemy skills in the battle model: the message cut-in, the target lists by slot bits and selectors,
// and the handlers by skill type, each ending the action when its animations have ended.

#include "BattleRules.h"
#include "BattleStageInfo.h"
#include "CardBattleModel.h"
#include "EnemyAction.h"
#include "EnemyInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// Scene name shared by the cut-in's enter and exit waits.
constexpr const char* kMessage = "btl_ene_skill_message";

// The attribute an attack attribute is strong against: wood beats water, fire wood, earth metal, metal
// earth, water fire.
int beatenBy(int attribute) {
    static constexpr int kBeaten[6] = {0, 5, 1, 4, 3, 2};
    // Out of range gives 0, which selectYoukai reads as matching nobody.
    return attribute >= 1 && attribute <= 5 ? kBeaten[attribute] : 0;
}

// The living youkai a selector (1-6, or 40-45) picks; every tie is taken.
std::vector<BattleCard*> selectYoukai(const std::vector<BattleCard*>& alive, int selector, const BattleCard* user) {
    // Folds both selector ranges into kinds 1 to 6: 42 becomes 3, while 3 stays 3. A value such as
    // 0, 20 or 46 ends outside that range and picks nobody.
    const int kind = selector >= 40 ? selector - 39 : selector;
    std::vector<BattleCard*> picked;
    if (kind == 1) {
        // Kind 1 compares for equality instead of ranking, so it is settled before the key is
        // built. Without a user, weak is 0 and the list stays empty.
        const int weak = user ? beatenBy(user->getAttributeWithSkill(false)) : 0;
        for (BattleCard* y : alive)
            if (weak != 0 && y->getAttributeWithSkill(true) == weak) picked.push_back(y);
        return picked;
    }
    // The figure each kind compares, made so that the smallest wins.
    const auto key = [kind](const BattleCard* y) -> double {
        switch (kind) {
        case 2: return y->getNowHP();
        // A highest-wins figure is negated. The floor comes first so that gauges of 57.2 and 57.9
        // both give -57 and count as a tie.
        case 3: return -std::floor(y->getNowSkill());
        case 4: return y->getLuckWithLS();
        case 5: return -static_cast<double>(y->getSpeedWithSkill());
        case 6: return y->getRank();
        default: return 0;
        }
    };
    // Must come before alive.front(), which needs at least one element.
    if (kind < 2 || kind > 6 || alive.empty()) return picked;
    double best = key(alive.front());
    for (BattleCard* y : alive) best = std::min(best, key(y));
    for (BattleCard* y : alive)
        if (key(y) == best) picked.push_back(y);
    return picked;
}

}  // namespace

// A slot entry is resolved when this is called, not when the list was built, so a delayed hit
// lands on whoever stands there at that moment.
BattleCard* CardBattleModel::SkillTarget::hitCard() const {
    return card ? card : slot ? slot->getCard() : nullptr;
}

// ---- Target lists ----

std::vector<CardBattleModel::SkillTarget> CardBattleModel::getEnemySkillTargets() {
    std::vector<SkillTarget> targets;
    const int type = enemySkill.type;
    const int p1 = enemySkill.param(1);
    const std::vector<BattleCard*> alive = getAliveYoukais(0, 0);
    const auto cards = [&targets](const std::vector<BattleCard*>& picked) {
        for (BattleCard* c : picked) targets.push_back({nullptr, c});
    };
    switch (type) {
    case 101:
    case 103:
    case 113:
    case 114:
    case 115:
        // Param 1 is a bit mask over the player slots: 5 picks slots 0 and 2. Empty slots are
        // listed too, and enemySkillDamage shows a 0 there.
        for (int i = 0; i < kFirstEnemySlot; ++i)
            if (p1 >> i & 1) targets.push_back({&slot(i), nullptr});
        break;
    case 102:
        // Any other param 1 leaves the list empty, which applyEnemySkill answers by drawing from
        // all living youkai.
        if (p1 >= 40 && p1 <= 45) cards(selectYoukai(alive, p1, selectedCard));
        break;
    case 109: {
        std::vector<BattleCard*> matching;
        // Param 1 decides which of the two filters receives param 4; with neither 1 nor 2,
        // matching stays empty and the fallback below applies.
        if (p1 == 1) matching = getAliveYoukais(enemySkill.param(4), 0);
        if (p1 == 2) matching = getAliveYoukais(0, enemySkill.param(4));
        if (matching.empty()) {
            // No youkai of the kind asked for: any one, at full rate.
            if (BattleCard* any = battle::randomOf(alive)) matching.push_back(any);
            enemySkill.setParam(3, 100);
        }
        if (BattleCard* one = battle::randomOf(matching)) targets.push_back({nullptr, one});
        break;
    }
    case 110:
        // An empty list has two meanings for type 110: no strike was asked for, or nobody is alive
        // to take it. The caller tells them apart by param 3.
        if (enemySkill.param(3) > 0)
            if (BattleCard* one = battle::randomOf(alive)) targets.push_back({nullptr, one});
        break;
    default:
        break;
    }
    return targets;
}

// Param 1 packs two choices: the low byte is a slot mask and the next byte a selector. 10755 is 42
// * 256 + 3, so slots 0 and 1 are listed, then the picks of selector 42. A youkai reached both
// ways is listed twice.
std::vector<CardBattleModel::SkillTarget> CardBattleModel::getEnemySkillTargets_2() const {
    std::vector<SkillTarget> targets;
    const int p1 = enemySkill.param(1);
    for (int i = 0; i < kFirstEnemySlot; ++i)
        if ((p1 & 0xff) >> i & 1) targets.push_back({const_cast<CardSlot*>(&m_slots[static_cast<std::size_t>(i)]), nullptr});
    const int selector = p1 / 256 % 256;
    for (BattleCard* c : selectYoukai(getAliveYoukais(0, 0), selector, selectedCard)) targets.push_back({nullptr, c});
    return targets;
}

// Returns positions in the stage's enemy list, which double as offsets from kFirstEnemySlot. An
// index qualifies when its row is no boss and its slot is empty; a missing stage or a round out of
// range gives an empty list.
std::vector<int> CardBattleModel::getResurrectionTargets() const {
    std::vector<int> indexes;
    if (!m_stages || roundIndex < 0 || roundIndex >= static_cast<int>(m_stages->count())) return indexes;
    auto* stage = dynamic_cast<BattleStageInfo*>(m_stages->objectAtIndex(static_cast<unsigned>(roundIndex)));
    CCArray* enemies = stage ? stage->getEnemies() : nullptr;
    if (!enemies) return indexes;
    for (unsigned i = 0; i < enemies->count() && i < kSlotCount - kFirstEnemySlot; ++i) {
        auto* row = dynamic_cast<EnemyInfo*>(enemies->objectAtIndex(i));
        if (row && row->getBossFlag() == 0 && !m_slots[kFirstEnemySlot + i].getCard())
            indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

// ---- The message cut-in ----

void CardBattleModel::kickEnemySkill() {
    BattleCard* user = selectedCard;
    const EnemyAction* a = currentEnemyAction;
    beginEnemyAttack();
    if (a && isValidCard(user)) m_hooks->enemySkillPose(user, a->getSkillType());
    // With no action or no valid user there is no scene to wait for, so the action is closed here;
    // otherwise the turn would hang.
    if (!a || !isValidCard(user)) {
        finishEnemySkill();
        return;
    }
    const bool nothingToRevive = a->getSkillType() == 128 && getResurrectionTargets().empty();
    // The entry gets empty text for a silent action, for the release of a charge, and for a
    // revival that will turn into a plain strike. The chain itself still runs.
    const bool hidden = a->getMessage().empty() || user->getIsChargeAttack() || nothingToRevive;
    m_hooks->enemySkillMessage(0, hidden ? std::string() : a->getMessage());
    afterScene(kMessage, 0, [this] { enemySkillCutinEnterEnd(); });
}

void CardBattleModel::enemySkillCutinEnterEnd() {
    if (currentEnemyAction) m_hooks->enemySkillMessage(1, currentEnemyAction->getMessage());
    m_timeline.afterSeconds(1.5f, [this] { enemySkillCutinWaitEnd(); });
}

void CardBattleModel::enemySkillCutinWaitEnd() {
    if (currentEnemyAction) m_hooks->enemySkillMessage(1, currentEnemyAction->getMessage());
    afterScene(kMessage, 1, [this] { enemySkillCutinExitEnd(); });
}

void CardBattleModel::enemySkillCutinExitEnd() {
    // The message is dismissed before the skill takes effect, as applyEnemySkill may finish the
    // action at once.
    m_hooks->enemySkillMessage(-1, {});
    applyEnemySkill();
}

// ---- Hits ----

void CardBattleModel::enemySkillDamage(BattleCard* user, const SkillTarget& target, float rate) {
    BattleCard* card = target.hitCard();
    if (!card || card->getNowHP() <= 0) {
        // An empty slot shows a 0 and harms nobody.
        if (!card && target.slot) m_hooks->damageNumber(nullptr, target.slot, 0, enemySkill.param(2), 1.f);
        return;
    }
    // A failed attack becomes 0 damage instead of an early return, so the number is still shown.
    const int damage = user && user->checkAttackFailed() ? 0 : calcEnemySkillDamage(user, card, rate);
    card->addNowHP(-damage);
    m_hooks->damageNumber(card, target.slot, damage, enemySkill.param(2),
                                battle::sizeFactor(checkJanken(enemySkill.param(2), card, false)));
    enemySkill_113(card);
    enemySkill_114(card);
    enemySkill_115(card);
}

// This and the next two are called after each landed hit whatever the skill; the type test makes
// them do nothing for other skills.
void CardBattleModel::enemySkill_113(BattleCard* target) {
    if (enemySkill.type != 113 || !isValidCard(target)) return;
    // For types 9 and 10 the last three arguments are ignored, since addEnemySkillStatus takes
    // their values from params 5 and 6.
    addEnemySkillStatus(target, 9, 0, 0.f, false);
}

void CardBattleModel::enemySkill_114(BattleCard* target) {
    if (enemySkill.type != 114 || !isValidCard(target)) return;
    addEnemySkillStatus(target, 10, 0, 0.f, false);
}

void CardBattleModel::enemySkill_115(BattleCard* target) {
    if (enemySkill.type != 115 || !isValidCard(target)) return;
    removeSkillStatus(target, true);
}

void CardBattleModel::addEnemySkillStatus(BattleCard* card, int type, int paramCount, float time, bool replace) {
    if (!card) return;
    SkillEffect e;
    e.type = type;
    if (type == 9 || type == 10) {
        // Stop and weak point: counted uses (param5 1) or a time, both given by param6.
        const bool counted = enemySkill.param(5) == 1;
        // With param 5 at 1 and param 6 at 3, the effect carries 3 uses and a time of 9999, long
        // enough that the count matters and not the clock. With param 5 at 0 and param 6 at 8, it
        // lasts 8 seconds.
        e.setParam(2, counted ? 1 : 0);
        e.setParam(3, enemySkill.param(6));
        if (type == 10) e.setParam(4, enemySkill.param(2));
        e.remainingTime = counted ? 9999.f : static_cast<float>(enemySkill.param(6));
        card->addSkillEffect(e);
        return;
    }
    for (int n = 1; n <= paramCount; ++n) e.setParam(n, enemySkill.param(n));
    e.remainingTime = time;
    // Removing first keeps a repeated skill from stacking on its earlier effect; with replace
    // false the earlier one stays beside the new one.
    if (replace) card->removeSkillEffect(type);
    card->addSkillEffect(e);
}

// ---- Dispatch ----

void CardBattleModel::finishEnemySkill() {
    pendingEffectCount = 0;
    if (isValidCard(selectedCard)) m_hooks->showFrame(selectedCard);
    finishAction();
}

// End callback shared by the running animations. With three targets the first two calls bring the
// count to 2 and 1 and return; the third reaches 0 and ends the action.
void CardBattleModel::enemySkillEndCB() {
    if (pendingEffectCount > 0) --pendingEffectCount;
    if (pendingEffectCount > 0) return;
    finishEnemySkill();
}

// Centred plays one animation and applies perHit to all targets at its hit moment; otherwise each
// target gets its own animation and hit. The lambdas copy the targets because they run after this
// call has returned.
void CardBattleModel::playEnemySkillOn(const std::vector<SkillTarget>& targets, bool centred,
                                       std::function<void(const SkillTarget&)> perHit) {
    const int effect = enemySkill.param(10);
    if (centred) {
        pendingEffectCount = 1;
        std::function<void()> hit;
        if (perHit)
            hit = [targets, perHit] {
                for (const auto& t : targets) perHit(t);
            };
        callSkillEffect(effect, nullptr, nullptr, hit, [this] { enemySkillEndCB(); });
        return;
    }
    // Only the uncentred form needs targets: with none, no end callback would come. The centred
    // form plays even on an empty list, which type 116 relies on.
    if (targets.empty()) return finishEnemySkill();
    // The full count is set before the first animation starts, so an early end callback cannot
    // close the action while others are still to be started.
    pendingEffectCount = static_cast<int>(targets.size());
    for (const auto& t : targets) {
        std::function<void()> hit;
        if (perHit) hit = [t, perHit] { perHit(t); };
        callSkillEffect(effect, t.card, t.card ? nullptr : t.slot, hit, [this] { enemySkillEndCB(); });
    }
}

void CardBattleModel::applyEnemySkill() {
    BattleCard* user = selectedCard;
    EnemyAction* a = currentEnemyAction;
    if (!a || !isValidCard(user)) return finishEnemySkill();
    // Works on a fresh copy, so later steps can change the rate or type without touching the
    // action, and nothing lingers from the previous skill. Slot 10 holds the effect number.
    enemySkill = SkillEffect{};
    enemySkill.type = a->getSkillType();
    const int params[9] = {a->getParam1(), a->getParam2(), a->getParam3(), a->getParam4(), a->getParam5(),
                           a->getParam6(), a->getParam7(), a->getParam8(), a->getParam9()};
    for (int n = 1; n <= 9; ++n) enemySkill.setParam(n, params[n - 1]);
    enemySkill.setParam(10, a->getEffectNum());
    const int type = enemySkill.type;
    const auto p = [this](int n) { return enemySkill.param(n); };
    // Runs at the animation's hit moment, so the user is checked again and param 3 is read then.
    // That is how the rate of 100 set by types 109 and 128 takes effect.
    const auto hit = [this, user](const SkillTarget& t) {
        if (isValidCard(user)) enemySkillDamage(user, t, static_cast<float>(enemySkill.param(3)) / 100.f);
    };
    // For the self-directed types, a nonzero param 1 redirects the effect to a boss, or back to
    // the user when there is none. Types that use param 1 as a mask ignore this result.
    BattleCard* bossOrUser = p(1) != 0 ? getOneBoss() : user;
    if (!bossOrUser) bossOrUser = user;
    const auto onOne = [this](BattleCard* card) { playEnemySkillOn({{nullptr, card}}, false, nullptr); };
    // For a slot, its card; for a card, itself.
    const auto cardsOf = [](const std::vector<SkillTarget>& targets) {
        std::vector<BattleCard*> cards;
        for (const auto& t : targets)
            if (BattleCard* c = t.hitCard()) cards.push_back(c);
        return cards;
    };

    switch (type) {
    case 101:
    case 103:
    case 113:
    case 114:
    case 115: {
        const auto targets = type == 103 ? getEnemySkillTargets_2() : getEnemySkillTargets();
        if (targets.empty()) {
            finishEnemySkill();
            break;
        }
        playEnemySkillOn(targets, p(4) != 0, hit);
        break;
    }
    case 102: {
        auto targets = getEnemySkillTargets();
        if (targets.empty())
            for (BattleCard* y : getAliveYoukais(0, 0)) targets.push_back({nullptr, y});
        // One draw from the list, so tied picks of the selector share the chance. No card here
        // means that no youkai was alive.
        const SkillTarget one = battle::randomOf(targets);
        if (!one.card) {
            finishEnemySkill();
            break;
        }
        playEnemySkillOn({one}, false, hit);
        break;
    }
    case 109: {
        const auto targets = getEnemySkillTargets();
        if (targets.empty()) {
            finishEnemySkill();
            break;
        }
        playEnemySkillOn(targets, false, hit);
        break;
    }
    case 110: {
        const auto targets = getEnemySkillTargets();
        if (p(3) > 0 && targets.empty()) {
            finishEnemySkill();
            break;
        }
        // The strike comes first and cleanse is its end callback, so the effects fall away only
        // after the blow. Cleanse starts a second animation, and only that one's end closes the
        // action.
        BattleCard* cleansed = bossOrUser;
        const auto cleanse = [this, cleansed] {
            if (isValidCard(cleansed)) cleansed->removeSkillEffectAll();
            pendingEffectCount = 1;
            callSkillEffect(119, cleansed, nullptr, nullptr, [this] { enemySkillEndCB(); });
        };
        if (targets.empty()) {
            cleanse();
            break;
        }
        pendingEffectCount = 1;
        const SkillTarget t = targets.front();
        callSkillEffect(p(10), t.card, nullptr, [hit, t] { hit(t); }, cleanse);
        break;
    }
    case 104:
    case 105:
    case 106:
        // Maps 104, 105 and 106 to status types 5, 6 and 7, copying params 1 to 4 and lasting
        // param 4 seconds.
        addEnemySkillStatus(bossOrUser, type - 99, 4, static_cast<float>(p(4)), true);
        onOne(bossOrUser);
        break;
    case 107:
        // The count is kept on the user even when a boss receives the heal. A param 3 of 0 means
        // no limit.
        if (p(3) > 0 && user->getHealCount() > p(3)) {
            finishEnemySkill();
            break;
        }
        user->setHealCount(user->getHealCount() + 1);
        {
            // A param 2 of 10 on a maximum of 2000 heals 200. The HP is added before the animation
            // starts.
            const int heal = battle::percentOf(bossOrUser->getMaxHP_withSkill(), p(2));
            bossOrUser->addNowHP(heal);
            addHealNum(heal, bossOrUser);
        }
        onOne(bossOrUser);
        break;
    case 111:
        addEnemySkillStatus(bossOrUser, 111, 5, static_cast<float>(p(3)), true);
        onOne(bossOrUser);
        break;
    case 116: {
        const auto cards = cardsOf(getEnemySkillTargets_2());
        for (BattleCard* c : cards) addEnemySkillStatus(c, 116, 6, static_cast<float>(p(6)), false);
        // The statuses are already in place, so a single centred effect with no targets is enough,
        // and it closes the action even if nobody was affected.
        playEnemySkillOn({}, true, nullptr);
        break;
    }
    case 121:
        // A charge takes two actions of the same user: the first stores the action and sets the
        // flag, the second strikes with it. The gauge is emptied both times.
        user->setNowATB(0.f);
        if (!user->getIsChargeAttack()) {
            user->setChargeAttackInfo(a);
            user->setIsChargeAttack(true);
            currentEnemyActions = nullptr;
            m_hooks->chargeEffect(user, true);
            pendingEffectCount = 1;
            callSkillEffect(100, user, nullptr, nullptr, [this] { enemySkillEndCB(); });
            break;
        }
        m_hooks->chargeEffect(user, false);
        user->setIsChargeAttack(false);
        {
            // Targets are chosen at the strike, not when the charge began, so the selector sees
            // the field as it is now.
            const auto targets = getEnemySkillTargets_2();
            // The strike reads the action after the charge lets it go.
            EnemyAction* keep = user->getChargeAttackInfo();
            // The retain comes before both the charge and m_substituteAction let go of their
            // objects, which also covers the two being the same one. m_substituteAction then owns
            // the reference and currentEnemyAction only borrows it.
            if (keep) keep->retain();
            user->setChargeAttackInfo(nullptr);
            if (m_substituteAction) m_substituteAction->release();
            m_substituteAction = keep;
            currentEnemyAction = keep;
            if (targets.empty()) {
                finishEnemySkill();
                break;
            }
            playEnemySkillOn(targets, p(4) != 0, hit);
        }
        break;
    case 122: {
        SkillEffect e;
        e.type = 122;
        for (int n = 1; n <= 6; ++n) e.setParam(n, p(n));
        // Param 2 at 1 gives the long 9999 time; otherwise param 3 is the duration in seconds.
        e.remainingTime = p(2) == 1 ? 9999.f : static_cast<float>(p(3));
        bossOrUser->removeSkillEffect(122);
        bossOrUser->addSkillEffect(e);
        pendingEffectCount = 1;
        callSkillEffect(101, bossOrUser, nullptr, nullptr, [this] { enemySkillEndCB(); });
        break;
    }
    case 128: {
        std::vector<int> revivable = getResurrectionTargets();
        if (!revivable.empty()) {
            // A non-empty list proves that m_stages, this stage and its enemy array exist, so they
            // are not checked again.
            auto* stage = dynamic_cast<BattleStageInfo*>(m_stages->objectAtIndex(static_cast<unsigned>(roundIndex)));
            for (int n = 0; n < p(1) && !revivable.empty(); ++n) {
                // A draw of 0.7 over 3 entries gives index 2; the min keeps a draw of exactly 1
                // from giving 3. The chosen entry is erased so no enemy returns twice.
                const auto at = std::min(static_cast<std::size_t>(battle::uniform() * static_cast<double>(revivable.size())),
                                         revivable.size() - 1);
                const int index = revivable[at];
                revivable.erase(revivable.begin() + static_cast<std::ptrdiff_t>(at));
                auto* row = dynamic_cast<EnemyInfo*>(stage->getEnemies()->objectAtIndex(static_cast<unsigned>(index)));
                BattleCard* back = createEnemy(*row);
                // Revived HP is param 2 percent of the maximum, set before the enemy joins the
                // field.
                back->setNowHP(battle::percentOf(back->getMaxHP().getValue(), p(2)));
                addEnemy(back, index, static_cast<float>(row->getXCoord()), static_cast<float>(row->getYCoord()));
                m_hooks->skillEffect(99, back, nullptr);
            }
            // The revival effects are not counted as pending, so the action ends without waiting
            // for them.
            finishEnemySkill();
            break;
        }
        // Nothing to revive: a plain strike of the user's own attribute on one occupied player slot.
        std::vector<CardSlot*> occupied;
        for (int i = 0; i < kFirstEnemySlot; ++i)
            if (slot(i).getCard()) occupied.push_back(&slot(i));
        CardSlot* target = battle::randomOf(occupied);
        static constexpr int kStrike[6] = {0, 1, 5, 9, 13, 17};
        const int attribute = user->getAttribute();
        EnemyAction* strike = EnemyAction::create();
        // The reference taken here belongs to m_substituteAction and is given up when another
        // substitute replaces it.
        strike->retain();
        if (m_substituteAction) m_substituteAction->release();
        m_substituteAction = strike;
        strike->setType(a->getType());
        strike->setSkillType(101);
        strike->setParam2(attribute);
        strike->setParam3(100);
        strike->setEffectNum(attribute >= 1 && attribute <= 5 ? kStrike[attribute] : 0);
        currentEnemyAction = strike;
        // Damage and animation read enemySkill, not the action, so the copy must be rewritten too;
        // otherwise the strike would use the revival's params as its attribute and rate.
        enemySkill.type = 101;
        enemySkill.setParam(2, attribute);
        enemySkill.setParam(3, 100);
        enemySkill.setParam(10, strike->getEffectNum());
        if (!target) {
            finishEnemySkill();
            break;
        }
        playEnemySkillOn({{target, nullptr}}, false, hit);
        break;
    }
    case 129: {
        const auto cards = cardsOf(getEnemySkillTargets_2());
        for (BattleCard* c : cards) {
            // Param 2 chooses between share and flat amount: with a param 3 of 25 and a maximum of
            // 200, the loss is 50 as a percentage or 25 flat.
            const float loss = p(2) != 0 ? c->getMaxSkill() * static_cast<float>(p(3)) / 100.f : static_cast<float>(p(3));
            c->addNowSkill(-loss);
        }
        std::vector<SkillTarget> on;
        for (BattleCard* c : cards) on.push_back({nullptr, c});
        playEnemySkillOn(on, p(4) != 0, nullptr);
        break;
    }
    case 130: {
        const auto cards = cardsOf(getEnemySkillTargets_2());
        std::vector<SkillTarget> on;
        for (BattleCard* c : cards) {
            SkillEffect e;
            e.type = 130;
            e.setParam(1, p(1));
            e.setParam(2, p(2));
            e.remainingTime = 9999.f;
            // Replaced instead of stacked, and given the long time so the clock does not end it
            // soon.
            c->removeSkillEffect(130);
            c->addSkillEffect(e);
            on.push_back({nullptr, c});
        }
        playEnemySkillOn(on, p(3) != 0, nullptr);
        break;
    }
    case 131: {
        std::vector<CardSlot*> slots;
        for (const auto& t : getEnemySkillTargets_2()) {
            // The curse belongs to the position, so a picked card is turned into its slot. The
            // find drops repeats when mask and selector name the same place.
            CardSlot* s = t.slot ? t.slot : t.card ? t.card->slot() : nullptr;
            if (s && std::find(slots.begin(), slots.end(), s) == slots.end()) slots.push_back(s);
        }
        std::vector<SkillTarget> on;
        for (CardSlot* s : slots) {
            SkillEffect e;
            e.type = 131;
            for (int n = 1; n <= 6; ++n) e.setParam(n, p(n));
            e.remainingTime = static_cast<float>(p(5));
            s->removeSkillEffect(131);
            s->addSkillEffect(e);
            on.push_back({s, nullptr});
        }
        playEnemySkillOn(on, p(6) == 1, nullptr);
        break;
    }
    default:
        // An unknown type must still end the action, as no animation will do it.
        finishEnemySkill();
        break;
    }
    // Reached by every case of the switch, often while animations are still running. It uses the
    // local user because selectedCard may have changed once the action finished.
    if (isValidCard(user)) calcPoisonDamage(user);
}
