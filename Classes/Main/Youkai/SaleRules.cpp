/*
 * Works out what a sale brings and whether it fits, changing nothing itself. totals calls yields
 * for the chosen youkai and sums the results, overflowing compares stock plus gains with the caps,
 * and overflowMessage words the refusal. Index i means the same element throughout, so
 * corrections, stock and caps must share one order.
 */
#include "SaleRules.h"

#include <algorithm>
#include <cmath>

#include "CharacterInfo.h"
#include "MyCharacter.h"
#include "SaleAdjustmentInfos.h"

namespace sale {

Amounts yields(const MyCharacter& youkai, const SaleAdjustmentInfos* adjustments) {
    Amounts out{};
    const CharacterInfo* row = youkai.getCharacterInfo();
    int corrections[kElements] = {};
    if (!row || !adjustments || !adjustments->getCorrectionValues(row->getattribute(), corrections)) return out;
    // Integer division: levels 1 and 2 give 0, levels 3 and 4 give 1. Level 0 would give −1, hence
    // the clamp at 0 below.
    const int levelBonus = (youkai.getLevel() + 1) / 2 - 1;
    for (int i = 0; i < kElements; ++i) {
        const int product = row->getsale_amount() * corrections[i];
        const int value = static_cast<int>(std::ceil(product / 100.0)) + levelBonus;
        out[static_cast<std::size_t>(i)] = std::max(0, value);
    }
    return out;
}

Totals totals(const std::vector<const MyCharacter*>& chosen, const Amounts& current, const Amounts& caps,
              const SaleAdjustmentInfos* adjustments) {
    Totals t{current, caps, {}};
    for (const MyCharacter* youkai : chosen) {
        if (!youkai) continue;
        const Amounts y = yields(*youkai, adjustments);
        for (std::size_t i = 0; i < y.size(); ++i) t.gains[i] += y[i];
    }
    return t;
}

std::vector<int> overflowing(const Totals& t) {
    std::vector<int> out;
    for (int i = 0; i < kElements; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Reaching the cap exactly still fits: 95 + 5 against 100 is not listed, 95 + 6 is.
        if (t.caps[k] < t.current[k] + t.gains[k]) out.push_back(i);
    }
    return out;
}

std::string overflowMessage(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
    return "已達持有數" + joined + "的上限。請進行召喚或建物的合魂消耗素材。\n這樣無法淨化。";
}

}  // namespace sale
