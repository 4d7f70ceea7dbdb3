// The runner's headless frame and its screenshot, with a small application that draws something known.

#include "CCApplication.h"
#include "CCImage.h"
#include "RunnerTestSupport.h"
#include "TestSupport.h"
#include "desktop/DesktopRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Shows the design area in half-transparent red over black, so the screenshot's forced alpha shows.
class RedApplication : public CCApplication {
public:
    bool applicationDidFinishLaunching() override {
        lvtest::showDesignScreenFilledWith(ccc4(255, 0, 0, 128));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A width and height of 0 mean that the image could not be read.
struct Shot {
    int width, height;
    ccColor4B centre, corner;
};

Shot readShot(const std::string& path) {
    CCRefPtr<CCImage> image = CCImage::create();
    if (!image->initWithImageFile(path)) return {0, 0, {}, {}};
    auto at = [&](int x, int y) {
        // Pixels are four bytes each with no padding between rows. In a 640 by 1096 image the
        // centre (320, 548) is pixel 548 * 640 + 320 = 351040, so its bytes start at 1404160.
        const uint8_t* p = image->getData().data() + (static_cast<size_t>(y) * image->getWidth() + x) * 4;
        return ccc4(p[0], p[1], p[2], p[3]);
    };
    return {image->getWidth(), image->getHeight(), at(image->getWidth() / 2, image->getHeight() / 2), at(0, 0)};
}

RunnerOptions headless(const std::string& screenshot) {
    RunnerOptions o;
    o.headless = true;
    // The frame count ends the run; the application here never asks to stop.
    o.frames = 3;
    o.screenshot = screenshot;
    return o;
}

TEST(RunnerScreenshot, a_headless_run_writes_the_last_frame_at_the_design_size_with_opaque_alpha) {
    lvtest::TempDir dir;
    std::string path = dir.str() + "/out.png";
    // The runner gets a factory, not a finished application, so it decides when the application is
    // made.
    DesktopRunner runner(headless(path), [] { return std::make_unique<RedApplication>(); });
    ASSERT_EQ(runner.run(), 0);
    Shot shot = readShot(path);
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 1096);
    // Red of 255 at alpha 128 over black gives 255 * 128 / 255 = 128, while the alpha is written
    // as 255 whatever the blend left there.
    EXPECT_EQ(shot.centre, ccc4(128, 0, 0, 255));
}

// The frame is as high as the design, so the scale stays 1 and the 640 wide design is centred,
// with bars of (1000 - 640) / 2 = 180 pixels on each side. The centre pixel, x = 500, still falls
// on red and the corner falls in the left bar.
TEST(RunnerScreenshot, the_frame_size_option_sets_the_headless_frame_and_letter_boxes_the_design) {
    lvtest::TempDir dir;
    std::string path = dir.str() + "/wide.png";
    RunnerOptions o = headless(path);
    o.frameWidth = 1000;
    o.frameHeight = 1096;
    DesktopRunner runner(o, [] { return std::make_unique<RedApplication>(); });
    ASSERT_EQ(runner.run(), 0);
    Shot shot = readShot(path);
    EXPECT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.height, 1096);
    EXPECT_EQ(shot.centre, ccc4(128, 0, 0, 255));
    EXPECT_EQ(shot.corner, ccc4(0, 0, 0, 255)) << "the bar left of the design area";
}

TEST(RunnerScreenshot, a_screenshot_that_cannot_be_written_fails_the_run) {
    // The capture has to exist before the run, or the message naming the path would be missed.
    lvtest::LogCapture log;
    DesktopRunner runner(headless("/nonexistent-folder/out.png"), [] { return std::make_unique<RedApplication>(); });
    EXPECT_EQ(runner.run(), 1);
    EXPECT_TRUE(log.contains("/nonexistent-folder/out.png"));
}

// Each row carries its own program name, as these go straight to the parser. "0x100" is a width of
// 0 and a height of 100, not a hexadecimal number, and is refused for its zero side.
TEST(RunnerScreenshot, screenshot_and_frame_size_options_are_parsed_and_bad_sizes_refused) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int width, height;
        const char* error;
    } cases[] = {
        {{"lumenvale", "--frame-size", "720x1280", "--screenshot", "a.png"}, true, 720, 1280, ""},
        {{"lumenvale", "--frame-size", "720"}, false, 0, 0, "--frame-size wants WIDTHxHEIGHT"},
        {{"lumenvale", "--frame-size", "0x100"}, false, 0, 0, "not '0x100'"},
        {{"lumenvale", "--frame-size", "10x-3"}, false, 0, 0, "not '10x-3'"},
        {{"lumenvale", "--screenshot"}, false, 0, 0, "--screenshot needs a value"},
    };
    for (const auto& c : cases) {
        RunnerArguments r = parseRunnerArguments(static_cast<int>(c.args.size()), c.args.data());
        ASSERT_EQ(r.options.has_value(), c.ok) << c.args.back();
        if (!c.ok) {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
            // A refused row has no options, so the checks below would dereference an empty
            // optional.
            continue;
        }
        EXPECT_EQ(r.options->frameWidth, c.width);
        EXPECT_EQ(r.options->frameHeight, c.height);
        // The name can be fixed here because just one row of the table is accepted.
        EXPECT_EQ(r.options->screenshot, "a.png");
    }
}

}  // namespace
