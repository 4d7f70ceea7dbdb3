/*
 * Does the battle's small arithmetic: random draws, ratios, percentages and totals that stay
 * within an int.
 */
#include "BattleRules.h"

#include "BattleRandom.h"

#include <climits>

namespace battle {

double uniform() {
    return static_cast<double>(BattleRandom::next()) / 2147483648.0;
}

double randomPercentage(double a, double b) {
    return (a + (b - a) * uniform()) / 100.0;
}

float ratio(double value, double maximum) {
    return maximum > 0 ? static_cast<float>(value / maximum) : 0.f;
}

int percentOf(std::int64_t x, std::int64_t percent) {
    // Division truncates toward zero: 50 percent of 7 is 3, and of -7 is -3.
    const std::int64_t v = x * percent / 100;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

int addClamped(int total, std::int64_t amount) {
    const std::int64_t v = static_cast<std::int64_t>(total) + amount;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

int clampedInt(double value) {
    // Negated on purpose: NaN fails every comparison, so it ends here too.
    if (!(value > 0)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace battle
