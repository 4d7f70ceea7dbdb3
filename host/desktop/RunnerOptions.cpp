#include "RunnerOptions.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace {

bool parseFrames(const std::string& text, unsigned int* frames) {
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > UINT_MAX) return false;
    *frames = static_cast<unsigned int>(value);
    return true;
}

bool parseFrameSize(const std::string& text, int* width, int* height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const std::string& part, int* out) {
        const char* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, *out);
        return !part.empty() && ec == std::errc() && ptr == end && *out >= 1 && *out <= 8192;
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

}  // namespace

RunnerArguments parseRunnerArguments(int argc, const char* const* argv) {
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        auto value = [&](std::string* out) -> std::string {
            if (i + 1 >= argc || !argv[i + 1]) return arg + " needs a value";
            *out = argv[++i];
            if (out->empty()) return arg + " needs a non-empty value";
            return {};
        };
        std::string error;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            std::string text;
            error = value(&text);
            unsigned int frames = 0;
            if (error.empty() && !parseFrames(text, &frames))
                error = "--frames wants a whole number from 1 to " + std::to_string(UINT_MAX) + ", not '" + text + "'";
            if (error.empty()) options.frames = frames;
        } else if (arg == "--screenshot") {
            error = value(&options.screenshot);
        } else if (arg == "--frame-size") {
            std::string text;
            error = value(&text);
            if (error.empty() && !parseFrameSize(text, &options.frameWidth, &options.frameHeight))
                error = "--frame-size wants WIDTHxHEIGHT in pixels from 1 to 8192, not '" + text + "'";
        } else if (arg == "--data") {
            error = value(&options.dataDir);
        } else if (arg == "--assets") {
            error = value(&options.assetsDir);
        } else if (arg == "--events") {
            error = value(&options.eventsFile);
        } else if (arg == "--settings") {
            error = value(&options.settingsFile);
        } else if (arg == "--trace") {
            error = value(&options.traceFile);
        } else if (arg == "--fixed-step") {
            options.fixedStep = true;
        } else if (arg == "--seed") {
            std::string text;
            error = value(&text);
            unsigned long long seed = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
            if (error.empty() && (ec != std::errc() || ptr != end || seed > UINT_MAX))
                error = "--seed wants a whole number from 0 to " + std::to_string(UINT_MAX) + ", not '" + text + "'";
            if (error.empty()) options.seed = static_cast<long>(seed);
        } else if (arg == "--purchase") {
            std::string text;
            error = value(&text);
            if (error.empty() && !parseDesktopPurchase(text, &options.purchase))
                error = "--purchase wants none, buy, cancel or consume-fails, not '" + text + "'";
        } else if (arg.rfind("-", 0) == 0) {
            error = "unknown option '" + arg + "'";
        } else {
            error = "unexpected argument '" + arg + "'";
        }
        if (!error.empty()) return RunnerArguments{std::nullopt, error};
    }
    return RunnerArguments{options, {}};
}

std::string runnerUsage(const std::string& program) {
    return "usage: " + program +
           " [--frames N] [--headless] [--fixed-step] [--seed N] [--screenshot FILE] [--frame-size WxH]\n"
           "       [--data DIR] [--assets DIR] [--events FILE] [--trace FILE] [--settings FILE]\n"
           "       [--purchase none|buy|cancel|consume-fails] [--help]\n"
           "  --frames N    exit after N frames (otherwise run until the window closes or Ctrl-C)\n"
           "  --headless    run without a window (EGL, no display needed) and play sound into SDL's\n"
           "                dummy device unless SDL_AUDIODRIVER names another\n"
           "  --fixed-step  every frame advances the game by exactly 1/30 s, so frame N is repeatable\n"
           "  --seed N      start the game's random draws from N (battles, tips), so a run is repeatable\n"
           "  --screenshot FILE  write the last frame as a PNG when the run ends\n"
           "  --frame-size WxH   frame size in pixels (default 640x1096 headless, 400x685 windowed)\n"
           "  --data DIR    folder for the files the game writes (settings, saves, downloads)\n"
           "  --assets DIR  the game's own packaged assets\n"
           "  --events FILE play an event script: one \"FRAME EVENT ...\" per line, the event happening after\n"
           "                that many frames, or \"when TEXT +N EVENT ...\", N frames after the next trace line\n"
           "                starting with TEXT. Events: background, foreground, touch X Y, drag X1 Y1 X2 Y2,\n"
           "                down X Y, move X Y, up X Y, back, key return, context-lost, text STRING,\n"
           "                clock SECONDS, screenshot FILE, quit (coordinates in frame pixels, origin top left)\n"
           "  --trace FILE  write the run trace (\"FRAME KIND DETAIL\" lines: scenes, title layers, screens,\n"
           "                dialogs, server replies) to FILE as it happens\n"
           "  --settings FILE  the game's settings (key = value lines; default: settings.conf in the assets\n"
           "                when it exists); LV_* environment variables override them\n"
           "  --purchase MODE  the store's answers to a purchase: none (the default: never ready), buy,\n"
           "                cancel (nothing bought) or consume-fails (bought, but the receipt is never consumed)\n"
           "  --help        show this text\n";
}
