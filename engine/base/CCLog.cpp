/*
 * Formats log lines and writes them to stderr under one lock, after a level check that needs no
 * lock. Tagged lines pass through logLineV, which also hands them to the sink; plain CCLog lines
 * go to stderr alone.
 */
#include "CCLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace {
// Guards the sink pair and the output. The sink is called while this is held and the mutex is not
// recursive, so a sink must not log or call CCSetLogSink.
std::mutex g_logMutex;
CCLogSink g_sink = nullptr;
void* g_sinkUser = nullptr;
std::atomic<CCLogLevel> g_level{CCLogLevel::Info};

// Relies on the order of the enumerators: Silent is the highest, so setting it drops every other
// level.
bool dropped(CCLogLevel level) { return level < g_level.load(std::memory_order_relaxed); }

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // The first vsnprintf only measures, but it uses up its argument list, so it gets a copy and
    // args stays fresh for the second. For "id 42" n is 5, the buffer is 6 with the terminator,
    // and the resize trims it to 5.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

void logLineV(CCLogLevel level, const char* tag, const char* format, va_list args) {
    if (dropped(level)) return;
    std::string text = vformat(format, args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_sink) g_sink(tag, text.c_str(), g_sinkUser);
    std::fprintf(stderr, "E/%s: %s\n", tag, text.c_str());
}

void logLine(CCLogLevel level, const char* tag, const char* format, ...) CC_FORMAT_PRINTF(3, 4);
void logLine(CCLogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logLineV(level, tag, format, args);
    va_end(args);
}
}  // namespace

void CCSetLogLevel(CCLogLevel level) { g_level.store(level, std::memory_order_relaxed); }

void CCSetLogSink(CCLogSink sink, void* user) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_sink = sink;
    g_sinkUser = user;
}

void CCLog(const char* format, ...) {
    if (dropped(CCLogLevel::Info)) return;
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    std::fprintf(stderr, "%s\n", text.c_str());
}

void CCLogErrorV(const char* tag, const char* format, va_list args) { logLineV(CCLogLevel::Error, tag, format, args); }

void CCLogError(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    CCLogErrorV(tag, format, args);
    va_end(args);
}

void CCLogInvariant(const char* file, const char* function, int line, const char* detail) {
    logLine(CCLogLevel::Invariant, kCCAssertTag, "%s function:%s line:%d", file, function, line);
    // The detail goes through "%s" so that a percent sign in it is not read as a format.
    if (detail && *detail) logLine(CCLogLevel::Invariant, kCCAssertTag, "%s", detail);
}
