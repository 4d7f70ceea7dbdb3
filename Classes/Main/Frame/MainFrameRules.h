#pragma once
// The main frame's rules that need no scene: which music and background a screen number has, what a
// banner opens, whether the date-changed notice may interrupt, the header's gauges, and the footer's
// buttons, summon mark and event-effect cycling. The scene, header and footer apply them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace mainframe {

inline constexpr int kHomeScreen = 101;

// The background-music group of a screen number; none for a number without a screen.
std::optional<int> musicGroupOfScreen(int number);
// The background picture of a screen, under "png/menu/": decided by the number and, for the ranking top,
// by the screen it was opened from.
std::string backgroundOfScreen(int number, int previous);

// What a banner's function id opens: a browser page, a screen, or nothing.
struct BannerAction {
    bool opensUrl = false;
    int screen = 0;  // 0: no screen
};
BannerAction bannerAction(int functionId);

// The date-changed notice interrupts only a settled, finished-tutorial screen that allows it, once.
struct DateCheck {
    bool switching = false;
    int tutorialStep = 0;
    bool dateChanged = false;
    bool noticeShown = false;
    bool screenAllows = false;
};
inline constexpr int kTutorialFinishedStep = 16;
bool mayShowDateChanged(const DateCheck& check);

// Part of a whole as a gauge's horizontal scale: 0 without a whole, at most 1, never NaN.
float gaugeValue(int part, int whole);
// The experience gauge: full at the top rank, where no more experience is needed.
float experienceGaugeValue(int experience, int needed);

// The screen of the footer's push button at a position of its list (1 to 6); 0 for any other position.
int footerButtonScreen(int position);

// Wood, fire, earth, metal, water.
using MaterialCounts = std::array<int, 5>;
// The summon mark shows when every material reaches the minimum, or else when the gems pay a summon.
inline constexpr int kSummonMarkGems = 5;
bool showsSummonMark(const MaterialCounts& materials, int minimum, int gems);

// The effect scene after the one at index in a list of count scenes; an index at or past the end (the
// list changed under it) restarts at 0.
std::size_t nextEffectIndex(std::size_t index, std::size_t count);

}  // namespace mainframe
