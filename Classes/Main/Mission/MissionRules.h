#pragma once
// The mission screens' rules, apart from any node: which missions a group shows and in what order,
// whether a reward would pass one of the player's limits (and by how much), where an open mission
// leads, and the texts of a row.

#include <optional>
#include <string>
#include <vector>

#include "MissionTypes.h"

class CCDictionary;
class MissionInfo;
class MissionInfos;
class MissionStatusAll;

namespace mission {

// Reward kinds (obj_type).
inline constexpr int kRewardGem = 0, kRewardMoney = 1, kRewardMaterial = 2, kRewardYoukai = 3, kRewardItem = 5;
// The condition of the store-review mission.
inline constexpr int kConditionReview = 20;
// Its reward amount is shown as this, whatever the row says.
inline constexpr const char* kFixedAmountMission = "4003";
inline constexpr int kFixedAmount = 5;

// What the player holds against each limit a reward can pass. Material stocks and caps are indexed by
// material kind (1..5, 11..16); the item's values are known only when the player holds the item and
// the item table names its maximum.
struct Holdings {
    static constexpr int kMaterialKinds = 17;
    int totalGem = 0, gemCap = 0;
    int money = 0, maxMoney = 0;
    int materials[kMaterialKinds] = {};
    int materialCaps[kMaterialKinds] = {};
    int youkai = 0, boxSize = 0;
    std::optional<int> itemCount, itemMax;
};

// The holdings in the hub for a reward of that item id (the item values stay unknown for another id).
Holdings currentHoldings(const std::string& itemId);

// A reward of the five materials 1..5 (obj_id "0") or the five high materials 11..15 ("10").
bool isAllMaterials(int objType, const std::string& objId);
// The five material kinds of such a reward; empty for any other.
std::vector<int> allMaterialKinds(const std::string& objId);

// How far the reward would pass the player's limit: empty when it fits (or the kind has no limit); one
// value for a single reward, five (0 where a material fits) for the all-materials rewards.
std::vector<int> overLimit(const Holdings& held, int objType, const std::string& objId, int objNum);

// What tapping an open mission does, by its condition.
struct GoTo {
    enum class Kind { Nothing, Screen, Review, SocialPage };
    Kind kind = Kind::Nothing;
    int screen = 0;  // Screen: the number; SocialPage: the screen shown after the page
    bool operator==(const GoTo&) const = default;
};
GoTo goToFor(int conditionType);

// The group's status dictionary (mission id -> MissionStatus); null when the reply lacks the group.
CCDictionary* groupStatuses(MissionStatusAll* status, MissionTypes group);
// The missions a group shows: its master rows whose reward is not taken and that are available, the
// review mission left out when hideReview, cleared ones first, master order kept among equals. Empty
// when the table or the reply lacks the group.
std::vector<MissionInfo*> currentMissions(MissionInfos* missions, MissionStatusAll* status, MissionTypes group,
                                          bool hideReview);
// Whether the review mission is left out now: a server older than the app, or gift codes hidden.
bool reviewHidden();

// The amount a row and the reward popup show.
int shownAmount(const MissionInfo& mission);
// "name amount unit": the unit "個", "隻" for youkai.
std::string rewardText(const std::string& name, int objType, int amount);
// "done/needed" of the row's counter.
std::string progressText(int executionNum, int conditionNum);

}  // namespace mission
