// lumenvale: the desktop runner. It plays the host activity's part for the game library: it loads the
// library's settings, hands the library its surface and runs the library's own start-up, lifecycle and
// exit.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "AmfClient.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "AppDelegate.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "SorqelRouting.h"
#include "WorkerThreads.h"
#include "desktop/DesktopRunner.h"
#include "desktop/RunnerFolders.h"

namespace {

// Settings that are whole numbers of at least this much when they are given.
constexpr std::pair<const char*, long long> kNumberSettings[] = {
    {AmfClient::kRequestTimeoutKey, 1},
    {SorqelRouting::kRoutingTimeoutKey, 1},
    {AmfLoader::kRetryWaitKey, 0},
};

// The explicit settings file must be readable; the default one is optional (the environment may carry
// every setting).
bool loadSettings(const RunnerOptions& options, std::string* error) {
    std::string path = options.settingsFile;
    if (path.empty()) {
        const std::filesystem::path fallback =
            std::filesystem::path(options.assetsDir.empty() ? "." : options.assetsDir) / AppConfig::kFileName;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(fallback, ec)) return true;
        path = fallback.string();
    }
    if (!AppConfig::shared().loadFile(path)) {
        *error = "cannot read the settings file '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] ? argv[0] : "lumenvale";
    RunnerArguments parsed = parseRunnerArguments(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(),
                     runnerUsage(program).c_str());
        return kRunnerUsageError;
    }
    if (parsed.options->help) {
        std::fputs(runnerUsage(program).c_str(), stdout);
        return 0;
    }
    if (const std::string why = prepareRunnerFolders(*parsed.options); !why.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
        return kRunnerUsageError;
    }
    std::string error;
    if (!loadSettings(*parsed.options, &error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return kRunnerUsageError;
    }
    // The file keys have no defaults: without them no enciphered file could be read, so the start-up
    // stops here rather than failing later on the first table.
    for (const char* key : {AppConfig::kDataKey, AppConfig::kBattleKey}) {
        if (!AppConfig::shared().require(key)) {
            std::fprintf(stderr, "%s: the setting '%s' is missing: add '%s = ...' to the settings file or set %s\n",
                         program.c_str(), key, key, AppConfig::environmentName(key).c_str());
            return kRunnerUsageError;
        }
    }
    // A time-out of 0 would mean none at all to the transfer, so a stalled server would hold the game for
    // good: like a missing key, a bad number stops the start-up.
    for (const auto& [key, least] : kNumberSettings) {
        if (auto why = AppConfig::shared().checkWholeNumber(key, least)) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), why->c_str());
            return kRunnerUsageError;
        }
    }
    DesktopRunner runner(*parsed.options, [seed = parsed.options->seed] { return std::make_unique<AppDelegate>(seed); });
    // The runner keeps the game's trace for the script's `when` lines (and writes it with --trace), and
    // `clock` events move the clock the hub reads.
    GameTrace::setSink([&runner](const std::string& line) { runner.traceLine(line); },
                       [&runner] { return runner.traceFrame(); });
    runner.setClockAdvance(&GameManager::advanceWallClock);
    const int status = runner.run();
    // Calls still under way finish against a live runner and trace, unless a server keeps them waiting.
    workerthreads::joinAll(std::chrono::seconds(5));
    GameTrace::setSink({});
    return status;
}
