#pragma once
// The host platform's log. Error priority goes to stderr with a tag; broken invariants are reported as
// "<file> function:<function> line:<line>" and the program goes on.

#include <cstdarg>

#if defined(__GNUC__)
#define CC_FORMAT_PRINTF(a, b) __attribute__((format(printf, a, b)))
#else
#define CC_FORMAT_PRINTF(a, b)
#endif

void CCLog(const char* format, ...) CC_FORMAT_PRINTF(1, 2);
void CCLogError(const char* tag, const char* format, ...) CC_FORMAT_PRINTF(2, 3);
void CCLogErrorV(const char* tag, const char* format, va_list args);

// Tag under which broken invariants are logged.
inline constexpr const char* kCCAssertTag = "engine assert";

// Logs "<file> function:<function> line:<line>" at error priority under the assertion tag, then the
// detail when one is given.
void CCLogInvariant(const char* file, const char* function, int line, const char* detail);

#define CC_LOG_INVARIANT(detail) CCLogInvariant(__FILE__, __func__, __LINE__, (detail))

// Tests capture what went to the error log.
using CCLogSink = void (*)(const char* tag, const char* message, void* user);
void CCSetLogSink(CCLogSink sink, void* user);

// How much a line matters: CCLog is Info, CCLogError is Error, CCLogInvariant is Invariant.
enum class CCLogLevel { Info, Error, Invariant, Silent };
// Lines below the level are dropped: they reach neither stderr nor the sink. Info (every line) until
// changed; a fuzz target sets Silent, so that what stands out of its run is the crash report.
void CCSetLogLevel(CCLogLevel level);
