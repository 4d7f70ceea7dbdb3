/*
 * Turns present times into display text through formatServerTime, a date with its year or a
 * receive time without one.
 */
#include "Present.h"

#include "CommonFunctions.h"

std::string Present::getDateString(double seconds) { return formatServerTime(seconds, "%Y/%m/%d"); }

std::string Present::getReceiveTimeString() const { return formatServerTime(m_InsertTime, "%m/%d %H:%M"); }
