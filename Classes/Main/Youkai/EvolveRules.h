#pragma once
// What evolving costs and when a youkai may evolve, plainly or highly, kept apart from the popups.
// Card numbers name youkai in the hub's box.

#include <array>
#include <string>
#include <vector>

namespace evolve {

constexpr int kElements = 5;
using Costs = std::array<int, kElements>;

// The five element costs (wood, fire, earth, metal, water) of evolving the youkai: the rarity's amount
// times the youkai's party cost times the attribute's percentage, divided by 100 last. False (costs
// untouched) when it cannot evolve: no target row, no amount of at least 1, or no adjustment row.
bool caliculate(const std::string& cardNo, Costs& costs);

// Plain evolution: the youkai has a target, stands at its final level, is not on an errand, and the
// player holds every cost.
bool checkLevelupOk0(const std::string& cardNo);

// High evolution: the youkai has a high form, stands at its final level, is not on an errand, and every
// material slot of its row is held (items by kind and id; youkai by master id, not counting the base,
// favourites, leaders or youkai on errands).
bool checkLevelupOk1(const std::string& cardNo);
// The youkai a high evolution consumes, slot by slot: those outside every party first, then the lowest
// level, then the newest card; none twice and never the base.
std::vector<std::string> getSelectConsumedCharacterIds(const std::string& cardNo);

// Whether the evolved form's higher cost would take a party that holds the youkai over the player's
// cost limit.
bool checkPartyCost(const std::string& cardNo, bool high);
// Some consumed youkai is above level 1.
bool checkConsumedCharacterLevel(const std::vector<std::string>& consumed);

}  // namespace evolve
