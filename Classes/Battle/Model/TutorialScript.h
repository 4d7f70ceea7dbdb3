#pragma once
// The two scripted tutorial battles as one transition table: in a given battle (1 or 2) and phase, an
// event of the fight (or the player closing the speech popup) moves the phase on and may ask for a
// speech popup ("kick") after a delay, a resumed field or the open popup removed. Phases only move
// forward; an event that the table does not list at that phase changes nothing.

#include <optional>
#include <string>

class CardBattleModel;

class TutorialScript {
public:
    enum class Event {
        Created,               // the battle was created (tutorial battle 2)
        RoundSetUp,            // the round's cards are placed (tutorial battle 1)
        EnemySelected,         // the player chose an enemy as target (card id)
        YoukaiActs,            // a youkai starts an action
        EnemyAttacks,          // an enemy attacks
        YoukaiDown,            // a youkai's life reached 0 (card id)
        PossessionOpened,      // the player opened a possession
        PossessionEntryEnded,  // a possession entry finished
        SoulFull,              // a youkai's soul gauge filled while no action runs (card id)
        SkillFull,             // a youkai's skill gauge filled while no action runs (card id)
        SkillChosen,           // the player chose the skill
        SkillDialogOpened,     // the skill dialog opened
        SkillFired,            // a skill fired
        NoEnemyAlive,          // the last enemy fell
        PopupClosed,           // the player closed the speech popup
    };

    // What a transition asks of the battle layer.
    struct Step {
        int phase = 0;          // the phase after the event
        int kick = 0;           // the speech popup to show, 0 none
        float delay = 0.f;      // seconds before the kick
        bool resumeField = false;
        bool removePopup = false;
        bool operator==(const Step&) const = default;
    };

    // A speech popup: its text key, whether it freezes the field first, and its first show flag.
    struct Kick {
        int number;
        const char* key;
        bool freeze;
        bool flagA;
    };
    // Null for a number that is not a kick.
    static const Kick* kick(int number);
    // Whether a kick still applies when its delay ends (kick 207 only while the phase is 17).
    static bool kickApplies(int number, int phase);

    // The transition, if the table has one; the card id matters for the events that name a card.
    static std::optional<Step> next(int battle, int phase, Event event, const std::string& cardId = {});
    // The same on the model: its phase moves on; nothing outside a tutorial battle.
    static std::optional<Step> advance(CardBattleModel& model, Event event, const std::string& cardId = {});

    // Holds of the script besides the model's own (field and gauges held): at phase 1 of battle 1 a
    // tapped enemy does not become the target; at phase 12 of battle 2 only this youkai may take a soul.
    static bool targetLocked(int battle, int phase) { return battle == 1 && phase == 1; }
    static bool possessionTargetAllowed(int battle, int phase, const std::string& cardId);
    // Throughout battle 1 the enemies aim at the helper while it stands in player slot 4.
    static constexpr int kBattle1EnemyTargetSlot = 4;
    static constexpr const char* kHelperId = "100530";
    static constexpr const char* kFirstTargetId = "900010";
};
