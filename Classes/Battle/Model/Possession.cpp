// Soul and possession in the battle model: the drag's outcome, the confirmation board, the great
// possession's roll, the merged form that enters in the target's slot, and the possession bomb.

#include "BattleRules.h"
#include "CardBattleModel.h"
#include "CharacterInfos.h"
#include "GameManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Null stands for no table, an empty id or an unknown id alike; spirittingEnded uses it to refuse
// a target before any card is removed.
const CharacterInfo* characterRow(const std::string& id) {
    const CharacterInfos* table = GameManager::sharedGameManager()->getCharacters();
    return table && !id.empty() ? table->getCharacterInfoById(id) : nullptr;
}

// The youkai card's scene of a possession form's entry.
constexpr int kEntryScene = 7;

// Extra levels a soul of this rarity gives a target that is not a possession form yet.
int rankBonus(int rank) {
    // Indexed by the rank itself, so entry 0 is only a filler: rank 5 gives 3 levels, rank 9 gives
    // 6, and a rank outside 1 to 9 gives none.
    static constexpr int kBonus[10] = {0, 1, 1, 2, 2, 3, 4, 5, 6, 6};
    return rank >= 1 && rank <= 9 ? kBonus[rank] : 0;
}

}  // namespace

// A card without a further form answers with its own id, so possessing it creates the same
// character again with more levels.
std::string CardBattleModel::possessionId(const BattleCard& card) {
    return card.getHyouiID().empty() ? card.getID() : card.getHyouiID();
}

// Works out the new card's values without changing either card; s is the soul, t the target.
// Example: s has level 30, 2 extra levels and rank 5, t has level 40 and 1 extra level. The result
// has level 40 and, if t has no further form, 2 + 1 + 3 = 6 extra levels, or 11 for a great
// possession; with a further form the rank bonus of 3 drops out.
CardBattleModel::MergedForm CardBattleModel::mergedForm(const BattleCard& s, const BattleCard& t, bool great) {
    MergedForm f;
    f.id = possessionId(t);
    f.level = std::max(s.getLevel(), t.getLevel());
    f.addLevel = s.getAddLevel() + t.getAddLevel() + (t.getHyouiID().empty() ? rankBonus(s.getRank()) : 0) +
                 (great ? 5 : 0);
    f.bondLevel = std::max(s.getBondLevel(), t.getBondLevel());
    f.bonusNum = t.getBonusNum();
    // A change of character starts its skill afresh at level 1 without extensions; otherwise the
    // target's skill progress is kept.
    const bool newForm = !t.getHyouiID().empty();
    f.skillLevel = newForm ? 1 : t.getSkillLevel();
    f.skillExtensionNum = newForm ? 0 : t.getSkillExtensionNum();
    return f;
}

// ---- The drag ----

void CardBattleModel::battle_03(BattleCard* card) {
    // While this flag is up, tutorialGaugeEvents reports nothing, so a full gauge cannot move the
    // tutorial on during the drag.
    setAnyoneActing(true);
    setTrueAttacking(true);
    selectedCard = card;
    setSoulSelecting(true);
    tutorialEvent(TutorialScript::Event::PossessionOpened);
}

// True means the board or the cut-in has taken over and will end the possession itself. On false
// the cancel has already run here, so the caller must not give the turn back a second time.
bool CardBattleModel::spirittingEnded(BattleCard* target) {
    setSoulSelecting(false);
    BattleCard* source = selectedCard;
    // A form without a master row (the no-soul mark "-1") is refused like a stoned youkai, before
    // anything leaves the field.
    const bool accepted = isValidCard(source) && isValidCard(target) && target != source &&
                          target->getType() == BattleCard::kYoukai && !target->hasSkillEffect(40) &&
                          characterRow(possessionId(*target)) != nullptr;
    if (accepted) {
        // Has to be set before hyouiTrigger, which takes its target from this field.
        hyouiTarget = target;
        if (hyouiTrigger()) return true;
    }
    hyouiTarget = nullptr;
    endSpirittingCancel();
    return false;
}

