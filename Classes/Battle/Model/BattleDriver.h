#pragma once
// A battle run without drawing: the model, its timeline fed the frame counts of the battle's animation
// files, and the same set-up, rules and hand-over as the battle layer. For tests, tools and replays: the
// same seed, set-up and taps give the same battle as on screen.

#include "BattleFlowHooks.h"
#include "BattleSetup.h"
#include "CardBattleModel.h"

#include <optional>

class BattleDriver : public BattleFlowHooks {
public:
    // A new battle from the hub's set-up, party, settings and tables.
    BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    CardBattleModel& model() { return m_model; }
    const BattleSetup& setup() const { return m_setup; }

    // Frames of 1/30 s until the battle has a result or maxFrames have passed; the frames run.
    int runUntilResult(int maxFrames);
    // Won (true) or lost (false) once the battle ended.
    std::optional<bool> result() const { return m_result; }

    bool doEnemyAttack(BattleCard* enemy, bool firstStrike) override {
        return m_model.DoEnemyAttack(enemy, firstStrike ? enemy->getFirstAttack() : nullptr);
    }
    void createResult(bool won) override;
    // What the battle screen does with the server's answer to a continue, with a resume file's bytes
    // (the result of the read), and with the tap on the won ending, played the same way.
    void continueReplied(const ServerObject* reply);
    // The player turns the continue down: the loss is final.
    void declineContinue();
    BattleResume::Result resume(const std::string& bytes, int appVersion);
    void winTapped() { m_model.winTapped(); }
    // The battle's screen would go now (a won battle's tap).
    bool exited() const { return m_exited; }
    void exitBattle() override { m_exited = true; }

private:
    BattleSetup m_setup;
    CardBattleModel m_model;
    std::optional<bool> m_result;
    bool m_defeatTold = false;
    void tellDefeat();
    bool m_exited = false;
};
