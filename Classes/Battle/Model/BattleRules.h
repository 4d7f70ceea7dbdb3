#pragma once
// Small rules shared by the battle's model classes.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace battle {

// A draw from the battle's random source, uniform in [0, 1).
double uniform();
// (a + (b - a) * u) / 100 with a fresh draw u.
double randomPercentage(double a, double b);
// value / maximum, or 0 when the maximum is 0 or less.
float ratio(double value, double maximum);
// x * percent / 100 in 64 bits, truncated, clamped to the int range.
int percentOf(std::int64_t x, std::int64_t percent);
// A float result clamped to 0 .. INT_MAX before conversion (NaN gives 0).
int clampedInt(double value);
// A running total kept in an int grown by an amount: summed in 64 bits and held at the int's ends, so
// server amounts near INT_MAX never wrap.
int addClamped(int total, std::int64_t amount);

// The size of a damage number by the attribute result: weak 0.8, even 1.0, strong 1.5.
inline float sizeFactor(int jankenResult) {
    return jankenResult == 0 ? 0.8f : jankenResult == 2 ? 1.5f : 1.0f;
}

// One element drawn at random (one draw), or a default value from an empty set (no draw).
template <class T>
T randomOf(const std::vector<T>& items) {
    if (items.empty()) return T{};
    const auto i = static_cast<std::size_t>(uniform() * static_cast<double>(items.size()));
    return items[std::min(i, items.size() - 1)];
}

}  // namespace battle
