// The mansion played as the player gets there: from home to the mansion, whose visitors stand at the
// buildings upgraded far enough; the main house upgraded through the panel (its page then shows the next
// level and, once the panel closes, its first visitor comes); then the cat, whose collection leads to the
// screen of what it brought.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace r = sample::residence;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

// Inside visitor k of building b near its top-left corner (its label is in the middle), as a frame pixel.
struct Pixel {
    int x, y;
};
Pixel visitor(int building, int k) {
    return {static_cast<int>(r::kVisitorPlaces[building][0] + r::kVisitorStep * k + 4),
            static_cast<int>(kHeight - (r::kVisitorPlaces[building][1] + r::kVisitorSize - 4))};
}

TEST(Road, residence) {
    lvtest::RoadTest road(r::kPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string top = road.deployment() + "/../mansion.png";
    const std::string upgraded = road.deployment() + "/../upgraded.png";
    const std::string back = road.deployment() + "/../visitor.png";
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touch(sample::home::kMenuButtonBoxes[2]),
        "when screen 120 +40 screenshot " + top,
        "after +2 " + touch(r::kMainHouseBox),
        "after +40 " + touch(r::kStrengthBox),
        "after +30 " + touch(r::kConfirmYesBox),
        "when call PlayerService.levelupMansion +40 screenshot " + upgraded,
        "after +2 " + touch(r::kPageCloseBox),
        "after +30 screenshot " + back,
        "after +2 " + touch(r::kCatBox),
        "when screen 121 +40 " + touch(r::kCollectBox),
        "when screen 122 +30 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 3600);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"scene MainScene", "screen 101", "screen 120",
                                         "call PlayerService.levelupMansion 10000", "screen 121",
                                         "call PlayerService.bakenekoPickupMaterial 10000", "screen 122"}));

    // The request names the main house at its level before the upgrade, paid in materials.
    const auto levelups = road.gateway().callsTo("PlayerService.levelupMansion");
    ASSERT_EQ(1u, levelups.size());
    ASSERT_GE(levelups[0].argCount(), 8u);
    EXPECT_EQ("1", levelups[0].arg(5));
    EXPECT_EQ(std::to_string(r::kLevels[0]), levelups[0].arg(6));
    EXPECT_EQ("0", levelups[0].arg(7));

    // Visitors at 2, 6 and 10, none at 1: the warehouse one, the sub house two, the hot spring three, the
    // gate (at 3) one.
    const int shown[5] = {0, 1, 2, 3, 1};
    for (int b = 0; b < 5; ++b)
        for (int k = 0; k < 3; ++k) {
            const Pixel p = visitor(b, k);
            SCOPED_TRACE("building " + std::to_string(b + 1) + " visitor " + std::to_string(k));
            if (k < shown[b])
                EXPECT_TRUE(lvtest::RoadTest::expectPixel(top, p.x, p.y, rgb(r::kVisitorColours[k]), 8));
            else
                EXPECT_TRUE(lvtest::RoadTest::expectPixel(top, p.x, p.y, rgb(r::kGroundColour), 8));
        }
    // After the upgrade the panel's strength button is still there for the next level, and back on the
    // mansion the main house has its first visitor.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(upgraded, static_cast<int>(r::kStrengthBox.left + 10),
                                              static_cast<int>(kHeight - r::kStrengthBox.bottom - 10),
                                              rgb(r::kStrengthColour), 8));
    const Pixel first = visitor(0, 0);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(back, first.x, first.y, rgb(r::kVisitorColours[0]), 8));
    // What the cat brought: the large cat.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(road.screenshot(), static_cast<int>(r::kLargeCatBox.left + 20),
                                              static_cast<int>(kHeight - r::kLargeCatBox.bottom - 20),
                                              rgb(r::kLargeCatColour), 8));
}

}  // namespace
