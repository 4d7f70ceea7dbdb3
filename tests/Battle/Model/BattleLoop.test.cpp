// The battle's frame loop and end check against a recording of what it asks the layer to do: the round
// start waits, the queue's next actor, the end of a stage, of the battle won and lost, the kill chain of
// ranking battles and the status strings handed to the result scene.

#include "BattleModelFixture.h"

#include "BattleFlowHooks.h"
#include "BattleStageInfo.h"
#include "CCAutoreleasePool.h"
#include "EnemyInfo.h"
#include "GameManager.h"
#include "RankingEnemyConsecutiveDefeatInfo.h"
#include "RankingEnemyConsecutiveDefeatInfos.h"

#include <string>
#include <vector>

namespace {

// Each call goes into one list as a short string, so comparing that list with an expected one
// checks which hooks the model called, with which card, and in what order.
class Recorder : public BattleFlowHooks {
public:
    std::vector<std::string> calls;
    // What doEnemyAttack answers. With false the model leaves the enemy at the front of the queue
    // and asks it again next frame; with true the enemy's turn is finished.
    bool enemyTurnOver = true;
    void openPauseMenu() override { calls.push_back("pause"); }
    void cancelSoulSelection() override { calls.push_back("cancelSoul"); }
    bool doEnemyAttack(BattleCard* enemy, bool firstStrike) override {
        calls.push_back(std::string(firstStrike ? "firstStrike " : "enemyTurn ") + enemy->getID());
        return enemyTurnOver;
    }
    void youkaiActing(BattleCard* youkai, bool) override { calls.push_back("youkaiAction " + youkai->getID()); }
    void triggerLongTap() override { calls.push_back("longTap"); }
    void roundBackground() override { calls.push_back("roundStart"); }
    void hideIndicator() override { calls.push_back("hideIndicator"); }
    void writeResumeFile() override { calls.push_back("resume"); }
    void createResult(bool won) override { calls.push_back(won ? "won" : "lost"); }
    void kickTutorial(int step) override { calls.push_back("tutorial " + std::to_string(step)); }
};

class BattleLoop : public BattleModelFixture {
protected:
    void SetUp() override {
        BattleModelFixture::SetUp();
        model.setHooks(&hooks);
    }
    // The stages and the game manager are let go first and the pool is drained last. The create()
    // calls in these tests leave autoreleased objects behind, and no engine main loop runs here to
    // release them.
    void TearDown() override {
        model.setStages(nullptr);
        GameManager::purge();
        BattleModelFixture::TearDown();
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // A set-up of that many stages of one enemy each.
    void stages(int count) { model.setStages(stageList(count)); }
    // Static, so that tests which build their own models can use it too. The EnemyInfo objects
    // keep their default values, since the tests place the actual cards themselves. A count of 0
    // gives an empty list.
    static CCArray* stageList(int count) {
        CCArray* list = CCArray::create();
        for (int i = 0; i < count; ++i) {
            CCArray* enemies = CCArray::create();
            enemies->addObject(EnemyInfo::create());
            auto* stage = BattleStageInfo::create();
            stage->setEnemies(enemies);
            list->addObject(stage);
        }
        return list;
    }
    // Returns the card it was given, so it can wrap the creating call. The ID is what the recorder
    // writes down for attacks and actions.
    BattleCard* named(BattleCard* card, const std::string& id) {
        card->setID(id);
        return card;
    }
    // Clears the record before the update, so the result holds the calls of this one frame only
    // and nothing from set-up or earlier frames. The default step is a thirtieth of a second.
    std::vector<std::string> frame(float dt = 1.f / 30.f) {
        hooks.calls.clear();
        model.battleUpdate(dt);
        return hooks.calls;
    }
    using Calls = std::vector<std::string>;
    Recorder hooks;
};

TEST_F(BattleLoop, theEndCheckStartsTheNextRoundOrEndsTheBattle) {
    struct Case {
        const char* what;
        int stageCount, roundIndex;
        bool enemy, youkai;
        bool roundProceeding, fusioning, battleEnd;
        Calls expected;
    };
    // With two stages, round index 0 still has a successor, so a cleared field leads to
    // roundStart, while index 1 is the last and leads to won. The three flags each suppress the
    // check even though the enemies are gone; the last row has both sides empty and still records
    // nothing.
    const Case cases[] = {
        {"stage cleared, another follows", 2, 0, false, true, false, false, false, {"hideIndicator", "roundStart"}},
        {"last stage cleared", 2, 1, false, true, false, false, false, {"hideIndicator", "won"}},
        {"every youkai gone", 2, 0, true, false, false, false, false, {"hideIndicator", "resume", "lost"}},
        {"both sides standing", 2, 0, true, true, false, false, false, {}},
        {"during a round transition", 2, 1, false, true, true, false, false, {}},
        {"during a possession entry", 2, 1, false, true, false, true, false, {}},
        {"after the end", 2, 1, false, false, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardBattleModel m;
        m.setStages(stageList(c.stageCount));
        m.roundIndex = c.roundIndex;
        if (c.enemy) {
            BattleCard* e = m.createCard();
            e->setType(BattleCard::kEnemy);
            // One point of life is enough for a side to count as standing.
            e->setNowHP(1);
            m.addEnemy(e, 0);
        }
        if (c.youkai) {
            BattleCard* y = m.createCard();
            y->setType(BattleCard::kYoukai);
            y->setNowHP(1);
            m.setYoukaiSlots(&m.slot(0), y);
            m.addYoukaisArray(y, true);
        }
        m.setRoundProceeding(c.roundProceeding);
        m.setFusioning(c.fusioning);
        m.setBattleEnd(c.battleEnd);
        // The recorder is shared by all cases, so the previous case's calls are dropped, and it is
        // attached only once the field is built, so that only checkBattleEnd can add to it.
        hooks.calls.clear();
        m.setHooks(&hooks);
        m.checkBattleEnd();
        EXPECT_EQ(c.expected, hooks.calls);
    }
}

TEST_F(BattleLoop, aLostBattleClearsTheQueueAndWritesTheResumeFileBeforeTheResult) {
    stages(1);
    model.roundIndex = 0;
    // No youkai is placed, so the first check already finds the battle lost. The enemy waits in
    // the queue with a filled gauge to show that the queue is emptied too.
    BattleCard* e = enemy(0);
    e->setNowATB(100.f);
    model.addAttackQueue(e);
    model.checkBattleEnd();
    EXPECT_EQ((Calls{"hideIndicator", "resume", "lost"}), hooks.calls);
    EXPECT_TRUE(model.getAttackQueue().empty());
}

TEST_F(BattleLoop, theFirstStrikeWaitRunsOutIntoTheFirstAttackersTurnAndCancelsASoulChoice) {
    stages(1);
    model.roundIndex = 0;
    youkai(0);
    BattleCard* striker = named(enemy(0), "900010");
    model.firstAttacker = striker;
    // The 0.1 s wait is left at 0.05 s by the first frame and is overrun by the second one of 0.06
    // s, which is the frame that strikes.
    model.firstAttackWait = 0.1f;
    model.setSoulSelecting(true);
    EXPECT_EQ((Calls{"cancelSoul"}), frame(0.05f));
    // The recorder only notes the cancel and does not change the model, so the test ends the soul
    // choice by hand before the next frame.
    model.setSoulSelecting(false);
    EXPECT_EQ((Calls{"firstStrike 900010"}), frame(0.06f));
    EXPECT_EQ(nullptr, model.firstAttacker);
    EXPECT_EQ(Calls{}, frame()) << "once only";
}

TEST_F(BattleLoop, theOpeningWaitCarriesOutAPendingLongPressWhenItRunsOut) {
    stages(1);
    model.roundIndex = 0;
    youkai(0);
    enemy(0);
    // A first frame of 0.04 s leaves 0.01 s of the wait; the second uses it up and calls the hook.
    // The finished wait must not call it again in the third.
    model.openingWait = 0.05f;
    EXPECT_EQ(Calls{}, frame(0.04f));
    EXPECT_EQ((Calls{"longTap"}), frame(0.04f));
    EXPECT_EQ(Calls{}, frame());
}

TEST_F(BattleLoop, theQueuesFrontActsWhenNothingHoldsItAndADeadFrontIsDropped) {
    stages(1);
    model.roundIndex = 0;
    BattleCard* y = named(youkai(0), "100");
    BattleCard* dead = named(enemy(0), "dead");
    BattleCard* e = named(enemy(1), "900050");
    for (BattleCard* c : {dead, e, y}) {
        c->setNowATB(100.f);
        model.addAttackQueue(c);
    }
    // Killed only after queueing, so that the frame finds a dead card at the front. Dropping it
    // takes up the whole frame, and the living enemy behind it has its turn in the next one.
    dead->setNowHP(0);
    EXPECT_EQ(Calls{}, frame()) << "the dead front is dropped and nothing acts this frame";
    ASSERT_EQ(2u, model.getAttackQueue().size());

    hooks.enemyTurnOver = false;
    EXPECT_EQ((Calls{"enemyTurn 900050"}), frame());
    EXPECT_EQ(e, model.getAttackQueue().front()) << "a turn not over keeps its place";
    hooks.enemyTurnOver = true;
    EXPECT_EQ((Calls{"enemyTurn 900050"}), frame());
    EXPECT_EQ(y, model.getAttackQueue().front());

    // 0.04 s leaves 0.01 s of the delay, so the youkai acts in the second frame. Its turn hides
    // the indicator first, which the enemy's turns above did not do.
    model.actionDelay = 0.05f;
    EXPECT_EQ(Calls{}, frame(0.04f)) << "the pause between actions";
    EXPECT_EQ((Calls{"hideIndicator", "youkaiAction 100"}), frame(0.04f));
    model.setAnyoneActing(true);
    EXPECT_EQ(Calls{}, frame()) << "an action runs";
}

TEST_F(BattleLoop, withTheWaitsOverAndAnEmptyQueueNothingActsAndThePauseOpensOnce) {
    stages(1);
    model.roundIndex = 0;
    youkai(0);
    enemy(0);
    // The test never takes the request back, so the silent second frame shows that the model
    // clears it once the menu has been asked for.
    model.setNeedPause(true);
    EXPECT_EQ((Calls{"pause"}), frame());
    EXPECT_EQ(Calls{}, frame());
}

TEST_F(BattleLoop, theComboWindowClosesWhenItsTimeRunsOutButWaitsWhileAnActionRuns) {
    stages(1);
    model.roundIndex = 0;
    youkai(0);
    enemy(0);
    model.comboCount = 3;
    model.comboTimer = 0.1f;
    model.setAnyoneActing(true);
    // This frame is twice as long as the whole window. If it counted during an action, the combo
    // would be gone before the next check.
    frame(0.2f);
    EXPECT_EQ(3, model.comboCount);
    model.setAnyoneActing(false);
    frame(0.05f);
    EXPECT_EQ(3, model.comboCount);
    // Two frames of 0.05 s use up the 0.1 s exactly, so reaching zero already closes the window;
    // it need not go below.
    frame(0.05f);
    EXPECT_EQ(0, model.comboCount);
    EXPECT_EQ(0.f, model.comboTimer);
}

TEST_F(BattleLoop, fieldEffectsAgeOnlyWhileTheBattleRuns) {
    stages(1);
    model.roundIndex = 0;
    youkai(0);
    enemy(0);
    // The effect has 0.1 s left and each frame lasts 0.2 s, so a single frame that ages it also
    // removes it. It outlives the first frame only because the round transition stops the ageing.
    model.slot(2).addSkillEffect(effect(131, {}, 0.1f));
    model.setRoundProceeding(true);
    frame(0.2f);
    EXPECT_TRUE(model.slot(2).hasSkillEffect(131));
    model.setRoundProceeding(false);
    frame(0.2f);
    EXPECT_FALSE(model.slot(2).hasSkillEffect(131));
}

TEST_F(BattleLoop, theTutorialsClearedStageCallsItsNextStepAfterAShortPause) {
    model.tutorialBattle = 1;
    model.battleTutorialPhase = 7;
    model.roundIndex = 0;
    youkai(0);
    BattleCard* e = enemy(0);
    e->setNowHP(0);  // dying, not yet gone
    model.checkBattleEnd();
    EXPECT_EQ(8, model.battleTutorialPhase);
    EXPECT_EQ(Calls{}, hooks.calls);
    // Stops one frame short of the pause, so the single frame after it pins the exact moment of
    // the call.
    model.timeline().advance(BattleTimeline::framesFor(0.8f) - 1);
    EXPECT_EQ(Calls{}, hooks.calls);
    model.timeline().advance(1);
    EXPECT_EQ((Calls{"tutorial 108"}), hooks.calls);
}

TEST_F(BattleLoop, theKillChainMultipliesItsPointsKeepsAtSevenAndIsBankedWhenItsTimeRunsOut) {
    RankingEnemyConsecutiveDefeatInfos* rates = RankingEnemyConsecutiveDefeatInfos::create();
    CCDictionary* rows = CCDictionary::create();
    for (int n = 1; n <= 7; ++n) {
        auto* row = RankingEnemyConsecutiveDefeatInfo::create();
        // 10000 stands for a rate of 1.0. The seventh row gets 10000 + 5000 * 6 = 40000, a rate of
        // 4.0. Rows are keyed by the number of kills written as a string.
        row->setdefeat_point_rate(10000 + 5000 * (n - 1));  // 1.0, 1.5, 2.0 ...
        rows->setObject(row, std::to_string(n));
    }
    rates->setmst_ranking_enemy_consecutive_defeat(rows);
    GameManager::sharedGameManager()->setRankingEnemyConsecutiveDefeatInfos(rates);

    BattleCard* e = enemy(0);
    e->setDefeatPoint(10);
    model.kickKillCombo(e);
    EXPECT_EQ(0, model.killCombo) << "nothing outside a ranking battle";

    model.ranking = true;
    // Eight kills of 10 points make 80, while the count stops at 7, the last row of the table. The
    // bonus is the whole sum times the current rate, 80 * 4.0 = 320; adding up each kill at its
    // own rate would give 215.
    for (int kill = 1; kill <= 8; ++kill) model.kickKillCombo(e);
    EXPECT_EQ(7, model.killCombo);
    EXPECT_EQ(80, model.killComboDefeatPoints) << "the eighth kill still adds its points";
    EXPECT_EQ(320, model.killComboBonusPoints) << "80 at the rate of seven kills, 4.0";
    model.kickKillCombo(nullptr);
    EXPECT_EQ(80, model.killComboDefeatPoints) << "a restored chain changes nothing";

    // The chain survives 4.9 s. The 1 s spent during an action is not counted, and the last 0.2 s
    // brings the time to 5.1 s, which closes it: the bonus of 320 goes to the total and the chain
    // starts again from zero.
    model.updateKillCombo(4.9f);
    EXPECT_EQ(0, model.defeatPointTotal);
    model.setAnyoneActing(true);
    model.updateKillCombo(1.f);
    EXPECT_EQ(0, model.defeatPointTotal) << "the chain's time stands while an action runs";
    model.setAnyoneActing(false);
    model.updateKillCombo(0.2f);
    EXPECT_EQ(320, model.defeatPointTotal);
    EXPECT_EQ(0, model.killCombo);
    EXPECT_EQ(0, model.killComboBonusPoints);
}

TEST_F(BattleLoop, anOpenKillChainIsBankedBeforeTheWin) {
    model.ranking = true;
    stages(1);
    model.roundIndex = 0;
    youkai(0);
    model.killCombo = 2;
    // With no enemy on the field the first frame wins the battle, and that same frame must add the
    // open bonus to the total: 100 + 55 = 155.
    model.killComboBonusPoints = 55;
    model.defeatPointTotal = 100;
    EXPECT_EQ((Calls{"hideIndicator", "won"}), frame());
    EXPECT_EQ(155, model.defeatPointTotal);
}

TEST_F(BattleLoop, theStatusAfterTheBattleGivesSixStringsPerPlayerSlot) {
    BattleCard* a = named(youkai(1, 1200), "100");
    a->setAttack(310);
    a->setDefense(120);
    a->setSpeed(45);
    a->setLuck(7);
    named(youkai(4, 800), "200");
    // Six slots of six strings make 36, and slot n starts at n * 6: slot 1 at 6, slot 4 at 24. The
    // order within a slot is ID, life, attack, defense, speed and luck; an empty slot gives six
    // times "-1", so later slots keep their places.
    const std::vector<std::string> status = model.statusAfterBattle();
    ASSERT_EQ(36u, status.size());
    const std::vector<std::string> none(6, "-1");
    EXPECT_EQ(none, std::vector<std::string>(status.begin(), status.begin() + 6));
    EXPECT_EQ((std::vector<std::string>{"100", "1200", "310", "120", "45", "7"}),
              std::vector<std::string>(status.begin() + 6, status.begin() + 12));
    EXPECT_EQ("200", status[24]);
    EXPECT_EQ("800", status[25]);
    for (int slot : {0, 2, 3, 5})
        EXPECT_EQ(none, std::vector<std::string>(status.begin() + slot * 6, status.begin() + slot * 6 + 6)) << slot;
}

}  // namespace
