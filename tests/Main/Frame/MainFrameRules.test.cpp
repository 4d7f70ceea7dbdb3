// The main frame's rules as tables: screens' music and backgrounds, banners, the date-changed gate, the
// header's gauges, and the footer's buttons, summon mark and effect cycling.

#include "MainFrameRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace mainframe;

// The background depends on the previous screen as well as the number, while the music takes the
// number alone. Screen 701 shows it: reached from 101 it keeps wall_menu.webp, reached from 201 or
// from 0 it shows wall_formation.webp, and its music group is 2 each time.
TEST(MainFrameRules, screensPlayTheirGroupsMusicAndShowTheirBackground) {
    struct Case {
        int number, previous;
        std::optional<int> music;
        const char* background;
    };
    // A group does not simply follow the hundreds digit: 501 and 507 play group 7, but 502 between
    // them plays group 2.
    const Case cases[] = {
        {101, 0, 2, "wall_menu.webp"},           {103, 101, 2, "mission_wall_02.webp"},
        {107, 101, 2, "errand_wall02.webp"},     {108, 107, 2, "wall_menu.webp"},
        {121, 101, 2, "y_oyashiki_bg2.webp"},    {201, 101, 3, "wall_menu.webp"},
        {209, 201, 3, "wall_menu.webp"},         {303, 301, 6, "wall_gacha_start_01.webp"},
        {305, 301, 6, "wall_gacha_start_02.webp"}, {307, 301, 6, "wall_gacha_start_03.webp"},
        {501, 101, 7, "wall_menu.webp"},         {502, 101, 2, "wall_menu.webp"},
        {507, 501, 7, "wall_menu.webp"},         {701, 101, 2, "wall_menu.webp"},
        {701, 201, 2, "wall_formation.webp"},    {701, 0, 2, "wall_formation.webp"},
        {702, 101, 2, "wall_formation.webp"},    {704, 701, 2, "wall_menu.webp"},
        {706, 101, 2, "wall_formation.webp"},    {814, 801, 2, "wall_menu.webp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.music, musicGroupOfScreen(c.number)) << c.number;
        // The rule returns the whole path, so the folder is put in front of the table's bare file
        // name here.
        EXPECT_EQ(std::string("png/menu/") + c.background, backgroundOfScreen(c.number, c.previous))
            << c.number << " from " << c.previous;
    }
}

TEST(MainFrameRules, numbersWithoutAScreenHaveNoMusic) {
    // Besides numbers outside the ranges, the list holds gaps between real screens, such as 506
    // between 502 and 507, so a plain range check in the rule would fail here.
    for (int number : {0, 100, 110, 124, 204, 210, 312, 406, 503, 506, 508, 707, 808, 812, 815, 901})
        EXPECT_EQ(std::nullopt, musicGroupOfScreen(number)) << number;
}

TEST(MainFrameRules, aBannersFunctionOpensAPageOrAScreen) {
    struct Case {
        int function;
        bool url;
        int screen;
    };
    // Screen 0 means no navigation. Function 0 is the one that opens a page, while 6 and -1 lie
    // just past either end of the known functions and must do neither.
    const Case cases[] = {{0, true, 0},  {1, false, 301}, {2, false, 405}, {3, false, 803},
                          {4, false, 207}, {5, false, 106}, {6, false, 0},   {-1, false, 0}};
    for (const Case& c : cases) {
        const BannerAction a = bannerAction(c.function);
        EXPECT_EQ(c.url, a.opensUrl) << c.function;
        EXPECT_EQ(c.screen, a.screen) << c.function;
    }
}

TEST(MainFrameRules, theDateChangedNoticeNeedsEveryCondition) {
    // Every condition is met here, and tutorial step 16 is the lowest that passes. Each closed
    // case below spoils exactly one field, so a failure points at a single condition.
    const DateCheck open{.switching = false, .tutorialStep = 16, .dateChanged = true, .noticeShown = false,
                         .screenAllows = true};
    EXPECT_TRUE(mayShowDateChanged(open));
    DateCheck later = open;
    later.tutorialStep = 30;
    EXPECT_TRUE(mayShowDateChanged(later));
    struct Case {
        const char* what;
        DateCheck check;
    };
    // Works on a copy of the open check, so one case's change cannot leak into the next.
    auto with = [&](auto change) {
        DateCheck c = open;
        change(c);
        return c;
    };
    const Case closed[] = {
        {"during a switch", with([](DateCheck& c) { c.switching = true; })},
        {"during the tutorial", with([](DateCheck& c) { c.tutorialStep = 15; })},
        {"on the same day", with([](DateCheck& c) { c.dateChanged = false; })},
        {"twice at once", with([](DateCheck& c) { c.noticeShown = true; })},
        {"over a screen that refuses", with([](DateCheck& c) { c.screenAllows = false; })},
    };
    for (const Case& c : closed) EXPECT_FALSE(mayShowDateChanged(c.check)) << c.what;
}

TEST(MainFrameRules, gaugesStayBetweenEmptyAndFullAndNeverNaN) {
    struct Case {
        int part, whole;
        float stamina;
    };
    // 90 of 60 is held at 1.0. A whole of 0 or less gives 0.0 rather than a division, since 0/0 in
    // floating point is NaN and 5/0 is infinite.
    const Case cases[] = {{30, 60, 0.5f}, {60, 60, 1.0f}, {90, 60, 1.0f}, {0, 60, 0.0f},
                          {5, 0, 0.0f},   {0, 0, 0.0f},   {5, -3, 0.0f}};
    for (const Case& c : cases) {
        const float v = gaugeValue(c.part, c.whole);
        EXPECT_FALSE(std::isnan(v)) << c.part << "/" << c.whole;
        EXPECT_FLOAT_EQ(c.stamina, v) << c.part << "/" << c.whole;
    }
    // With nothing more to earn, the experience gauge is full, the opposite of gaugeValue, which
    // answers 0.0 for a whole of 0. The two must not be merged without keeping this case.
    EXPECT_FLOAT_EQ(1.0f, experienceGaugeValue(0, 0)) << "the top rank needs nothing more: full";
    EXPECT_FLOAT_EQ(1.0f, experienceGaugeValue(1234, 0));
    EXPECT_FLOAT_EQ(0.25f, experienceGaugeValue(25, 100));
    EXPECT_FLOAT_EQ(1.0f, experienceGaugeValue(150, 100));
}

TEST(MainFrameRules, theFooterNavigatesOnlyFromItsSixButtons) {
    // The array index is the button position. Positions 0 and 7 lie just outside the six buttons
    // and give 0, no screen.
    const int expected[] = {0, 101, 201, 102, 301, 401, 501, 0};
    for (int position = 0; position < 8; ++position)
        EXPECT_EQ(expected[position], footerButtonScreen(position)) << position;
    EXPECT_EQ(0, footerButtonScreen(-1));
}

TEST(MainFrameRules, theSummonMarkShowsForMaterialsOrGems) {
    struct Case {
        MaterialCounts materials;
        int gems;
        bool shown;
    };
    // The mark needs all five materials at the given 10, or at least 5 gems. A single material at
    // 9 fails with 4 gems and passes with 5, and a surplus of 50 or 99 elsewhere does not make up
    // for it.
    const Case cases[] = {
        {{10, 10, 10, 10, 10}, 0, true},  {{50, 12, 10, 99, 10}, 0, true}, {{10, 10, 9, 10, 10}, 4, false},
        {{10, 10, 9, 10, 10}, 5, true},   {{0, 0, 0, 0, 0}, 4, false},     {{10, 10, 10, 10, 9}, 6, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, showsSummonMark(c.materials, 10, c.gems)) << c.gems;
}

TEST(MainFrameRules, effectsCycleAndAnIndexPastAShorterListRestarts) {
    struct Case {
        std::size_t index, count, next;
    };
    // The next index is index + 1 while that is below the count, otherwise 0. A plain remainder
    // would not do: index 4 in a list of 2 would give 5 % 2 = 1 where 0 is expected, and an empty
    // list would divide by zero.
    const Case cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {0, 1, 0}, {4, 2, 0}, {2, 2, 0}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.next, nextEffectIndex(c.index, c.count)) << c.index << " of " << c.count;
}

}  // namespace
