/*
 * Logs one line of each kind at every level and compares what reaches stderr with what reaches the
 * captured sink.
 */
#include "CCLog.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one line of each level left on stderr and in the sink.
struct Heard {
    std::string stderrText;
    std::vector<std::string> sunk;
};

// Both captures start before the first log call. GetCapturedStderr() also ends the stderr capture,
// so each call of this function hears only its own lines.
Heard logOneOfEach() {
    lvtest::LogCapture log;
    testing::internal::CaptureStderr();
    CCLog("info %d", 1);
    CCLogError("tag", "error %d", 2);
    CCLogInvariant("file.cpp", "fn", 3, "detail");
    Heard heard{testing::internal::GetCapturedStderr(), log.lines()};
    return heard;
}

TEST(Log, linesBelowTheLevelReachNeitherStderrNorTheSink) {
    struct Case {
        CCLogLevel level;
        bool info, error, invariant;
    } cases[] = {
        {CCLogLevel::Info, true, true, true},
        {CCLogLevel::Error, false, true, true},
        {CCLogLevel::Invariant, false, false, true},
        {CCLogLevel::Silent, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        CCSetLogLevel(c.level);
        const Heard heard = logOneOfEach();
        // The level is global, so it goes back to Info before any check and does not leak into
        // other tests.
        CCSetLogLevel(CCLogLevel::Info);
        EXPECT_EQ(c.info, heard.stderrText.find("info 1") != std::string::npos);
        EXPECT_EQ(c.error, heard.stderrText.find("E/tag: error 2") != std::string::npos);
        EXPECT_EQ(c.invariant, heard.stderrText.find("file.cpp function:fn line:3") != std::string::npos);
        EXPECT_EQ(c.invariant, heard.stderrText.find("detail") != std::string::npos);
        // The sink hears errors and invariants, never plain lines.
        EXPECT_EQ((c.error ? 1u : 0u) + (c.invariant ? 2u : 0u), heard.sunk.size());
    }
}

}  // namespace
