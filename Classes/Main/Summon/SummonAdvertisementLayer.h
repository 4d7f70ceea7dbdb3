#pragma once
// The one-time advertisement of a gem summon event. So far only its entry and the questions the story
// player asks it: with no advertisement to show it does nothing, which is what the home screen and the
// story player rely on when none is running.

#include <string>

class CCScene;

class SummonAdvertisementLayer {
public:
    static void Open();
    // An advertisement's script is to be played now.
    static bool isAdvertiseGo();
    // The advertisement's script ("" without one).
    static std::string getScriptPath();
    // The scene that shows the advertisement after its script; null without one.
    static CCScene* scene();
    // The advertisement has ended.
    static void Close();
};
