/*
 * Scales a cost by the row's percentage, rounding before the int cast, which alone would cut 7.5
 * to 7.
 */
#include "SpecialPeriodInfo.h"

#include <cmath>

int SpecialPeriodInfo::applyPercentage(int cost) const {
    const float factor = static_cast<float>(m_percentage) * 0.0001f;
    return static_cast<int>(std::round(static_cast<float>(cost) * factor));
}
