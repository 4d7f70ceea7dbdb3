// Fresh data, the sample player: a touch on the title's start mark shows the publisher's login, the desktop host
// answers with its member id, and the game server's platform login answers with the sample account.

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"
#include "desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using roadevents::rgb;

TEST(Road, title_platform_login) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string touch =
        std::to_string(sample::core::kTitleTouchX) + " " + std::to_string(sample::core::kTitleTouchY);
    const lvtest::RunnerOutcome run =
        road.run("1 touch " + touch + "\nwhen call QorService.checkTallowinId +2 quit\n", 300);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"scene TitleScene", "title-layer 1", "call QorService.checkTallowinId 10000"}));

    const auto calls = road.gateway().callsTo("QorService.checkTallowinId");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(DesktopHost::kMemberId, calls[0].arg(1));
    // The title's artwork: the start mark under the touch, the background around it, and no restore
    // button while no account is stored.
    const std::string shot = road.screenshot();
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(shot, sample::title::kTouchStart.x - sample::title::kTouchStartWidth / 2 + 6,
                                              sample::title::kTouchStart.y - sample::title::kTouchStartHeight / 2 + 4,
                                              rgb(sample::title::kTouchStartColour), 4));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(shot, 5, 548, rgb(sample::title::kBackgroundColour), 4));
    const sample::title::ButtonPlace restore = sample::title::kButtonPlaces[sample::title::kButtons - 1];
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(shot, restore.x, restore.y, rgb(sample::title::kBackgroundColour), 4));
}

}  // namespace
