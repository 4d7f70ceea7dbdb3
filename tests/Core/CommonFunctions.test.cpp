/*
 * Checks the free helper functions for calendar time, duration texts, level values, ordering,
 * splitting and name checks. Most tests walk a table of inputs and expected results, and stream
 * the input into the failure message so that a failing row can be told from the others. The
 * functions are called without any setup. The one piece of shared state is the TZ environment
 * variable, which the first test changes and puts back.
 */
#include "CommonFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// With the flag set to true the result is shifted by eight hours from UTC and the device zone
// plays no part. Epoch 0 therefore reads 08:00, and -28800 is exactly midnight of the same
// Thursday.
TEST(CommonFunctions, serverZoneCalendarTimeIsUtcPlusEightWhateverTheDeviceZone) {
    struct Case { double epoch; int year, month, day, hour, minute, second, weekday; };
    const Case cases[] = {
        {0, 1970, 1, 1, 8, 0, 0, 4},                 // a Thursday
        {1704038399, 2023, 12, 31, 23, 59, 59, 0},   // 15:59:59 UTC, a Sunday at UTC+8
        {1704038400, 2024, 1, 1, 0, 0, 0, 1},        // the date has changed at UTC+8 only
        {1704038400.9, 2024, 1, 1, 0, 0, 0, 1},      // fractions are truncated
        {-28800, 1970, 1, 1, 0, 0, 0, 4},
    };
    const char* oldTz = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned. After
    // this, oldTz serves just to tell whether the variable was set.
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "America/New_York", 1);
    // Makes the C library read the changed TZ; without it local time could still follow the old
    // zone.
    tzset();
    for (const auto& c : cases) {
        std::tm t = convertEpochToTm(c.epoch, true);
        EXPECT_EQ(t.tm_year + 1900, c.year) << c.epoch;
        EXPECT_EQ(t.tm_mon + 1, c.month) << c.epoch;
        EXPECT_EQ(t.tm_mday, c.day) << c.epoch;
        EXPECT_EQ(t.tm_hour, c.hour) << c.epoch;
        EXPECT_EQ(t.tm_min, c.minute) << c.epoch;
        EXPECT_EQ(t.tm_sec, c.second) << c.epoch;
        EXPECT_EQ(t.tm_wday, c.weekday) << c.epoch;
    }
    // With false the device zone counts: epoch 0 is 19:00 on 31 December 1969 at UTC-5.
    std::tm local = convertEpochToTm(0L, false);
    EXPECT_EQ(local.tm_year + 1900, 1969);  // New York is behind UTC
    EXPECT_EQ(local.tm_hour, 19);
    // A variable that was unset is removed again, since an empty TZ is not the same as none.
    if (oldTz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
}

// NaN and infinity fall back to the epoch, while huge finite values are clamped to the years 1 to
// 9999 in UTC. The upper limit plus eight hours lands in year 10000.
TEST(CommonFunctions, aServerTimeThatIsNotANumberOrOutOfRangeGivesAValidCalendarTime) {
    struct Case {
        double epoch;
        int year;
    } cases[] = {
        {std::nan(""), 1970},
        {std::numeric_limits<double>::infinity(), 1970},
        {1e300, 10000},    // the last second of 9999, seen in UTC+8
        {-1e300, 1},
    };
    for (const auto& c : cases) {
        std::tm t = convertEpochToTm(c.epoch, true);
        EXPECT_EQ(c.year, t.tm_year + 1900) << c.epoch;
        // A zeroed tm has day 0, so this shows the structure was really filled in.
        EXPECT_GE(t.tm_mday, 1) << c.epoch;
    }
}

// Each unit is rounded down: 3599 s is still 59 minutes and one second short of a day is 23 hours.
// Days stop at 9999, and an end before the start counts as 0 minutes.
TEST(CommonFunctions, durationStringsGoFromMinutesToHoursToDays) {
    struct Case { double seconds; const char* text; };
    const Case cases[] = {
        {0, "0分前"},           {59, "0分前"},        {59 * 60, "59分前"},     {60 * 60 - 1, "59分前"},
        {60 * 60, "1小時前"},   {23 * 3600 + 3599, "23小時前"}, {24 * 3600, "1天前"},
        {9998.0 * 86400, "9998天前"}, {9999.0 * 86400, "9999天前"}, {123456.0 * 86400, "9999天前"},
        {-600, "0分前"},
    };
    for (const auto& c : cases) EXPECT_EQ(getDurationString(1000000, 1000000 + c.seconds), c.text) << c.seconds;
}

