#pragma once
// The desktop runner's command line.

#include <optional>
#include <string>

#include "DesktopStore.h"

struct RunnerOptions {
    // Exit after this many frames; without it the runner runs until the window closes or it is stopped.
    std::optional<unsigned int> frames;
    // No window (and so no input).
    bool headless = false;
    // The writable path; empty keeps the default.
    std::string dataDir;
    // The app's own assets (the resource root); empty is the current folder.
    std::string assetsDir;
    // Print the usage and exit.
    bool help = false;
    // Write the last frame drawn as a PNG (alpha forced to 255) to this file at exit; empty: none.
    std::string screenshot;
    // Frame (window or headless target) size in pixels; 0 keeps the runner's default.
    int frameWidth = 0, frameHeight = 0;
    // The event script (EventScript.h) to play; empty: none.
    std::string eventsFile;
    // The settings file the game's start-up reads; empty: "settings.conf" in the assets when it exists.
    std::string settingsFile;
    // The run trace (GameTrace lines) is written to this file, each line as it comes; empty: none.
    std::string traceFile;
    // Every frame advances the game by exactly 1/30 s whatever the wall clock did, so that frame N
    // shows the same on a busy machine (the frames are still paced by the wall clock).
    bool fixedStep = false;
    // The game's random source starts from this seed, so one script plays one battle; none: the clock.
    std::optional<long> seed;
    // How the host's store answers purchases: none (never ready), or a stand-in that buys, cancels, or
    // buys but fails every consume.
    DesktopPurchase purchase = DesktopPurchase::None;
};

// Options, or the message for a command line that cannot be run (the caller prints it with the usage
// and exits with status 2). A repeated option takes its last value.
struct RunnerArguments {
    std::optional<RunnerOptions> options;
    std::string error;
};

RunnerArguments parseRunnerArguments(int argc, const char* const* argv);
std::string runnerUsage(const std::string& program);

// Exit status for a command line that cannot be run.
inline constexpr int kRunnerUsageError = 2;
