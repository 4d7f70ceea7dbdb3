#include "WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(WorkerThreadsTest, joinAllWaitsForEveryWorkerIncludingOnesAWorkerStarted) {
    std::atomic<int> ended{0};
    ASSERT_TRUE(workerthreads::start([&] {
        std::this_thread::sleep_for(50ms);
        workerthreads::start([&] {
            std::this_thread::sleep_for(50ms);
            ++ended;
        });
        ++ended;
    }));
    workerthreads::joinAll();
    EXPECT_EQ(2, ended.load());
    EXPECT_EQ(0u, workerthreads::count());
}

TEST(WorkerThreadsTest, finishedWorkersAreJoinedWhenTheNextOneStartsSoTheListDoesNotGrow) {
    // Each start joins the workers already finished and keeps the new one: once the earlier quick
    // workers have ended, a start leaves exactly one kept.
    ASSERT_TRUE(workerthreads::start([] {}));
    bool onlyTheNewOneKept = false;
    for (int i = 0; i < 400 && !onlyTheNewOneKept; ++i) {
        ASSERT_TRUE(workerthreads::start([] {}));
        onlyTheNewOneKept = workerthreads::count() == 1;
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(onlyTheNewOneKept);
    workerthreads::joinAll();
    EXPECT_EQ(0u, workerthreads::count());
}

TEST(WorkerThreadsTest, aBoundedWaitJoinsTheFinishedAndLetsGoOfOneStillRunning) {
    // Shared, not on this stack: the thread let go may outlive the test.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto quickEnded = std::make_shared<std::atomic<bool>>(false);
    ASSERT_TRUE(workerthreads::start([quickEnded] { *quickEnded = true; }));
    ASSERT_TRUE(workerthreads::start([release] {
        while (!*release) std::this_thread::sleep_for(1ms);
    }));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(workerthreads::joinAll(100ms));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 100ms);
    EXPECT_TRUE(*quickEnded);
    EXPECT_EQ(0u, workerthreads::count()) << "the running one is no longer kept";
    *release = true;
    EXPECT_TRUE(workerthreads::joinAll(100ms)) << "nothing left to wait for";
}

}  // namespace
