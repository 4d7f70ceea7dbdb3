// The built runner, run as a separate process the way scripts/run starts it.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

std::string runnerPath() {
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/host/lumenvale";
}

Outcome runRunner(const std::string& arguments) {
    Outcome out;
    std::string command = "'" + runnerPath() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.output.append(buffer, n);
    int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class LumenvaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(runnerPath()))
            << runnerPath() << " is not built (build the lumenvale target before this test)";
    }
};

TEST_F(LumenvaleTest, threeHeadlessFramesRunAndExitCleanly) {
    lvtest::TempDir data, assets;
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

TEST_F(LumenvaleTest, helpPrintsTheUsageAndSucceeds) {
    Outcome r = runRunner("--help");
    EXPECT_EQ(0, r.status);
    EXPECT_NE(std::string::npos, r.output.find("--frames N"));
    EXPECT_NE(std::string::npos, r.output.find("--headless"));
}

}  // namespace
