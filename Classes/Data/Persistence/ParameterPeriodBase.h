#pragma once
// Base of the master rows that are available only at certain times, by period_setting_type:
// 1 dated (start_datetime <= now <= finish_datetime, both ends included), 2 weekly (the weekday's flag at
// UTC+8 is 1 and the time of day lies in one of the appearance_time windows), 3 always, anything else
// never. "now" is the server clock (GameManager::getCurrentTime).
//
// A subclass places these fields in its own field list with INHERITED(name), where its JSON and kept
// form have them.

#include "AppearanceTimeInfo.h"
#include "ParameterBase.h"

#define LV_PARAMETER_PERIOD_BASE_FIELDS(FIELD, INHERITED) \
    FIELD(appearance_fri, Int)                            \
    FIELD(appearance_mon, Int)                            \
    FIELD(appearance_sat, Int)                            \
    FIELD(appearance_sun, Int)                            \
    FIELD(appearance_thu, Int)                            \
    FIELD(appearance_tue, Int)                            \
    FIELD(appearance_wed, Int)                            \
    FIELD(appearance_time, RowArray<AppearanceTimeInfo>)  \
    FIELD(finish_datetime, Double)                        \
    FIELD(period_setting_type, Int)                       \
    FIELD(start_datetime, Double)

class ParameterPeriodBase : public ParameterBase {
    LV_PARAMETER_CLASS(ParameterPeriodBase, nullptr, LV_PARAMETER_PERIOD_BASE_FIELDS)

    enum class PeriodSettingTypes { Dated = 1, Weekly = 2, Always = 3 };

    bool isAvailable() const;
    // At the server clock, both ends included.
    static bool isPeriodAvailable(double start, double finish);
    // At the server clock in UTC+8; windows is an array of AppearanceTimeInfo (null or empty: never).
    static bool isWeeklyAvailable(int sun, int mon, int tue, int wed, int thu, int fri, int sat, CCArray* windows);
};
