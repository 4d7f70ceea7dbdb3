#pragma once
// Threads the game starts for work off the main thread: server calls, asset downloads, master data
// parsing. They are kept rather than detached so that a process can wait for them before it ends;
// a worker still running while the process tears its globals down touches destroyed objects, and a
// thread ending during the exit-time leak check of a sanitizer build crashes the checker.

#include <chrono>
#include <cstddef>
#include <functional>

namespace workerthreads {

// Runs body on a new thread; false when no thread could be started (body has not run).
bool start(std::function<void()> body);
// Waits for every thread start() began, including any they start meanwhile.
void joinAll();
// The same, for at most patience: a thread still running then (a call waiting on a server that does
// not answer) is let go and left to end with the process, so that quitting is never held up for long.
// False when any was let go.
bool joinAll(std::chrono::milliseconds patience);
// Threads begun and not yet joined, finished or not.
std::size_t count();

}  // namespace workerthreads
