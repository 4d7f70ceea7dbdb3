/*
 * Applies the shared period test to the event's start and finish times.
 */
#include "GemGachaEventInfo.h"

#include "ParameterPeriodBase.h"

bool GemGachaEventInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}
