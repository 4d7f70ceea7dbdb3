#pragma once
// What the battle's frame loop and end check hand to whoever shows the battle: the battle layer, or a
// headless run that only keeps time. Each hook that starts something timed (a round, an action, the
// result) schedules its waits on the model's timeline. The defaults do nothing.

#include "AnimationFrames.h"
#include "BattleSkillView.h"

#include <string>

class BattleCard;

// What a normal attack's hit shows, decided at its reach moment.
struct BattleHit {
    BattleCard* target = nullptr;
    int damage = 0;
    bool critical = false;
    int jankenResult = 1;   // of the attacker's attribute on the target, for the number's size
    float rotation = 0.f;   // of the hit effect, degrees
    int voice = 0;          // 7 or 8 for a youkai's own attack, else 0
    int targetVoice = 0;    // 9 or 10 for a youkai hit, else 0
};

class BattleFlowHooks : public BattleSkillView {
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
    virtual void triggerLongTap() {}
    virtual void hideIndicator() {}
    virtual void writeResumeFile() {}
    virtual void createResult(bool won) { (void)won; }
    // A continue the server granted has placed the party again (the reserve buttons are as the model
    // says), or the server refused it (continueErrorKind and its message say how).
    virtual void continued() {}
    virtual void continueRefused() {}
    // The battle is over for good and its screen goes (the hub's battle result is set).
    virtual void exitBattle() {}
    // ---- Tutorial battles and the "auto" mark ----
    // A tutorial speech popup is due (its kick number), already checked to apply at this phase.
    virtual void kickTutorial(int step) { (void)step; }
    // A step of the tutorial script lets the frozen field go on and/or takes the open speech popup away.
    virtual void tutorialStep(bool resumeField, bool removePopup) {
        (void)resumeField;
        (void)removePopup;
    }
    // The "auto" mark of an attack on automatic: scene 0 for a youkai's, 1 an enemy's, 2 an extra-large
    // enemy's.
    virtual void autoMark(int scene) { (void)scene; }

    // How long a scene of an animation lasts, in frames: the waits tied to animations.
    virtual int sceneFrames(const std::string& animation, int scene) {
        return AnimationFrames::sceneFrames(animation, scene);
    }
    // The round start: the background's start scene, then the round animation's scene (with the round
    // number's digits, -1 for none) and the guide voice drawn for a boss stage (0 for none).
    virtual void roundBackground() {}
    virtual void updateRoundIndicator(int round) { (void)round; }
    virtual void roundAnimation(int scene, int units, int tens, int voice) {
        (void)scene;
        (void)units;
        (void)tens;
        (void)voice;
    }
    virtual void roundAnimationEnded() {}
    // A card came onto the field: an enemy at its stage position (its slot is 6 + its index), a youkai in
    // its slot (called in by a reserve button when reserve is set).
    virtual void enemyPlaced(BattleCard* enemy, float x, float y) {
        (void)enemy;
        (void)x;
        (void)y;
    }
    virtual void youkaiPlaced(BattleCard* youkai, bool reserve) {
        (void)youkai;
        (void)reserve;
    }
    // A youkai's action starts (waiting for a target unless automatic attack is on).
    virtual void youkaiActing(BattleCard* youkai, bool waitsForTarget) {
        (void)youkai;
        (void)waitsForTarget;
    }
    // A normal attack's animation starts on the attacker aimed at the target.
    virtual void attackStarted(BattleCard* attacker, BattleCard* target) {
        (void)attacker;
        (void)target;
    }
    // The attacker of an extra-large card rises over the field and sinks back.
    virtual void attackRaised(BattleCard* attacker, bool raised) {
        (void)attacker;
        (void)raised;
    }
    // The moment an attack reaches its target (CardBattleModel::Hit says what to show).
    virtual void attackReached(BattleCard* attacker, const BattleHit& hit) {
        (void)attacker;
        (void)hit;
    }
    virtual void attackEnded(BattleCard* attacker) { (void)attacker; }
    // The action is over: every youkai back in its wait pose.
    virtual void actionEnded() {}
    // A card's death starts (its drops with it); it leaves the field when removed.
    virtual void cardDying(BattleCard* card) { (void)card; }
    virtual void cardRemoved(BattleCard* card) { (void)card; }
    // The kill chain grew (its display restarts) or closed with its points banked.
    virtual void killChainGrew() {}
    virtual void killChainClosed() {}
    // A dropped soul reached the soul counter (dropTotals counts it).
    virtual void soulCounted() {}
    // A youkai's skill (battle_02) or soul use (battle_03) asked for by a touch or a carried-out long press.
    virtual void battle_02(BattleCard* youkai) { (void)youkai; }
    virtual void battle_03(BattleCard* youkai) { (void)youkai; }
};
