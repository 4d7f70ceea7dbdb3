// The title of a device that has signed in before: its account and version labels, and the restore
// button's dialog. The version lies whole inside the frame; the dialog's three buttons each show, and
// its back button, the only way out, closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleRoad.h"
#include "CCImage.h"
#include "LoopbackGateway.h"

namespace {

namespace ui = sample::uikit;
using battleroad::kHeight;
using battleroad::touch;
using battleroad::rgb;

// The title's labels are drawn in (158, 158, 100) over its blue background: a pixel of them has far more
// red than the background's 30.
bool labelPixel(const uint8_t* p) { return p[0] > 100 && p[0] > p[2] + 20; }

// A pixel inside a box's left part, clear of its picture's centred text, of that colour.
::testing::AssertionResult shows(const std::string& png, const ui::Box& b, sample::Colour c) {
    return lvtest::RoadTest::expectPixel(png, static_cast<int>(b.left + 10),
                                         kHeight - static_cast<int>(b.bottom + b.height / 2), rgb(c), 8);
}

TEST(Road, title_restore) {
    lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    // The first start signs in and stores the account; the second shows the restore button.
    const lvtest::RunnerOutcome first = road.run(battleroad::entryEvents() + "when scene CardBattle +5 quit\n", 600);
    ASSERT_EQ(0, first.status) << first.output;

    const std::string title = road.deployment() + "/../title.png";
    const std::string dialog = road.deployment() + "/../restore.png";
    const sample::title::ButtonPlace restore = sample::title::kButtonPlaces[sample::title::kButtons - 1];
    const std::string events = battleroad::script({
        "8 screenshot " + title,
        "10 " + touch(restore.x, restore.y),
        "when dialog RestoreDialogLayer 0 +15 screenshot " + dialog,
        "after +1 " + touch(ui::kRestoreBackBox),
        "after +30 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 200, lvtest::RoadTest::Data::Kept);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"scene TitleScene", "dialog RestoreDialogLayer 0"}));

    // The version label, hung from x 571 at y 1070 (design points, y upward), ends inside the frame.
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageFile(title));
    int left = image->getWidth(), right = -1;
    for (int y = kHeight - 1086; y <= kHeight - 1054; ++y)
        for (int x = 540; x < image->getWidth(); ++x)
            if (labelPixel(image->getData().data() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GE(left, 571) << "the version begins at its place";
    EXPECT_GT(right, left) << "the version is drawn";
    EXPECT_LT(right, image->getWidth() - 4) << "the version runs off the right edge";

    // The dialog: easy and complete restore side by side, the back button below them, none hidden.
    EXPECT_TRUE(shows(dialog, ui::kRestoreEasyBox, ui::kRestoreEasyColour));
    EXPECT_TRUE(shows(dialog, ui::kRestoreCompleteBox, ui::kRestoreCompleteColour));
    EXPECT_TRUE(shows(dialog, ui::kRestoreBackBox, ui::kRestoreBackColour));
    // Its back button closes it: the title's background shows there again.
    EXPECT_TRUE(shows(road.screenshot(), ui::kRestoreBackBox, sample::title::kBackgroundColour));
}

}  // namespace
