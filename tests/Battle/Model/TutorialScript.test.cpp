/*
 * Drives the tutorial first as a bare table and then through a running battle model. The model
 * holds the battle number and the phase; advance() looks both up with an event and a card, moves
 * the phase and returns a Step, or returns nothing and leaves the phase alone. A Step may name a
 * kick, the popup to show after a delay. The later tests raise the events from the model itself
 * and record what arrives at its hooks, with delays counted in timeline frames.
 */
#include "TutorialScript.h"

#include "BattleModelFixture.h"
#include "BattleTimeline.h"
#include "CardBattleModel.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using E = TutorialScript::Event;
using Step = TutorialScript::Step;

// Each battle played through in order: every event the script reacts to, at the phase it comes.
struct Move {
    // The phase is the one expected before the event. The Step lists the phase afterwards, the
    // kick number with 0 for none, the delay in seconds, then whether the field resumes and
    // whether the popup is removed.
    int phase;
    E event;
    const char* card;
    Step step;
};

// Short names keep the two flag columns of the tables readable. A pair of _ and R means that the
// popup goes away while the field stays stopped.
constexpr bool R = true, _ = false;

TEST(TutorialScript, BothBattlesRunThroughTheirPhasesInOrder) {
    // Each row has to start at the phase the row above ended in. An enemy attack at phase 2 stays
    // in 2 and asks for kick 103 after 0.7 s; closing that popup leads to 3, where the next row
    // begins.
    const Move battle1[] = {
        {0, E::RoundSetUp, "", {0, 101, 0.3f, _, _}},
        {0, E::EnemySelected, "900010", {1, 0, 0.f, R, R}},
        {1, E::YoukaiActs, "", {1, 102, 0.f, _, _}},
        {1, E::PopupClosed, "", {2, 0, 0.f, R, R}},
        {2, E::EnemyAttacks, "", {2, 103, 0.7f, _, _}},
        {2, E::PopupClosed, "", {3, 0, 0.f, R, R}},
        {3, E::YoukaiDown, "100530", {4, 104, 0.f, _, _}},
        {4, E::PossessionOpened, "", {4, 0, 0.f, _, R}},
        {4, E::PossessionEntryEnded, "", {5, 106, 0.2f, _, _}},
        {5, E::PopupClosed, "", {6, 0, 0.f, R, R}},
        {6, E::EnemyAttacks, "", {6, 107, 1.2f, _, _}},
        {6, E::PopupClosed, "", {7, 0, 0.f, R, R}},
        {7, E::NoEnemyAlive, "", {8, 108, 0.8f, _, _}},
        {8, E::PopupClosed, "", {9, 0, 0.f, R, R}},
    };
    // The second battle counts on from 10, so a phase number belongs to one battle only. Closing
    // the popup at 16 both resumes the field and orders kick 207 for 10 s later, so play goes on
    // while that kick is pending.
    const Move battle2[] = {
        {10, E::Created, "", {10, 201, 16.f, _, _}},
        {10, E::PopupClosed, "", {11, 0, 0.f, R, R}},
        {11, E::SoulFull, "100030", {12, 202, 0.f, _, _}},
        {12, E::PossessionOpened, "", {12, 0, 0.f, _, R}},
        {12, E::PossessionEntryEnded, "", {13, 204, 2.f, _, _}},
        {13, E::PopupClosed, "", {14, 0, 0.f, R, R}},
        {14, E::YoukaiDown, "100530", {15, 205, 0.f, _, _}},
        {15, E::PossessionOpened, "", {15, 0, 0.f, _, R}},
        {15, E::PossessionEntryEnded, "", {16, 206, 0.5f, _, _}},
        {16, E::PopupClosed, "", {17, 207, 10.f, R, R}},
        {17, E::PopupClosed, "", {18, 0, 0.f, R, R}},
        {18, E::SkillFull, "100480", {19, 208, 0.f, _, _}},
        {19, E::SkillChosen, "", {20, 0, 0.f, _, _}},
        {20, E::SkillDialogOpened, "", {20, 209, 0.f, _, _}},
        {20, E::SkillFired, "", {21, 0, 0.f, _, _}},
        {21, E::NoEnemyAlive, "", {22, 210, 0.8f, _, _}},
        {22, E::PopupClosed, "", {23, 0, 0.f, R, R}},
    };
    const auto play = [](int battle, int start, const auto& moves) {
        CardBattleModel model;
        model.tutorialBattle = battle;
        model.battleTutorialPhase = start;
        for (const Move& m : moves) {
            SCOPED_TRACE(testing::Message() << "battle " << battle << " phase " << m.phase);
            // A failed ASSERT leaves only this lambda, so a break in the first battle still lets
            // the second one be played.
            ASSERT_EQ(m.phase, model.battleTutorialPhase);
            const auto step = TutorialScript::advance(model, m.event, m.card);
            ASSERT_TRUE(step.has_value());
            EXPECT_EQ(m.step, *step);
            // Any kick number a step hands out must have an entry, or there would be nothing to
            // show when its delay ends.
            if (step->kick != 0) {
                EXPECT_NE(nullptr, TutorialScript::kick(step->kick));
            }
        }
    };
    play(1, 0, battle1);
    play(2, 10, battle2);
}

