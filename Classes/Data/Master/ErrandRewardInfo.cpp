/*
 * Applies the period test shared with other tables to the reward's own two times.
 */
#include "ErrandRewardInfo.h"

#include "ParameterPeriodBase.h"

bool ErrandRewardInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}
