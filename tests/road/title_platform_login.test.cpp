// Fresh data, the sample player: a touch on the title shows the publisher's login, the desktop host
// answers with its member id, and the game server's platform login answers with the sample account.

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"
#include "desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    // The title shows no artwork yet: the frame is the cleared one.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(road.screenshot(), sample::core::kTitleTouchX,
                                              sample::core::kTitleTouchY, {0, 0, 0}, 4));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(road.screenshot(), 5, 5, {0, 0, 0}, 4));
}

}  // namespace