// Rounding up carries into the hours: 359999 s becomes 6000 minutes, hence 100 hours and 0
// minutes. Hours are padded to two digits but may grow past them.
TEST(CommonFunctions, secondsBecomeHoursAndMinutesRoundedUpToTheMinute) {
    struct Case { int seconds; const char* text; };
    const Case cases[] = {{0, "00小時00分"}, {1, "00小時01分"}, {60, "00小時01分"}, {61, "00小時02分"},
                          {3600, "01小時00分"}, {3601, "01小時01分"}, {359999, "100小時00分"}};
    for (const auto& c : cases) EXPECT_EQ(convertSecondToHourString(c.seconds), c.text) << c.seconds;
}

// The value is min + floor((max - min) * (level - 1) / (maxLevel - 1)). For 100 to 200 at level 5
// of 10 that is 100 + floor(44.4) = 144. A max level of 1 gives min, where the formula would
// divide by zero.
TEST(CommonFunctions, levelValuesGrowLinearlyAndRoundDown) {
    struct Case { int min, max, maxLevel, level, expected; };
    const Case cases[] = {
        {100, 200, 10, 1, 100}, {100, 200, 10, 10, 200}, {100, 200, 10, 5, 144},
        {200, 100, 10, 5, 155},  // floor of -44.4 is -45
        {100, 200, 1, 7, 100},   {0, 99, 100, 100, 99},  {5, 5, 50, 30, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calcLevelValue(c.min, c.max, c.maxLevel, c.level), c.expected)
            << c.min << "->" << c.max << " max level " << c.maxLevel << " level " << c.level;
}

// The flag selects ascending order when true and descending when false. The result 0 means the
// second value comes first, so a caller can't treat the result as a plain boolean: a tie gives 2.
TEST(CommonFunctions, compareValueGivesTwoOnTiesAndOneWhenTheFirstComesFirst) {
    EXPECT_EQ(compareValue(3, 3, true), 2);
    EXPECT_EQ(compareValue(2, 3, true), 1);
    EXPECT_EQ(compareValue(2, 3, false), 0);
    EXPECT_EQ(compareValue(4, 3, false), 1);
    EXPECT_EQ(compareValue(4L, 3L, true), 0);
    EXPECT_EQ(compareValue(7L, 7L, false), 2);
    EXPECT_EQ(compareValue(1.5, 2.5, true), 1);
    EXPECT_EQ(compareValue(2.5, 2.5, true), 2);
    EXPECT_EQ(compareValue(std::string("abc"), std::string("abd"), true), 1);
    EXPECT_EQ(compareValue(std::string("abc"), std::string("abd"), false), 0);
    EXPECT_EQ(compareValue(std::string("x"), std::string("x"), false), 2);
    // Bytewise: a byte above 0x7f sorts after ASCII.
    EXPECT_EQ(compareValue(std::string("妖"), std::string("z"), true), 0);
}

// A separator closes the piece before it, and nothing is added for an empty rest. So "a,," gives
// "a" and one empty piece, and a lone separator gives one empty piece.
TEST(CommonFunctions, splitKeepsEmptyPiecesBetweenSeparatorsButNotATrailingOne) {
    struct Case { const char* text; std::vector<std::string> pieces; };
    const Case cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}}, {"a,", {"a"}}, {"", {}}, {",", {""}},
        {",a", {"", "a"}}, {"abc", {"abc"}}, {"a,,", {"a", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.text, ','), c.pieces) << '"' << c.text << '"';
}

// A slash, a backslash or two dots in a row anywhere refuse the name, even in "a..b", which names
// no parent folder. Single dots pass, and so does the empty name.
TEST(CommonFunctions, aNameFromDataIsRefusedAsAPathPieceWhenItCouldLeaveItsFolder) {
    struct Case { const char* name; bool safe; };
    const Case cases[] = {
        {"100101", true}, {"help99-2.html", true}, {"rare.1", true}, {"", true},
        {"../x", false}, {"a..b", false}, {"png/x", false}, {"a\\b", false}, {"/etc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafePathName(c.name), c.safe) << c.name;
}

}  // namespace