namespace {

// What gives the turn back after a possession that did not happen.
void giveTurnBack(CardBattleModel& battle) {
    // An acting card that is still valid resumes its action and the acting flag is left to it;
    // only without such a card is the flag lowered here.
    if (battle.isValidCard(battle.actingCard)) {
        battle.youkaiAction(battle.actingCard);
    } else {
        battle.setAnyoneActing(false);
    }
    battle.setTrueAttacking(false);
}

}  // namespace

// The hook needs the dragged card, so selectedCard is cleared after it. Source and target are both
// still on the field at this point.
void CardBattleModel::endSpirittingCancel() {
    if (isValidCard(selectedCard)) m_hooks->cancelLiving(selectedCard);
    selectedCard = nullptr;
    giveTurnBack(*this);
}

// Changes nothing when it returns false, which leaves the cancelling to spirittingEnded. With
// hyouiConfirm the board comes first and hyouiMenu decides; without it the cut-in starts at once.
bool CardBattleModel::hyouiTrigger() {
    if (getBattleEnd() || getRoundProceeding() || !isValidCard(hyouiTarget)) return false;
    if (!TutorialScript::possessionTargetAllowed(tutorialBattle, battleTutorialPhase, hyouiTarget->getID())) return false;
    if (hyouiConfirm) {
        m_hooks->hyouiBoard(selectedCard, hyouiTarget, 0);
        afterScene("hyoui_board", 0, [this] { endHyouiDialogIn(); });
    } else {
        kickHyouiCutin();
    }
    return true;
}

void CardBattleModel::endHyouiDialogIn() {
    m_hooks->hyouiBoard(selectedCard, hyouiTarget, 1);
}

// Tag 164 accepts and goes straight to the cut-in, 443 declines, and other tags are ignored. After
// declining, the target is kept until the board's closing scene ends, and endHyouiDialogOut then
// gives the turn back.
void CardBattleModel::hyouiMenu(int tag) {
    if (tag == 164) {
        m_hooks->hyouiBoard(selectedCard, nullptr, 0);
        kickHyouiCutin();
        return;
    }
    if (tag != 443) return;
    // The scripted possession cannot be turned down.
    if (tutorialBattle == 2 && battleTutorialPhase == 12) return;
    m_hooks->hyouiBoard(selectedCard, hyouiTarget, 2);
    afterScene("hyoui_board", 2, [this] { endHyouiDialogOut(); });
}

void CardBattleModel::endHyouiDialogOut() {
    m_hooks->hyouiBoard(selectedCard, nullptr, 0);
    hyouiTarget = nullptr;
    endSpirittingCancel();
}

// ---- Cut-in and entry ----

int CardBattleModel::greatPossessionChance(const BattleCard& source, const BattleCard& target) {
    // A tenth of both cards' luck is added to a base of 10, rounded down and capped at 30: luck 60
    // and 75 give 23.5, so 23%, and a sum of 200 reaches the cap.
    const double chance = std::floor(10.0 + (target.getLuckWithLS() + source.getLuckWithLS()) * 0.1);
    return static_cast<int>(std::min(chance, 30.0));
}

void CardBattleModel::kickHyouiCutin() {
    BattleCard* s = selectedCard;
    BattleCard* t = hyouiTarget;
    if (!isValidCard(s) || !isValidCard(t)) {
        hyouiTarget = nullptr;
        endSpirittingCancel();
        return;
    }
    // Tutorial battles never roll a great possession. The result is stored because endHyouiCutin
    // needs the same outcome for the extra levels.
    greatPossession = tutorialBattle == 0 && battle::uniform() * 100.0 < greatPossessionChance(*s, *t);
    // Scene 2 takes precedence over the great scene, but only for the picture: greatPossession
    // stays set and still adds its 5 levels.
    const int scene = t->getHyouiFlag() != 0 ? 2 : greatPossession ? 1 : 0;
    m_hooks->hyouiCutin(s, t, scene);
    afterScene("Card_battle_player_hyoui_cutin", scene, [this] { endHyouiCutin(); });
}

