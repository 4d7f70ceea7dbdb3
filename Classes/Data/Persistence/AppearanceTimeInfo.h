#pragma once
// One time-of-day window of a weekly schedule: start_time and finish_time as "hh:mm:ss" text (two digits
// each, one separator character between them).

#include "ParameterBase.h"

#define LV_APPEARANCE_TIME_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(start_time, String)                            \
    FIELD(finish_time, String)

class AppearanceTimeInfo : public ParameterBase {
    LV_PARAMETER_CLASS(AppearanceTimeInfo, nullptr, LV_APPEARANCE_TIME_INFO_FIELDS)

    enum class TimeTypes { Hour = 0, Minute = 1, Second = 2 };

    // The two characters at position 0, 3 or 6 as a decimal number; 0 when the text is too short or
    // they are not digits.
    static int getTime(const std::string& text, TimeTypes type);
    int getStartTimeHour() const { return getTime(m_start_time, TimeTypes::Hour); }
    int getStartTimeMinute() const { return getTime(m_start_time, TimeTypes::Minute); }
    int getStartTimeSecond() const { return getTime(m_start_time, TimeTypes::Second); }
    int getFinishTimeHour() const { return getTime(m_finish_time, TimeTypes::Hour); }
    int getFinishTimeMinute() const { return getTime(m_finish_time, TimeTypes::Minute); }
    int getFinishTimeSecond() const { return getTime(m_finish_time, TimeTypes::Second); }

    // start <= the time <= finish, both ends included.
    bool isTimeAvailable(int hour, int minute, int second) const;
};
