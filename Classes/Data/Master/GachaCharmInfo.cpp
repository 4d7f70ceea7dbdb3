/*
 * Applies the shared period test to the charm's start and finish times.
 */
#include "GachaCharmInfo.h"

#include "ParameterPeriodBase.h"

bool GachaCharmInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}