void CardBattleModel::endHyouiCutin() {
    BattleCard* s = selectedCard;
    BattleCard* t = hyouiTarget;
    // Cleared before the checks, so that no way out of this method leaves an old target behind.
    hyouiTarget = nullptr;
    if (!isValidCard(s) || !isValidCard(t)) {
        endSpirittingCancel();
        return;
    }
    // A target that left its slot during the cut-in takes no possession: the turn goes back as for
    // any possession that did not happen, and nothing is counted.
    const int index = t->getSlotNo();
    if (index < 0 || index >= kFirstEnemySlot || slot(index).getCard() != t) {
        endSpirittingCancel();
        return;
    }
    ++possessionCount;
    // The gauges, the merged values and the effects are all copied before the cards are removed,
    // because the new card is built after both have gone. Gauges add up, so 40 and 70 hand over
    // 110.
    const float energy = s->getNowSkill() + t->getNowSkill();
    const MergedForm f = mergedForm(*s, *t, greatPossession);
    std::vector<SkillEffect> effects = s->getSkillEffects();
    effects.insert(effects.end(), t->getSkillEffects().begin(), t->getSkillEffects().end());
    setFusioning(true);
    // The hook is told while both cards are still in the model; removeCard follows.
    m_hooks->cardRemoved(s);
    m_hooks->cardRemoved(t);
    removeCard(s, false);
    removeCard(t, false);
    BattleCard* y = createYoukai(f.id, f.level, f.bondLevel, f.skillLevel, f.addLevel, f.bonusNum, f.skillExtensionNum);
    if (y) {
        y->addNowSkill(energy);
        for (const SkillEffect& e : effects) y->addSkillEffect(e);
        setYoukaiSlots(&slot(index), y);
        addYoukaisArray(y, false);
        // By the time this runs the new card may have left the field; finishing the action then
        // keeps the battle from waiting for an entry that will not come.
        m_hooks->kickIntoSP(y);
        // The entry's animation ends in the field entry.
        m_timeline.after(m_hooks->sceneFrames(cardAnimation(*y), kEntryScene), [this, y] {
            if (isValidCard(y))
                cardWorldIn(y);
            else
                finishAction();
        });
    } else {
        setFusioning(false);
        finishAction();
    }
    selectedCard = nullptr;
}

// ---- The possession bomb ----

void CardBattleModel::hyouiBombCallSkillEffect(BattleCard* youkai, const LeaderSkillEffect& effect) {
    // Each bomb raises pendingEffectCount before its effect starts, and hyouiBombEndCB lowers it
    // at the end. With two bombs running, the first end takes the count from 2 to 1 and returns,
    // and the second reaches 0 and finishes the action.
    if (!isValidCard(youkai)) return;
    // Effect number by attribute: attribute 3 plays 10, and an attribute outside 1 to 5 uses entry
    // 0.
    static constexpr int kBomb[6] = {0, 2, 6, 10, 14, 18};
    const int attribute = youkai->getAttribute();
    selectedCard = youkai;
    ++pendingEffectCount;
    // The parameter is a percentage: 150 becomes a rate of 1.5.
    const float rate = static_cast<float>(effect.param(2)) / 100.f;
    callSkillEffect(attribute >= 1 && attribute <= 5 ? kBomb[attribute] : 0, nullptr, nullptr,
                    [this, youkai, rate] {
                        // The enemies are collected when the hit lands, not when the bomb is
                        // called, so those that fell in between are left out.
                        for (BattleCard* e : getAliveEnemies(0)) hyouiBombDamage(youkai, e, rate);
                    },
                    [this] { hyouiBombEndCB(); });
}

void CardBattleModel::hyouiBombDamage(BattleCard* youkai, BattleCard* enemy, float rate) {
    if (!isValidCard(youkai) || !isValidCard(enemy) || enemy->getNowHP() <= 0) return;
    const int damage = calcHyouiBombDamage(youkai, enemy, rate);
    enemy->addNowHP(-damage);
    m_hooks->damageNumber(enemy, nullptr, damage, youkai->getAttribute(),
                                battle::sizeFactor(checkJanken(youkai->getAttribute(), enemy, false)));
}

void CardBattleModel::hyouiBombEndCB() {
    if (pendingEffectCount > 0) --pendingEffectCount;
    if (pendingEffectCount > 0) return;
    selectedCard = nullptr;
    finishAction();
}
