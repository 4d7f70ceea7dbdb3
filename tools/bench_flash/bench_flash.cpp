// A 1000-node animation (50 clips of 19 pictures each, every node with looping key tracks) stepped and
// drawn for 300 frames on the headless context. Reports, per frame: the logic time (the scheduler step
// that runs every key track), the draw time (visit and GL work, finished with glFinish) as wall time and
// as the main thread's CPU time, the draw calls and the heap allocations of a steady frame, counted
// through the replaced global operator new.

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCGL.h"
#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CountingAllocator.h"
#include "FlashFileWriter.h"
#include "FlashImages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

using namespace flashwriter;

// CPU time used so far by the calling thread alone, in milliseconds: 2 s and 500,000,000 ns give
// 2500. Only the difference between two calls is useful, and work done on other threads is not in
// it.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// 50 clips, each counted with its 19 pictures, make 50 * 20 = 1000 nodes. The 10 warm-up frames
// leave 290 of the 300 for the allocation count.
constexpr int kClips = 50, kPicturesPerClip = 19, kFrames = 300, kWarmUpFrames = 10;

// Writes flash/bench.bin under the folder and returns the name the player is created with. The
// folder must be a search path before that name is loaded.
std::string writeAnimation(const std::filesystem::path& folder) {
    FlashFileWriter w;
    // Clip anchors from the clips' own origin, so that the whole animation lies on the screen.
    w.setNormalizedClipAnchors(true);
    const std::string sheet = solidPng(16, 16, {200, 120, 40, 255});
    w.setEmbeddedSheet(sheetPlist("bench.png", 16, 16, {{.name = "dot", .width = 16, .height = 16}}), sheet);
    ImageId dot = w.addImage({.name = "dot"});
    Tracks moving;
    // Two position keys of 20 frames add up to 40, the length of the rotation and colour keys, so
    // the three tracks repeat in step.
    moving.position = {{.frames = 20, .tween = true, .x = 30, .y = 10, .loop = true},
                       {.frames = 20, .tween = true, .x = 0, .y = 0, .ease = 40, .loop = true}};
    moving.rotation = {{.frames = 40, .tween = true, .angle = 180, .loop = true}};
    moving.color = {{.frames = 40, .tween = true, .color = {1, 0.5f, 0.5f, 1}, .offset = {0.2f, 0, 0, 0}, .loop = true}};
    std::vector<Layer> pictures;
    // Pictures step 12 to the right and cycle through five heights: picture 7 sits at (84, 24).
    for (int i = 0; i < kPicturesPerClip; ++i)
        pictures.push_back(Layer::graphic("p" + std::to_string(i), dot).at(i * 12.f, (i % 5) * 12.f).withTracks(moving));
    // One clip definition serves all 50 layers of the scene below.
    ClipId clip = w.addClip(pictures);
    Tracks drifting;
    drifting.scale = {{.frames = 30, .tween = true, .x = 1.2f, .y = 1.2f, .loop = true},
                      {.frames = 30, .tween = true, .x = 1, .y = 1, .loop = true}};
    Scene& s = w.addScene("bench", 60);
    // A grid of five columns and ten rows: clip 12 sits at (240, 200) and the last, 49, at (480,
    // 900), within the 640 x 1096 view.
    for (int c = 0; c < kClips; ++c)
        s.layers.push_back(Layer::movieClip("c" + std::to_string(c), clip).at((c % 5) * 120.f, (c / 5) * 100.f).withTracks(drifting));
    std::filesystem::create_directories(folder / "flash");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // player opens it.
    std::ofstream(folder / "flash" / "bench.bin", std::ios::binary) << w.build();
    return "bench";
}

void BM_FlashAnimation1000Nodes(benchmark::State& state) {
    // Declared first and so destroyed last: the context outlives the director's teardown at the
    // end of the function.
    auto context = CCGLContext::createHeadless(640, 1096);
    if (!context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(640, 1096);
    view->setDesignResolutionSize(640, 1096, kResolutionShowAll);
    view->setGLContextActive(true);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    const auto folder = std::filesystem::temp_directory_path() / "bench_flash";
    const std::string name = writeAnimation(folder);
    CCFileUtils::sharedFileUtils()->setSearchPaths({folder.string() + "/"});

    CCScene* scene = CCScene::create();
    CCFlashPlayer* player = CCFlashPlayer::create(name.c_str());
    if (!player) {
        state.SkipWithError("the animation did not load");
        return;
    }
    // The scene now holds the player, which keeps it alive through the pool drains in the loop.
    scene->addChild(player);
    director->runWithScene(scene);
    director->mainLoop(0);
    player->setSceneForIndex(0);
    CCScheduler* scheduler = director->getScheduler();

    double logic = 0, draw = 0, drawCpu = 0;
    unsigned long steadyAllocations = 0;
    long frames = 0;
    unsigned int drawCalls = 0;
    for (auto _ : state) {
        // Each iteration starts from the beginning, so all of them play the same 300 frames.
        player->rewindAnimation();
        for (int f = 0; f < kFrames; ++f) {
            // Warm-up frames are left out of the allocation count only; their logic and draw times
            // still go into the sums.
            const bool steady = f >= kWarmUpFrames;
            if (steady) lvalloc::startCountingAllocations();
            const auto t0 = std::chrono::steady_clock::now();
            // A fixed step of 1/30 s, whatever the real speed, so 300 frames cover 10 seconds of
            // animation.
            scheduler->update(1.0f / 30);
            const auto t1 = std::chrono::steady_clock::now();
            const double cpu0 = threadCpuMs();
            director->drawScene();
            // Waits for the GL work to complete; without it the draw time could cover little more
            // than handing over the commands.
            glFinish();
            drawCpu += threadCpuMs() - cpu0;
            const auto t2 = std::chrono::steady_clock::now();
            // Counting stops before the pool is drained, and t2 is already taken, so the drain
            // affects neither the allocations nor the times.
            const unsigned long allocations = steady ? lvalloc::stopCountingAllocations() : 0;
            CCPoolManager::sharedPoolManager()->finalize();
            logic += std::chrono::duration<double, std::milli>(t1 - t0).count();
            draw += std::chrono::duration<double, std::milli>(t2 - t1).count();
            if (steady) {
                steadyAllocations += allocations;
                ++frames;
            }
            // Holds the latest frame's value, so the counter reports the last frame and not an
            // average.
            drawCalls = CCGLStateCache::drawCalls();
        }
    }
    // The times are divided by all frames, 300 for one iteration, but the allocations by the 290
    // steady ones.
    const double all = static_cast<double>(state.iterations()) * kFrames;
    // Read while the scene still holds the player, before the director is purged.
    state.counters["nodes"] = player->getObjectCount() * (1 + kPicturesPerClip);
    state.counters["logic_ms_per_frame"] = logic / all;
    state.counters["draw_ms_per_frame"] = draw / all;
    state.counters["draw_cpu_ms_per_frame"] = drawCpu / all;
    state.counters["allocs_per_steady_frame"] = frames ? static_cast<double>(steadyAllocations) / frames : 0;
    state.counters["draw_calls_per_frame"] = drawCalls;
    CCDirector::purgeDirector();
    CCPoolManager::sharedPoolManager()->finalize();
    std::filesystem::remove_all(folder);
}

}  // namespace

// One iteration is enough, as it already averages over its 300 frames; the time the library prints
// is for the whole pass.
BENCHMARK(BM_FlashAnimation1000Nodes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
