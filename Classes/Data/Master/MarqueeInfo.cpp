#include "MarqueeInfo.h"

#include "ParameterPeriodBase.h"

bool MarqueeInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}
