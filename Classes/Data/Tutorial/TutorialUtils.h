#pragma once
// The first minutes of play, before the player has any server data: the tutorial's master tables from
// its packaged files, a local tutorial player, and the set-up and result of the two scripted tutorial
// battles, all put straight into the hub. No server call is made.

class BattleResult;

class TutorialUtils {
public:
    // The tutorial's youkai, skill, leader-skill and rarity tables from their "tutorial_" files, the
    // sound, bond, bond-quest, species, configuration and both experience tables from the full master
    // files, the tutorial texts, and an empty skill-extension table. A file that cannot be read leaves
    // its slot empty.
    static void createMasterData();
    // The tutorial player: rank 1, one youkai (card "1") in the box and the picture book, its bond, and
    // no quest progress.
    static void createUserData();
    // Each sets up one scripted battle in the hub (its kind, the party of the youkai owned by then, a
    // win, no helper) and returns, autoreleased, the result the result screen then shows.
    static BattleResult* createBattle1Data();
    static BattleResult* createBattle2Data();

    TutorialUtils() = delete;
};
