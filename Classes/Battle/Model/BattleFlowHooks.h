#pragma once
// What the battle's frame loop and end check hand to whoever shows the battle: the battle layer, or a
// headless run that only keeps time. Each hook that starts something timed (a round, an action, the
// result) schedules its waits on the model's timeline. The defaults do nothing.

class BattleCard;

class BattleFlowHooks {
public:
    virtual ~BattleFlowHooks() = default;
    virtual void openPauseMenu() {}
    // A soul target was being chosen when a first strike's wait ran: the choice is called off.
    virtual void cancelSoulSelection() {}
    // An enemy carries out its turn (its first-strike actions when firstStrike is set); true when the turn
    // is over, so the enemy leaves the queue.
    virtual bool doEnemyAttack(BattleCard* enemy, bool firstStrike) {
        (void)enemy;
        (void)firstStrike;
        return true;
    }
    // A youkai at the queue's head starts its action; the action takes it off the queue when it ends.
    virtual void youkaiAction(BattleCard* youkai) { (void)youkai; }
    virtual void triggerLongTap() {}
    // The next round's start chain (it sets RoundProceeding at once).
    virtual void kickRoundStart() {}
    virtual void hideIndicator() {}
    virtual void writeResumeFile() {}
    virtual void createResult(bool won) { (void)won; }
    // A scripted tutorial's stage was cleared: its next step (108 or 210).
    virtual void kickTutorial(int step) { (void)step; }
};
