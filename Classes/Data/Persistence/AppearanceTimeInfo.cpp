/*
 * Cuts "hh:mm:ss" text into numbers and compares times of day part by part.
 */
#include "AppearanceTimeInfo.h"

#include <tuple>

int AppearanceTimeInfo::getTime(const std::string& text, TimeTypes type) {
    // Two digits and a separator make a step of 3: Minute reads characters 3 and 4, so "09:30:00"
    // gives 30.
    const std::size_t at = static_cast<std::size_t>(type) * 3;
    if (text.size() < at + 2) return 0;
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool AppearanceTimeInfo::isTimeAvailable(int hour, int minute, int second) const {
    auto now = std::make_tuple(hour, minute, second);
    auto start = std::make_tuple(getStartTimeHour(), getStartTimeMinute(), getStartTimeSecond());
    auto finish = std::make_tuple(getFinishTimeHour(), getFinishTimeMinute(), getFinishTimeSecond());
    // Tuples compare the hour first, then minute and second, so 09:59:59 comes before 10:00:00.
    return start <= now && now <= finish;
}