TEST(TutorialScript, EventsOutsideTheScriptChangeNothing) {
    struct Case {
        const char* name;
        int battle, phase;
        E event;
        const char* card;
    };
    // Most of these are near misses: the right event at the right phase for another card, or a
    // real event at another phase. With battle 0 even a closed popup gives no step, unlike inside
    // a tutorial.
    const Case cases[] = {
        {"the other enemy at the first lesson", 1, 0, E::EnemySelected, "900020"},
        {"another youkai falls", 1, 3, E::YoukaiDown, "100030"},
        {"an enemy attack before its lesson", 1, 1, E::EnemyAttacks, ""},
        {"the wrong youkai's soul fills", 2, 11, E::SoulFull, "100480"},
        {"a skill gauge before its lesson", 2, 16, E::SkillFull, "100480"},
        {"no tutorial", 0, 0, E::RoundSetUp, ""},
        {"no tutorial, a popup closed", 0, 5, E::PopupClosed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardBattleModel model;
        model.tutorialBattle = c.battle;
        model.battleTutorialPhase = c.phase;
        EXPECT_FALSE(TutorialScript::advance(model, c.event, c.card).has_value());
        EXPECT_EQ(c.phase, model.battleTutorialPhase);
    }
    // Closing a popup where the table has no transition only takes it away: phase and field stay.
    const Step closed{4, 0, 0.f, false, true};
    EXPECT_EQ(closed, TutorialScript::next(1, 4, E::PopupClosed));
}

TEST(TutorialScript, KicksAndHolds) {
    struct Case {
        int number;
        const char* key;
        bool freeze, flagA;
    };
    // The two flags are independent of each other: 101 sets both, 104 only flagA and 108 only
    // freeze.
    const Case cases[] = {{101, "battle1-1", true, true},   {104, "battle1-4", false, true},
                          {108, "battle1-8", true, false},  {202, "battle2-2", false, true},
                          {207, "battle2-7", true, false},  {210, "battle2-10", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const auto* k = TutorialScript::kick(c.number);
        ASSERT_NE(nullptr, k);
        EXPECT_STREQ(c.key, k->key);
        EXPECT_EQ(c.freeze, k->freeze);
        EXPECT_EQ(c.flagA, k->flagA);
    }
    // The numbering has gaps at 105 and 203. No step in the two tables asks for them, and the
    // lookup answers with null.
    EXPECT_EQ(nullptr, TutorialScript::kick(105));
    EXPECT_EQ(nullptr, TutorialScript::kick(203));

    // Kick 207 comes 10 s after its predecessor closes, and not once the player has moved past 17.
    EXPECT_TRUE(TutorialScript::kickApplies(207, 17));
    EXPECT_FALSE(TutorialScript::kickApplies(207, 18));
    // Unlike 207, kick 206 still applies at 18, although it was ordered when the phase became 16.
    EXPECT_TRUE(TutorialScript::kickApplies(206, 18));

    // The lock holds at phase 1, after the enemy has been selected. At phase 0 that choice is
    // still open, and phase 1 of battle 2 is not affected.
    EXPECT_TRUE(TutorialScript::targetLocked(1, 1));
    EXPECT_FALSE(TutorialScript::targetLocked(1, 0));
    EXPECT_FALSE(TutorialScript::targetLocked(2, 1));
    EXPECT_TRUE(TutorialScript::possessionTargetAllowed(2, 12, "100280"));
    EXPECT_FALSE(TutorialScript::possessionTargetAllowed(2, 12, "100030"));
    EXPECT_TRUE(TutorialScript::possessionTargetAllowed(2, 13, "100030"));
}

// ---- The model's events reaching the script ----

class TutorialEvents : public BattleModelFixture {
protected:
    // Stands in for the scene. The flags are added as 0 or 1, so the counters tell how many steps
    // asked for a resume or a removal.
    struct Shown : BattleFlowHooks {
        std::vector<int> kicks;
        int resumes = 0, removals = 0;
        void kickTutorial(int step) override { kicks.push_back(step); }
        void tutorialStep(bool resume, bool remove) override {
            resumes += resume;
            removals += remove;
        }
    };
    void SetUp() override {
        BattleModelFixture::SetUp();
        model.setHooks(&shown);
    }
    void TearDown() override {
        // The model is unhooked first because shown, a member of this class, is destroyed before
        // anything the base fixture holds.
        model.setHooks(nullptr);
        BattleModelFixture::TearDown();
    }
    // Jumps straight to a phase without playing the ones before it.
    void at(int battle, int phase) {
        model.tutorialBattle = battle;
        model.battleTutorialPhase = phase;
    }
    void frames(float seconds) { model.timeline().advance(BattleTimeline::framesFor(seconds)); }
    Shown shown;
};

TEST_F(TutorialEvents, AnEnemysAttackBringsItsLessonAfterTheDelayAimedAtTheHelper) {
    BattleCard* helper = youkai(4);
    youkai(1);
    BattleCard* foe = enemy(0);
    for (const auto& [phase, kick, delay] : {std::tuple{2, 103, 0.7f}, std::tuple{6, 107, 1.2f}}) {
        SCOPED_TRACE(kick);
        shown.kicks.clear();
        at(1, phase);
        // The enemy is aimed at slot 1 on purpose, so the checks below prove that the tutorial
        // redirects the strike to the helper on slot 4.
        foe->targetSlots = {1};
        ASSERT_TRUE(model.enemyAttack(foe));
        EXPECT_TRUE(foe->attackTargetIsSlot());
        EXPECT_EQ(helper, foe->attackTargetCard()) << "every strike of this battle aims at slot 4";
        // Stops one frame short of the delay, then adds that frame, which pins the kick to its
        // exact frame.
        model.timeline().advance(BattleTimeline::framesFor(delay) - 1);
        EXPECT_TRUE(shown.kicks.empty());
        model.timeline().advance(1);
        EXPECT_EQ(std::vector<int>{kick}, shown.kicks);
        // The strike plays out.
        frames(5.f);
    }
}

TEST_F(TutorialEvents, TheGaugeLessonsWaitUntilNoActionRuns) {
    at(2, 11);
    BattleCard* y = youkai(2);
    y->setID("100030");
    y->setNowSoul(y->getMaxSoul());
    model.setAnyoneActing(true);
    model.tutorialGaugeEvents();
    // The event is postponed, not lost: the gauge is still full when the call is repeated with
    // nobody acting, and the phase moves then.
    EXPECT_EQ(11, model.battleTutorialPhase);
    model.setAnyoneActing(false);
    model.tutorialGaugeEvents();
    EXPECT_EQ(12, model.battleTutorialPhase);
    // Kick 202 has no delay and arrives within the call, without the timeline moving.
    EXPECT_EQ(std::vector<int>{202}, shown.kicks);
    EXPECT_TRUE(model.isHeldByTutorial());

    // Outside a tutorial nothing is heard.
    at(0, 11);
    model.tutorialGaugeEvents();
    model.tutorialEvent(E::PopupClosed);
    EXPECT_EQ(11, model.battleTutorialPhase);
    EXPECT_EQ(0, shown.removals);
}

TEST_F(TutorialEvents, TheLateReminderComesOnlyWhileThePlayerIsStillAtItsStep) {
    for (bool movedOn : {false, true}) {
        SCOPED_TRACE(movedOn);
        shown = {};
        at(2, 16);
        model.tutorialEvent(E::PopupClosed);
        EXPECT_EQ(17, model.battleTutorialPhase);
        EXPECT_EQ(1, shown.resumes);
        EXPECT_EQ(1, shown.removals);
        frames(9.f);
        // At 9 s the phase goes from 17 to 18. The kick already waiting in the timeline comes due
        // at 10 s and is dropped, because 207 applies only up to 17.
        if (movedOn) model.tutorialEvent(E::PopupClosed);
        frames(1.f);
        EXPECT_EQ(movedOn ? std::vector<int>{} : std::vector<int>{207}, shown.kicks);
    }
}

}  // namespace

