/*
 * Answers questions about screens, dates, gauges and materials from the arguments and constant
 * tables alone, keeping no state between calls. Input outside a table gets a neutral answer such
 * as no group, the menu wall or 0. The main scene also uses the music lookup to test whether a
 * screen number exists, so a new screen needs a row in that table before it can be opened.
 */
#include "MainFrameRules.h"

#include <algorithm>

namespace mainframe {

namespace {

struct MusicRange {
    int first, last, group;
};
// Numbers without a screen (204, 503 to 506, 808, 812) are left out of the ranges.
constexpr MusicRange kMusic[] = {
    {101, 109, 2}, {120, 123, 2}, {201, 203, 3}, {205, 209, 3}, {301, 311, 6}, {401, 405, 2},
    {501, 501, 7}, {502, 502, 2}, {507, 507, 7}, {701, 706, 2}, {801, 807, 2}, {809, 811, 2},
    {813, 814, 2},
};

}  // namespace

std::optional<int> musicGroupOfScreen(int number) {
    // Both ends of a range count: 203 gives group 3, while 204 falls between two rows and gives
    // nothing.
    for (const MusicRange& r : kMusic)
        if (number >= r.first && number <= r.last) return r.group;
    return std::nullopt;
}

// previous matters for 701 alone: opened from 101 it keeps the menu wall, from elsewhere it gets
// the formation wall.
std::string backgroundOfScreen(int number, int previous) {
    const char* file = "wall_menu.webp";
    if (number >= 120 && number <= 123)
        file = "y_oyashiki_bg2.webp";
    else if (number == 103 || number == 104)
        file = "mission_wall_02.webp";
    else if (number == 303)
        file = "wall_gacha_start_01.webp";
    else if (number == 305)
        file = "wall_gacha_start_02.webp";
    else if (number == 307)
        file = "wall_gacha_start_03.webp";
    else if (number == 106 || number == 107 || number == 109)
        file = "errand_wall02.webp";
    else if ((number == 701 && previous != kHomeScreen) || number == 702 || number == 703 || number == 705 ||
             number == 706)
        file = "wall_formation.webp";
    return std::string("png/menu/") + file;
}

BannerAction bannerAction(int functionId) {
    switch (functionId) {
        case 0: return {.opensUrl = true};
        case 1: return {.screen = 301};
        case 2: return {.screen = 405};
        case 3: return {.screen = 803};
        case 4: return {.screen = 207};
        case 5: return {.screen = 106};
        default: return {};
    }
}

bool mayShowDateChanged(const DateCheck& c) {
    return !c.switching && c.tutorialStep >= kTutorialFinishedStep && c.dateChanged && !c.noticeShown &&
           c.screenAllows;
}

float gaugeValue(int part, int whole) {
    // Tested before dividing; afterwards 150 of 100 is clamped to 1 and -5 of 100 to 0.
    if (whole <= 0) return 0.0f;
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

float experienceGaugeValue(int experience, int needed) {
    return needed <= 0 ? 1.0f : gaugeValue(experience, needed);
}

int footerButtonScreen(int position) {
    constexpr int kScreens[] = {101, 201, 102, 301, 401, 501};
    if (position < 1 || position > static_cast<int>(std::size(kScreens))) return 0;
    return kScreens[position - 1];
}

bool showsSummonMark(const MaterialCounts& materials, int minimum, int gems) {
    for (int count : materials)
        if (count < minimum) return gems >= kSummonMarkGems;
    return true;
}

std::size_t nextEffectIndex(std::size_t index, std::size_t count) {
    // Index 2 of 3 wraps to 0. An empty list also gives 0, so the caller must check for entries
    // before using the index.
    const std::size_t next = index + 1;
    return next >= count ? 0 : next;
}

}  // namespace mainframe
