/*
 * Tells whether a gift-code campaign is running by handing its two dates to the shared period
 * check.
 */
#include "SerialCodeInfo.h"

#include "ParameterPeriodBase.h"

bool SerialCodeInfo::isAvailableSerialCode() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}
