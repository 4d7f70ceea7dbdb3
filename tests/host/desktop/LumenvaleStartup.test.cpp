// The built runner running the library's real start-up, as scripts/run starts it, with event scripts
// and settings files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CCImage.h"
#include "RunnerTestSupport.h"
#include "TestSupport.h"

namespace {

using lvtest::runnerPath;
using Outcome = lvtest::RunnerOutcome;

class LumenvaleStartup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(runnerPath()))
            << runnerPath() << " is not built (build the lumenvale target before this test)";
    }
    // Runs headless in the test's folders; `environment` is prefixed to the command ("NAME=value ...").
    Outcome run(const std::string& arguments, const std::string& environment = "") {
        return lvtest::runRunner("--headless --data '" + data.str() + "' --assets '" + assets.str() + "' " + arguments,
                                 "SDL_AUDIODRIVER=dummy " + environment);
    }
    std::string script(const std::string& text) {
        return "--events '" + data.write("run.events", text) + "'";
    }

    lvtest::TempDir data, assets;
};

TEST_F(LumenvaleStartup, aScriptedRunThroughBackgroundForegroundAndAContextLossShowsTheTitleAndExitsCleanly) {
    const std::string shot = data.str() + "/title.png";
    Outcome r =
        run(script("2 background\n4 foreground\n6 context-lost\n8 screenshot " + shot + "\n10 quit\n"));
    EXPECT_EQ(0, r.status) << r.output;
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageFile(shot)) << r.output;
    EXPECT_EQ(640, image->getWidth());
    EXPECT_EQ(1096, image->getHeight());
}

// Nobody hears a headless run: with no driver named, its sound opens on SDL's dummy device at once,
// without probing (and on a machine without sound, failing on) the machine's sound systems first.
TEST_F(LumenvaleStartup, aHeadlessRunWithNoAudioDriverNamedPlaysIntoTheSilentDeviceWithoutProbing) {
    Outcome r = lvtest::runCommand("env -u SDL_AUDIODRIVER LV_DATA_KEY=testdata LV_BATTLE_KEY=testbttl '" + runnerPath() +
                                   "' --headless --frames 30 --data '" + data.str() + "' --assets '" + assets.str() + "'");
    EXPECT_EQ(0, r.status) << r.output;
    for (const char* probed : {"falling back to the dummy audio driver", "ALSA lib", "no audio device"})
        EXPECT_EQ(std::string::npos, r.output.find(probed)) << probed << " in:\n" << r.output;
}

TEST_F(LumenvaleStartup, aBadScriptLineOrAnUnreadableSettingsFileIsAUsageErrorThatSaysWhere) {
    Outcome bad = run(script("1 background\n2 jump\n"));
    EXPECT_EQ(2, bad.status) << bad.output;
    EXPECT_NE(std::string::npos, bad.output.find("run.events line 2: unknown event 'jump'")) << bad.output;

    Outcome badWhen = run(script("1 background\nwhen screen 101 touch 1 1\n"));
    EXPECT_EQ(2, badWhen.status) << badWhen.output;
    EXPECT_NE(std::string::npos,
              badWhen.output.find("run.events line 2: 'when screen 101 touch 1 1' needs +N, the frames after its "
                                  "trace line in \"when screen 101 touch 1 1\""))
        << badWhen.output;

    Outcome missing = run("--frames 2 --settings '" + data.str() + "/none.conf'");
    EXPECT_EQ(2, missing.status) << missing.output;
    EXPECT_NE(std::string::npos, missing.output.find("none.conf")) << missing.output;
}

TEST_F(LumenvaleStartup, theStartUpTakesItsSettingsFromTheSettingsFileAndTheEnvironment) {
    // A touch on the title screen shows the publisher's login with the two credential settings (the host
    // logs the secret's length only). No game server is set, so the login's server call fails at once
    // (retry wait of 10 ms) and is dropped.
    assets.write("settings.conf",
                 "# the packaged settings\ntallowin.app_id = from-file\nserver.retry_wait_ms = 10\n");
    Outcome r = run(script("1 touch 320 548\n20 quit\n"), "LV_TALLOWIN_APP_SECRET=from-env");
    EXPECT_EQ(0, r.status) << r.output;
    EXPECT_NE(std::string::npos,
              r.output.find("CallTallowinLogin(app \"from-file\", a secret of 8 characters)"))
        << r.output;

    Outcome other = run("--settings '" +
                            data.write("other.conf", "tallowin.app_id = other\nserver.retry_wait_ms = 10\n") +
                            "' " + script("1 touch 320 548\n3 quit\n"),
                        "LV_TALLOWIN_APP_SECRET=s");
    EXPECT_EQ(0, other.status) << other.output;
    EXPECT_NE(std::string::npos,
              other.output.find("CallTallowinLogin(app \"other\", a secret of 1 characters)"))
        << other.output;
}

TEST_F(LumenvaleStartup, aMissingFileKeyStopsTheStartUpAndSaysWhereToSetIt) {
    struct Case {
        const char* environment;
        const char* named;
        const char* variable;
    } cases[] = {
        {"LV_DATA_KEY=", "'data_key' is missing", "LV_DATA_KEY"},
        {"LV_BATTLE_KEY=", "'battle_key' is missing", "LV_BATTLE_KEY"},
    };
    for (const auto& c : cases) {
        Outcome r = run("--frames 2", c.environment);
        EXPECT_EQ(2, r.status) << c.environment << "\n" << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.named)) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.variable)) << r.output;
    }
    Outcome withKeys = run("--frames 2");
    EXPECT_EQ(0, withKeys.status) << withKeys.output;
}

}  // namespace
