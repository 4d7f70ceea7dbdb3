#pragma once
// What selling youkai gives, apart from any node: the five element materials one youkai yields, the
// totals of a choice against the player's stock and caps, and which elements a sale would overflow.
// Elements run wood, fire, earth, metal, water (material kinds 1..5).

#include <array>
#include <string>
#include <vector>

class MyCharacter;
class SaleAdjustmentInfos;

namespace sale {

inline constexpr int kElements = 5;
using Amounts = std::array<int, kElements>;

// yield[i] = ceil(sale_amount × correction[i] / 100) + ((level + 1) / 2 − 1), never below 0. A youkai
// whose attribute has no adjustment row (or that has no master row) yields nothing.
Amounts yields(const MyCharacter& youkai, const SaleAdjustmentInfos* adjustments);

// The player's materials and caps now, and what the chosen youkai would add.
struct Totals {
    Amounts current{}, caps{}, gains{};
};
Totals totals(const std::vector<const MyCharacter*>& chosen, const Amounts& current, const Amounts& caps,
              const SaleAdjustmentInfos* adjustments);
// The elements (0..4, in order) whose cap the sale would pass.
std::vector<int> overflowing(const Totals& t);
// The refusal's text for the names of those elements, joined by ",".
std::string overflowMessage(const std::vector<std::string>& names);

}  // namespace sale
