/*
 * Drives the two tutorial battles as a table of phases. Events from the battle model enter through
 * tutorialEvent, and advance finds the row for the current battle, phase and event and stores the
 * new phase in the model. What the row asks for then goes to the hooks: resuming the field,
 * removing the popup, and a numbered kick, either at once or after a delay. An event without a row
 * normally does nothing, so a step that can be reached in two phases needs a row for each.
 */
#include "TutorialScript.h"

#include "CardBattleModel.h"

#include <vector>


namespace {

using Event = TutorialScript::Event;

// Every kick number used in kRows needs an entry here; without one kickApplies is false and the
// kick is silently dropped.
constexpr TutorialScript::Kick kKicks[] = {
    {101, "battle1-1", true, true},   {102, "battle1-2", true, false}, {103, "battle1-3", true, false},
    {104, "battle1-4", false, true},  {106, "battle1-6", true, false}, {107, "battle1-7", true, false},
    {108, "battle1-8", true, false},  {201, "battle2-1", true, false}, {202, "battle2-2", false, true},
    {204, "battle2-4", true, false},  {205, "battle2-5", false, true}, {206, "battle2-6", true, false},
    {207, "battle2-7", true, false},  {208, "battle2-8", false, true}, {209, "battle2-9", false, true},
    {210, "battle2-10", true, false},
};

// A kick of 0 means none, and the delay is in seconds. When to equals from, the row can match
// again: each YoukaiActs in phase 1 of battle 1 asks for kick 102.
struct Row {
    int battle;
    int from;
    Event event;
    const char* card;  // null: any card
    int to;
    int kick;
    float delay;
    bool resume;
    bool removePopup;
};

// Short names that keep the two flag columns of the table narrow.
constexpr bool R = true, _ = false;

// Example: in battle 2, closing the popup at phase 16 moves to 17 and schedules kick 207 for 10
// seconds later. If another popup is closed before that, the phase becomes 18 and the kick is
// dropped when its time comes.
constexpr Row kRows[] = {
    // battle, from, event, card, to, kick, delay, resume, remove popup
    {1, 0, Event::RoundSetUp, nullptr, 0, 101, 0.3f, _, _},
    {1, 0, Event::EnemySelected, TutorialScript::kFirstTargetId, 1, 0, 0.f, R, R},
    {1, 1, Event::PopupClosed, nullptr, 2, 0, 0.f, R, R},
    {1, 1, Event::YoukaiActs, nullptr, 1, 102, 0.f, _, _},
    {1, 2, Event::PopupClosed, nullptr, 3, 0, 0.f, R, R},
    {1, 2, Event::EnemyAttacks, nullptr, 2, 103, 0.7f, _, _},
    {1, 3, Event::YoukaiDown, TutorialScript::kHelperId, 4, 104, 0.f, _, _},
    {1, 4, Event::PossessionOpened, nullptr, 4, 0, 0.f, _, R},
    {1, 4, Event::PossessionEntryEnded, nullptr, 5, 106, 0.2f, _, _},
    {1, 5, Event::PopupClosed, nullptr, 6, 0, 0.f, R, R},
    {1, 6, Event::PopupClosed, nullptr, 7, 0, 0.f, R, R},
    {1, 6, Event::EnemyAttacks, nullptr, 6, 107, 1.2f, _, _},
    {1, 7, Event::NoEnemyAlive, nullptr, 8, 108, 0.8f, _, _},
    {1, 8, Event::PopupClosed, nullptr, 9, 0, 0.f, R, R},
    {2, 10, Event::Created, nullptr, 10, 201, 16.f, _, _},
    {2, 10, Event::PopupClosed, nullptr, 11, 0, 0.f, R, R},
    {2, 11, Event::SoulFull, "100030", 12, 202, 0.f, _, _},
    {2, 12, Event::PossessionOpened, nullptr, 12, 0, 0.f, _, R},
    {2, 12, Event::PossessionEntryEnded, nullptr, 13, 204, 2.f, _, _},
    {2, 13, Event::PopupClosed, nullptr, 14, 0, 0.f, R, R},
    {2, 14, Event::YoukaiDown, TutorialScript::kHelperId, 15, 205, 0.f, _, _},
    {2, 15, Event::PossessionOpened, nullptr, 15, 0, 0.f, _, R},
    {2, 15, Event::PossessionEntryEnded, nullptr, 16, 206, 0.5f, _, _},
    {2, 16, Event::PopupClosed, nullptr, 17, 207, 10.f, R, R},
    {2, 17, Event::PopupClosed, nullptr, 18, 0, 0.f, R, R},
    {2, 17, Event::SkillFull, "100480", 19, 208, 0.f, _, _},
    {2, 18, Event::SkillFull, "100480", 19, 208, 0.f, _, _},
    {2, 19, Event::SkillChosen, nullptr, 20, 0, 0.f, _, _},
    {2, 20, Event::SkillDialogOpened, nullptr, 20, 209, 0.f, _, _},
    {2, 20, Event::SkillFired, nullptr, 21, 0, 0.f, _, _},
    {2, 21, Event::NoEnemyAlive, nullptr, 22, 210, 0.8f, _, _},
    {2, 22, Event::PopupClosed, nullptr, 23, 0, 0.f, R, R},
};

}  // namespace

