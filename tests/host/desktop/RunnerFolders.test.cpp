/*
 * Runs prepareRunnerFolders on real folders in a temporary directory and checks both of its
 * results: the returned message, empty when the folders can serve, and the option paths it
 * rewrites in place. A table of absolute paths covers the messages, then a relative pair covers
 * the rewriting, and empty options come last. The checks that no folder was made follow the table
 * because its first row names the data folder new/data, which does not exist.
 */
#include "desktop/RunnerFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(RunnerFoldersTest, aFolderThatCannotServeIsNamedAndAUsableOneIsMadeAbsolute) {
    lvtest::TempDir dir;
    const std::string file = dir.write("a-file", "x");
    fs::create_directories(dir.path() / "assets");
    struct Case {
        const char* what;
        std::string assets, data;
        std::string problem;  // a fragment of the message, "" when usable
    } cases[] = {
        {"both usable, the data folder still to be made", dir.str() + "/assets", dir.str() + "/new/data", ""},
        {"both usable, the data folder there", dir.str() + "/assets", dir.str() + "/assets", ""},
        {"no assets folder", dir.str() + "/none", dir.str() + "/data", "the assets folder '" + dir.str() + "/none' does not exist"},
        {"assets are a file", file, dir.str() + "/data", "the assets folder '" + file + "' is not a folder"},
        {"data is a file", dir.str() + "/assets", file, "the data folder '" + file + "' cannot be made"},
        {"data under a file", dir.str() + "/assets", file + "/sub", "the data folder '" + file + "/sub' cannot be made"},
        // Not even the superuser makes files there.
        {"data that takes no file", dir.str() + "/assets", "/proc/self", "the data folder '/proc/self' cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunnerOptions options;
        options.assetsDir = c.assets;
        options.dataDir = c.data;
        const std::string why = prepareRunnerFolders(options);
        if (c.problem.empty()) {
            EXPECT_EQ("", why);
        } else {
            // A fragment is enough, so the wording around it is free to change; an empty message
            // fails here too, since no fragment is found in it.
            EXPECT_NE(std::string::npos, why.find(c.problem)) << why;
        }
    }

    // Relative folders become absolute, from the current folder.
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back right after the call,
    // before any expectation and before the temporary folder goes away.
    fs::current_path(dir.path());
    RunnerOptions relative;
    relative.assetsDir = "assets";
    relative.dataDir = "./btc";
    const std::string why = prepareRunnerFolders(relative);
    fs::current_path(before);
    EXPECT_EQ("", why);
    EXPECT_EQ((dir.path() / "assets").string(), relative.assetsDir);
    // The leading "./" is gone from the result: the path is normalised, not just appended to the
    // current folder.
    EXPECT_EQ((dir.path() / "btc").string(), relative.dataDir);
    EXPECT_FALSE(fs::exists(dir.path() / "btc")) << "the check makes nothing; the library makes the folder";
    EXPECT_FALSE(fs::exists(dir.path() / "new")) << "the check makes nothing; the library makes the folder";

    // Nothing given: the defaults stand.
    RunnerOptions none;
    EXPECT_EQ("", prepareRunnerFolders(none));
    EXPECT_TRUE(none.assetsDir.empty());
    EXPECT_TRUE(none.dataDir.empty());
}

}  // namespace
