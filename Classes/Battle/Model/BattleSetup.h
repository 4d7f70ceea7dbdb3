#pragma once
// What a new battle reads before its first frame: which scripted tutorial it is, the two numbered app
// settings, the residence's start bonuses, the four reserve buttons, the leader skills and the player's
// fast and automatic-attack settings. Read from the hub in one place, so the battle layer and a headless
// run start from the same values.

#include <array>
#include <string>
#include <vector>

class CCDictionary;
class GameManager;

struct BattleSetup {
    // The saved tutorial steps at which the two scripted battles are fought.
    static constexpr int kTutorial1Step = 6;
    static constexpr int kTutorial2Step = 9;
    // The party positions of the reserves (buttons 0-3) and of the helper.
    static constexpr int kFirstReservePosition = 5;
    static constexpr int kReserveButtons = 4;
    static constexpr int kHelperPosition = 9;
    // The only leader skill of a tutorial battle.
    static constexpr int kTutorialLeaderSkill = 5;

    struct Reserve {
        std::string cardNo;       // the owned youkai's number; empty when the party is shorter
        std::string characterId;  // its youkai's id, empty when unknown or for "0"
        bool available = false;
    };

    int tutorialBattle = 0;  // 1 or 2 for the scripted battles, else 0
    int criticalCalcType = 0;
    int defenseCalcType = 0;
    bool ranking = false;
    bool fast = false;
    bool autoAttack = false;
    std::array<Reserve, kReserveButtons> reserves{};
    std::vector<int> leaderSkillIds;

    // From the hub's battle party, set-up, settings and tables; the app settings dictionary may be null
    // (both types stay 0). Anything missing leaves the defaults above.
    static BattleSetup read(GameManager& hub, CCDictionary* appSettings);

    // The residence's start bonuses (hot spring: skill gauge, gate: soul gauge), one copy for the process:
    // rewritten from the tables at each battle creation; a missing profile, table or row keeps the last.
    struct MansionRates {
        float skillRate = 0.f;
        float soulRate = 0.f;
    };
    static MansionRates& mansionRates();
    static void readMansionRates(GameManager& hub);

    // The owned-youkai numbers behind the four reserve buttons, one copy for the process.
    static std::array<std::string, kReserveButtons>& reserveCardNos();
};
