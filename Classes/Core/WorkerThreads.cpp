/*
 * Runs each body on its own std::thread and keeps that thread in one mutex-guarded list until it
 * is joined or let go. start() first joins the workers whose finished flag is set, so ended
 * threads do not pile up between calls. The joinAll() pair moves the whole list out under the lock
 * and waits without it, round after round, until a round finds nothing. The first start() also
 * registers an exit handler that runs the timed variant.
 */
#include "WorkerThreads.h"

#include "CCLog.h"

#include <atomic>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace workerthreads {
namespace {

struct Worker {
    std::thread thread;
    // Shared with the thread's lambda, so the flag outlives this record when the thread is
    // detached and still has to set it.
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

std::mutex& listMutex() {
    static std::mutex* m = new std::mutex;  // outlives every static destructor that may still join
    return *m;
}

std::list<Worker>& workers() {
    static auto* list = new std::list<Worker>;
    return *list;
}

// Joins the threads that have finished their body; called with the list locked.
void reapFinished() {
    std::list<Worker>& all = workers();
    for (auto it = all.begin(); it != all.end();) {
        if (it->finished->load()) {
            // The flag is set after body has returned, so this join does not wait for the work
            // itself.
            it->thread.join();
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

constexpr std::chrono::seconds kExitPatience{5};

void joinAtExit() { joinAll(kExitPatience); }

}  // namespace

bool start(std::function<void()> body) {
    // A static initialiser runs once even when several threads call start() together, so the
    // handler is registered a single time.
    static const bool registered = (std::atexit(joinAtExit) == 0);
    (void)registered;
    std::lock_guard<std::mutex> lock(listMutex());
    reapFinished();
    Worker worker;
    std::shared_ptr<std::atomic<bool>> finished = worker.finished;
    try {
        worker.thread = std::thread([body = std::move(body), finished]() mutable {
            body();
            finished->store(true);
        });
    } catch (const std::system_error& e) {
        CCLogError("workers", "cannot start a thread: %s", e.what());
        return false;
    }
    // The lock is held since before the thread began, so a body that itself calls start() waits
    // until its own worker is listed.
    workers().push_back(std::move(worker));
    return true;
}

namespace {

// Every kept thread, the list left empty. Joined outside the lock: a worker may start another one
// before it ends, so callers take again until nothing is left.
std::list<Worker> takeAll() {
    std::list<Worker> taken;
    std::lock_guard<std::mutex> lock(listMutex());
    taken.swap(workers());
    return taken;
}

}  // namespace

void joinAll() {
    for (std::list<Worker> taken = takeAll(); !taken.empty(); taken = takeAll())
        for (Worker& w : taken) w.thread.join();
}

bool joinAll(std::chrono::milliseconds patience) {
    // One deadline covers all workers and rounds: with 5 s of patience, a first worker taking 3 s
    // leaves 2 s for the rest.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (std::list<Worker> taken = takeAll(); !taken.empty(); taken = takeAll()) {
        std::size_t letGo = 0;
        for (Worker& w : taken) {
            while (!w.finished->load() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (w.finished->load()) {
                w.thread.join();
            } else {
                // Destroying a std::thread that is still joinable ends the process, so a late
                // worker has to be detached before the list goes.
                w.thread.detach();
                ++letGo;
            }
        }
        if (letGo > 0) {
            CCLogError("workers", "%zu worker thread(s) still running were let go", letGo);
            return false;
        }
    }
    return true;
}

std::size_t count() {
    std::lock_guard<std::mutex> lock(listMutex());
    return workers().size();
}

}  // namespace workerthreads