const TutorialScript::Kick* TutorialScript::kick(int number) {
    for (const Kick& k : kKicks)
        if (k.number == number) return &k;
    return nullptr;
}

// Asked when the kick fires, not when it is scheduled, so phase has to be the current one.
bool TutorialScript::kickApplies(int number, int phase) {
    return kick(number) && (number != 207 || phase == 17);
}

// The first matching row wins, and cardId matters only for rows that name a card. Nothing is
// changed here; advance stores the phase.
std::optional<TutorialScript::Step> TutorialScript::next(int battle, int phase, Event event,
                                                         const std::string& cardId) {
    for (const Row& r : kRows) {
        if (r.battle != battle || r.from != phase || r.event != event) continue;
        if (r.card && cardId != r.card) continue;
        return Step{r.to, r.kick, r.delay, r.resume, r.removePopup};
    }
    // Closing a popup at a phase the table does not move on still takes the popup away.
    if (event == Event::PopupClosed && (battle == 1 || battle == 2)) return Step{phase, 0, 0.f, false, true};
    return std::nullopt;
}

std::optional<TutorialScript::Step> TutorialScript::advance(CardBattleModel& model, Event event,
                                                            const std::string& cardId) {
    auto step = next(model.tutorialBattle, model.battleTutorialPhase, event, cardId);
    // Stored before tutorialEvent calls any hook, so an event reported from within a hook is
    // already judged by the new phase.
    if (step) model.battleTutorialPhase = step->phase;
    return step;
}

// In phase 12 of battle 2 only one card may receive the soul; hyouiTrigger refuses the others, and
// the drag is then cancelled.
bool TutorialScript::possessionTargetAllowed(int battle, int phase, const std::string& cardId) {
    return !(battle == 2 && phase == 12) || cardId == "100280";
}

void CardBattleModel::tutorialEvent(TutorialScript::Event event, const std::string& cardId) {
    if (tutorialBattle == 0) return;
    const auto step = TutorialScript::advance(*this, event, cardId);
    if (!step) return;
    // Runs before the kick, so the old popup is gone when an immediate kick brings up the next
    // one.
    if (step->resumeField || step->removePopup) m_hooks->tutorialStep(step->resumeField, step->removePopup);
    if (step->kick == 0) return;
    // Copied by value because a delayed fire runs after step has gone out of scope.
    const int kick = step->kick;
    // The player may have moved on while the delay ran (kick 207 only while the phase is still 17).
    const auto fire = [this, kick] {
        if (TutorialScript::kickApplies(kick, battleTutorialPhase)) m_hooks->kickTutorial(kick);
    };
    if (step->delay > 0.f)
        m_timeline.afterSeconds(step->delay, fire);
    else
        fire();
}

void CardBattleModel::tutorialGaugeEvents() {
    if (tutorialBattle == 0 || getAnyoneActing()) return;
    // Walks a copy because an event can reach the hooks, which might change the field; isAliveCard
    // then passes over cards that have gone. A gauge that stays full is reported on every call,
    // and the table absorbs the repeats: once SoulFull has moved phase 11 to 12, no row matches it
    // there.
    for (BattleCard* y : std::vector<BattleCard*>(m_youkais)) {
        if (!isAliveCard(y)) continue;
        if (y->isSoulReady()) tutorialEvent(TutorialScript::Event::SoulFull, y->getID());
        if (y->isSkillReady()) tutorialEvent(TutorialScript::Event::SkillFull, y->getID());
    }
}
