// The built runner, run as a separate process the way scripts/run starts it.

#include "RunnerTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using lvtest::runnerPath;
using lvtest::runRunner;
using Outcome = lvtest::RunnerOutcome;

// Starts the built runner as a separate process and judges it from outside, by its exit status,
// its captured output and the folder it leaves behind. The fixture checks that the executable
// exists, then a test joins its options, and at times environment settings, into a command for
// runRunner and reads the Outcome. Status 0 stands for a run that ended well, and 2 for a start
// refused over its options, folders or settings, with the reason in the output.
class LumenvaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test tries to run an
        // executable that is not there.
        ASSERT_TRUE(std::filesystem::exists(runnerPath()))
            << runnerPath() << " is not built (build the lumenvale target before this test)";
    }
};

TEST_F(LumenvaleTest, threeHeadlessFramesRunAndExitCleanly) {
    lvtest::TempDir data, assets;
    // The "files" folder is not made here, so finding it afterwards shows that the run created it
    // from the --data option.
    Outcome r = runRunner("--frames 3 --headless --data '" + data.str() + "/files' --assets '" + assets.str() + "'");
    EXPECT_EQ(0, r.status) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "files")) << "the writable path was not taken";
}

TEST_F(LumenvaleTest, aBadCommandLineExitsWithStatusTwoAndSaysWhy) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c : {Case{"--frames many --headless", "--frames wants a whole number"},
                          Case{"--window", "unknown option '--window'"}}) {
        SCOPED_TRACE(c.arguments);
        Outcome r = runRunner(c.arguments);
        EXPECT_EQ(2, r.status) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.message)) << r.output;
        EXPECT_NE(std::string::npos, r.output.find("usage:")) << r.output;
    }
}

// Before the first frame: a run that could read no assets or save nothing stops at once.
TEST_F(LumenvaleTest, aFolderThatCannotServeOrABadTimeOutStopsTheStartWithStatusTwo) {
    lvtest::TempDir dir;
    // A plain file, given below where a folder is expected, first for the assets and then for the
    // data.
    const std::string file = dir.write("a-file", "x");
    struct Case {
        std::string arguments, environment, message;
    } cases[] = {
        {"--assets '" + dir.str() + "/none' --data '" + dir.str() + "/d'", "", "the assets folder '" + dir.str() + "/none'"},
        {"--assets '" + file + "' --data '" + dir.str() + "/d'", "", "is not a folder"},
        {"--assets '" + dir.str() + "' --data '" + file + "'", "", "the data folder '" + file + "'"},
        {"--assets '" + dir.str() + "' --data /proc/self", "", "cannot be written"},
        {"--assets '" + dir.str() + "' --data '" + dir.str() + "/d'", "LV_SERVER_REQUEST_TIMEOUT_MS=0",
         "'server.request_timeout_ms'"},
        {"--assets '" + dir.str() + "' --data '" + dir.str() + "/d'", "LV_SERVER_ROUTING_TIMEOUT_MS=-1",
         "'server.routing_timeout_ms'"},
        {"--assets '" + dir.str() + "' --data '" + dir.str() + "/d'", "LV_SERVER_RETRY_WAIT_MS=-1",
         "'server.retry_wait_ms'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " " + c.environment);
        // The frame limit ends a run that is wrongly let through, so such a case fails on its
        // status instead of running on.
        Outcome r = runRunner("--frames 3 --headless " + c.arguments, c.environment);
        EXPECT_EQ(2, r.status) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.message)) << r.output;
    }
    // A retry wait of 0 is no wait, and allowed.
    Outcome r = runRunner("--frames 3 --headless --assets '" + dir.str() + "' --data '" + dir.str() + "/d'",
                          "LV_SERVER_RETRY_WAIT_MS=0");
    EXPECT_EQ(0, r.status) << r.output;
}

TEST_F(LumenvaleTest, helpPrintsTheUsageAndSucceeds) {
    Outcome r = runRunner("--help");
    EXPECT_EQ(0, r.status);
    EXPECT_NE(std::string::npos, r.output.find("--frames N"));
    EXPECT_NE(std::string::npos, r.output.find("--headless"));
}

}  // namespace
