#pragma once
// Small rules shared by the battle's model classes.

#include <cstdint>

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

}  // namespace battle
