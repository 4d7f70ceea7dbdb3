// Google Benchmark program for the battle layer's frame. Run: build/tools/bench_battle/bench_battle_layer
//
// The battle tests' scene: headless GL, the sample's field, skill and panel artwork, two youkai of a
// small world against a stage of three small enemies on automatic attack, the engine stepped frame by
// frame as the director steps it. A battle that ends is started again (untimed), so every measured frame
// is one of a fight. The sample has no battle pictures of these youkai: their picture swaps are logged
// as missing, and their cards draw the animation's own pictures.
// - BM_BattleLayerFrame: one 1/30 s step of the scheduler (the model, the layer's own update, its actions
//   and animations): the layer's logic a frame, as wall clock and as the main thread's CPU time; the
//   slowest step; youkai actions a frame. Drawing the scene follows every step but is not timed.

#include "BattleArtFixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The fixture of the battle tests, set up and taken down by hand.
class Fight : public BattleArtFixture {
public:
    void TestBody() override {}
    bool begin() {
        SetUp();
        if (!gl.ok()) return false;
        party({"c0", "c5", "0", "0", "0", "0", "0", "0", "0", "0"});
        hub()->getSettingData()->setIsAutoAttack(true);
        startAndStand();
        return battle != nullptr;
    }
    void end() { TearDown(); }
    void restartWhenOver() {
        if (!battle->model().getBattleEnd()) return;
        stage(false);  // a battle takes its stage from the hub
        startAndStand();
        ++battles;
    }
    CardBattle* layer() const { return battle; }
    void draw() { gl.drawNode(scene); }
    static void frame() { step(); }
    int battles = 1;
};

void BM_BattleLayerFrame(benchmark::State& state) {
    Fight fight;
    if (!fight.begin()) {
        state.SkipWithError("no headless GL context or no battle layer");
        fight.end();
        return;
    }
    double wallMs = 0, cpuMs = 0, slowestMs = 0;
    long frames = 0, actions = 0;
    for (auto _ : state) {
        fight.restartWhenOver();
        const int before = fight.layer()->model().movementCount;
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        Fight::frame();
        const double c1 = threadCpuMs();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        wallMs += ms;
        cpuMs += c1 - c0;
        slowestMs = std::max(slowestMs, ms);
        actions += std::max(0, fight.layer()->model().movementCount - before);
        ++frames;
        fight.draw();
    }
    const double n = frames ? static_cast<double>(frames) : 1;
    state.counters["logic_ms_per_frame"] = wallMs / n;
    state.counters["logic_cpu_ms_per_frame"] = cpuMs / n;
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["youkai_actions_per_frame"] = static_cast<double>(actions) / n;
    state.counters["battles"] = fight.battles;
    fight.end();
}
BENCHMARK(BM_BattleLayerFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
