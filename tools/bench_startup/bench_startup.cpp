// Launch to the first frame, headless, in wall-clock time from the spawn to the exit of a process that
// stops after its first frame:
//   BM_TrivialSdlEglFirstFrame  SDL started, an EGL context, one frame cleared (first_frame_trivial)
//   BM_RunnerFirstFrame         the runner with --frames 1 on the sample's packaged assets
//   BM_RunnerFirstFrameNoAssets the runner on an empty assets folder (the keys from the environment)
//   BM_RunnerOverTrivial        the two in turns, one of each an iteration: their ratio as a counter, which
//                               a machine whose load drifts between two benchmarks does not skew
// The goal compares the second with the first: a start costs at most twice what any GL process pays.

#include "SampleDeployment.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const sample::SampleKeys kKeys{"benchdat", "benchbtl"};

struct Deployment {
    std::filesystem::path root;
    bool ok = false;
    Deployment() {
        root = std::filesystem::temp_directory_path() / ("lvbench-startup-" + std::to_string(getpid()));
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        sample::SampleDeployment deployment(kKeys);
        sample::buildSample(deployment);
        std::string error;
        ok = deployment.write((root / "sample").string(), &error);
        std::filesystem::create_directories(root / "empty", ec);
    }
    ~Deployment() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Deployment& deployment() {
    static Deployment d;
    return d;
}

// Spawns the program with its output thrown away and waits for it; its exit status.
int runToExit(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (runToExit(args) != 0) {
            state.SkipWithError("the program did not exit with status 0");
            return;
        }
}

void BM_TrivialSdlEglFirstFrame(benchmark::State& state) { timeRuns(state, {LV_TRIVIAL_PATH}); }
BENCHMARK(BM_TrivialSdlEglFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RunnerFirstFrame(benchmark::State& state) {
    Deployment& d = deployment();
    if (!d.ok) {
        state.SkipWithError("the sample could not be written");
        return;
    }
    const std::string data = (d.root / "data").string();
    timeRuns(state, {LV_RUNNER_PATH, "--headless", "--frames", "1", "--assets", (d.root / "sample/assets").string(),
                     "--settings", (d.root / "sample/settings.conf").string(), "--data", data});
}
BENCHMARK(BM_RunnerFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RunnerFirstFrameNoAssets(benchmark::State& state) {
    Deployment& d = deployment();
    setenv("LV_DATA_KEY", kKeys.data.c_str(), 1);
    setenv("LV_BATTLE_KEY", kKeys.battle.c_str(), 1);
    timeRuns(state, {LV_RUNNER_PATH, "--headless", "--frames", "1", "--assets", (d.root / "empty").string(),
                     "--data", (d.root / "data-empty").string()});
    unsetenv("LV_DATA_KEY");
    unsetenv("LV_BATTLE_KEY");
}
BENCHMARK(BM_RunnerFirstFrameNoAssets)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RunnerOverTrivial(benchmark::State& state) {
    Deployment& d = deployment();
    if (!d.ok) {
        state.SkipWithError("the sample could not be written");
        return;
    }
    const std::vector<std::string> runner{LV_RUNNER_PATH, "--headless", "--frames", "1", "--assets",
                                          (d.root / "sample/assets").string(), "--settings",
                                          (d.root / "sample/settings.conf").string(), "--data",
                                          (d.root / "data").string()};
    double trivialMs = 0, runnerMs = 0;
    const auto timed = [](const std::vector<std::string>& args, double& total) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = runToExit(args);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        return status == 0;
    };
    for (auto _ : state)
        if (!timed({LV_TRIVIAL_PATH}, trivialMs) || !timed(runner, runnerMs)) {
            state.SkipWithError("a program did not exit with status 0");
            return;
        }
    const double n = static_cast<double>(state.iterations());
    state.counters["trivial_ms"] = trivialMs / n;
    state.counters["runner_ms"] = runnerMs / n;
    state.counters["runner_over_trivial"] = trivialMs > 0 ? runnerMs / trivialMs : 0;
}
BENCHMARK(BM_RunnerOverTrivial)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
