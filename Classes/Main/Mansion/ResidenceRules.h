#pragma once
// The mansion screens' decisions that hang on numbers alone: where a touch counts, which pose and line
// the cat takes, what an upgrade page shows and where a pick-up reply leads.

#include <string>
#include <vector>

#include "CCGeometry.h"
#include "MansionIds.h"
#include "OyashikiCatAnimeTypes.h"

class MansionInfos;
class PickupMaterials;
class PlayerInfo;
class ServerObject;

namespace residence {

// The cat's picture grown by 50 points on every side.
bool isCatTouched(const CCRect& catBox, const CCPoint& touch);
// The part of the gate picture that reacts, in the gate sprite's own space (size of the sprite's box):
// 270 points in from its left edge, its lower part.
bool isMonTouched(const CCSize& gateSize, const CCPoint& touchInGate);

// Two draws in [0, 1): a 5 % chance of the rare pose on the first, else one of the seven ordinary poses
// by the second.
OyashikiCatAnimeTypes catPoseOf(double first, double second);
OyashikiCatAnimeTypes drawCatPose();
// A draw in [0, 1) from lrand48.
double draw();

// The cat's lines, in order: three ordinary (the third shy), two too soon.
inline constexpr const char* kCatLines[] = {
    "主人，有何吩咐喵？", "呵呵，怎麼了主人？", "…不行，摸摸再多次也是不行的…好害羞…喵",
    "不可能那麼快就收集到的喵…", "還請您再稍等一下喵",
};
inline constexpr const char* kCatUnderstoodLine = "我知道了喵，如果還有事吩咐，請再跟我說喵";
// The line number (1 to 5) for the draw: too soon 4 or 5; otherwise 1 or 2, or 1 to 3 once the cat has
// been tapped more than four times this visit.
int catLineOf(int taps, bool tooSoon, double draw);
// The voice of a line of "bakenenavi": lines 1 to 3 their number, the too-soon lines 6 and 7.
int catVoiceOf(int line);

// One material of an upgrade page: its cost, the amount owned and what paying would leave.
struct MaterialCost {
    int attribute = 0;
    int cost = 0;
    int owned = 0;
    int left() const { return owned - cost; }
};
// What a building's page shows. The cost is the next level's row: a row holds what reaching its level
// costs.
struct UpgradePage {
    bool found = false;  // the building and the player's records exist
    bool maxLevel = false;
    int level = 0;
    int nextLevel = 0;
    std::string description;      // the current level's
    std::string nextDescription;  // the next level's
    std::vector<MaterialCost> materials;  // the attributes in order, those that cost nothing left out
    int gemCost = 0;
    int gems = 0;
    int gemsLeft() const { return gems - gemCost; }
    // Some material would go below zero.
    bool isShort() const;
};
UpgradePage upgradePageOf(const MansionInfos* mansions, const PlayerInfo* player, MansionIds building);

// Where the cat's pick-up reply leads.
enum class PickupRoute { Collected, StoreFull, TooSoon, Failed };
inline constexpr int kStatusStoreFull = 30701;
inline constexpr int kStatusTooSoon = 10002;
PickupRoute pickupRouteOf(const ServerObject* reply);
// The pick-up's drops added to the player's materials (the pick-up reply does not touch the records).
void addMaterialsToPlayer(PlayerInfo* player, const PickupMaterials* pickup);

}  // namespace residence
