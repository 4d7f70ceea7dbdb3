/*
 * Decides whether a master row is open at this moment, by sending the row's own fields to one of
 * two static checks chosen by its period type. Each check reads the server clock itself.
 */
#include "ParameterPeriodBase.h"

#include "CommonFunctions.h"
#include "GameManager.h"

bool ParameterPeriodBase::isAvailable() const {
    switch (m_period_setting_type) {
        case static_cast<int>(PeriodSettingTypes::Dated):
            return isPeriodAvailable(m_start_datetime, m_finish_datetime);
        case static_cast<int>(PeriodSettingTypes::Weekly):
            return isWeeklyAvailable(m_appearance_sun, m_appearance_mon, m_appearance_tue, m_appearance_wed,
                                     m_appearance_thu, m_appearance_fri, m_appearance_sat, m_appearance_time);
        case static_cast<int>(PeriodSettingTypes::Always):
            return true;
        default:
            return false;
    }
}

bool ParameterPeriodBase::isPeriodAvailable(double start, double finish) {
    const double now = GameManager::sharedGameManager()->getCurrentTime();
    return start <= now && now <= finish;
}

bool ParameterPeriodBase::isWeeklyAvailable(int sun, int mon, int tue, int wed, int thu, int fri, int sat,
                                            CCArray* windows) {
    const std::tm now = convertEpochToTm(GameManager::sharedGameManager()->getCurrentTime(), true);
    // Sunday comes first because tm_wday counts from Sunday as 0: on a Wednesday tm_wday is 3 and
    // flags[3] is wed.
    const int flags[7] = {sun, mon, tue, wed, thu, fri, sat};
    // The range tests must stay ahead of the lookup, since they guard the array index.
    if (now.tm_wday < 0 || now.tm_wday > 6 || flags[now.tm_wday] != 1) return false;
    if (!windows) return false;
    for (CCObject* o : *windows) {
        // An element of another class casts to null and is skipped.
        auto* window = dynamic_cast<AppearanceTimeInfo*>(o);
        if (window && window->isTimeAvailable(now.tm_hour, now.tm_min, now.tm_sec)) return true;
    }
    return false;
}
