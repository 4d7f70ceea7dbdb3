/*
 * Leaves the period test to ParameterPeriodBase, handing it the seal's own two dates.
 */
#include "SpecialQuestSealsInfo.h"

#include "ParameterPeriodBase.h"

bool SpecialQuestSealsInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}
