#include "CCLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {
std::mutex g_logMutex;
CCLogSink g_sink = nullptr;
void* g_sinkUser = nullptr;

std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}
}  // namespace

void CCSetLogSink(CCLogSink sink, void* user) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_sink = sink;
    g_sinkUser = user;
}

void CCLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    std::fprintf(stderr, "%s\n", text.c_str());
}

void CCLogErrorV(const char* tag, const char* format, va_list args) {
    std::string text = vformat(format, args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_sink) g_sink(tag, text.c_str(), g_sinkUser);
    std::fprintf(stderr, "E/%s: %s\n", tag, text.c_str());
}

void CCLogError(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    CCLogErrorV(tag, format, args);
    va_end(args);
}

void CCLogInvariant(const char* file, const char* function, int line, const char* detail) {
    CCLogError(kCCAssertTag, "%s function:%s line:%d", file, function, line);
    if (detail && *detail) CCLogError(kCCAssertTag, "%s", detail);
}
