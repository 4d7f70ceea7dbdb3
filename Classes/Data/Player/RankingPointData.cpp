/*
 * Turns a ranking standing into display text, with a dash for zero.
 */
#include "RankingPointData.h"

#include "CCValue.h"

std::string RankingPointData::getRankText() const {
    return m_rank == 0 ? "-" : CCString::createWithFormat("%d", m_rank)->getString();
}

std::string RankingPointData::getAccumulatedTotalPointText() const {
    // Tests the unrounded value, so 0.4 shows as "0", not "-".
    return m_accumulated_total_point == 0
               ? "-"
               : CCString::createWithFormat("%.0f", m_accumulated_total_point)->getString();
}
