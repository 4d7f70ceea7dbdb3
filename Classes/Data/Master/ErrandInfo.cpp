#include "ErrandInfo.h"

#include "CommonFunctions.h"

std::string ErrandInfo::getErrandSecondString() const { return convertSecondToHourString(m_errand_second); }
