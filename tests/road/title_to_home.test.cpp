// From the title through the asset download to the home screen, twice on one device. The first start has
// fresh data: the quit question on the title is declined, the platform login and the sign-in run, every
// asset comes once (each a little late, so the download can be seen under way), and the home screen opens
// with the login bonus, the friend notice and the notice board. The second start finds everything in
// place: nothing is downloaded, and the footer switches screens.

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

using sample::uikit::Box;
using roadevents::rgb;
using roadevents::script;

// A box's centre as the runner's touches give it (frame pixels from the top left).
struct Point {
    int x, y;
};
Point centre(const Box& b) {
    return {static_cast<int>(b.left + b.width / 2),
            static_cast<int>(sample::SampleDeployment::kDesignHeight - (b.bottom + b.height / 2))};
}
std::string touch(const Box& b) {
    const Point p = centre(b);
    return "touch " + std::to_string(p.x) + " " + std::to_string(p.y);
}
std::string touch(const sample::title::ButtonPlace& p) {
    return "touch " + std::to_string(p.x) + " " + std::to_string(p.y);
}
// A point inside a box, `dx` points from its left edge, at its middle height.
Point inside(const Box& b, float dx) { return {static_cast<int>(b.left + dx), centre(b).y}; }

constexpr const char* kGetFile = "ResourceService.getFile";

}  // namespace

TEST(Road, title_to_home) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    road.gateway().inject(kGetFile, {lvgateway::GatewayFault::Delay, -1, std::chrono::milliseconds(100)});
    const std::string mid = road.deployment() + "/../mid-download.png";
    const std::string start = touch(sample::title::kTouchStart);
    const std::string events = script({
        "1 back",
        "when dialog DialogLayer 202 +12 " + touch(sample::uikit::kDialogNoBox),
        "40 " + start,                                        // the platform login
        "when call QorService.checkTallowinId +10 " + start,  // the sign-in
        "when call ResourceService.getList +20 screenshot " + mid,
        // The day's sheet, then the total's.
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        // The board opens after the notices' last call; it is closed, and the run ends.
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +80 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 3000);
    EXPECT_EQ(0, run.status) << run.output;
    // A plain run from the title to the home screen and through its entry popups is clean.
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    EXPECT_TRUE(road.expectTraceInOrder(
        {"dialog DialogLayer 202", "call QorService.checkTallowinId 10000",
         "call SystemService.getServerStatus 10000", "call AccountService.existingUserLogin 10000",
         "title-layer 3", "call ResourceService.getList 10000", "scene TransitionScene", "scene MainScene",
         "screen 101", "dialog LoginBonusLayer 0", "dialog DialogLayer 515", "dialog InformationLayer 0"}));

    // Every listed asset came once.
    std::map<std::string, int> fetched;
    // The download name comes before the version, after the account's arguments.
    for (const lvgateway::GatewayCall& call : road.gateway().callsTo(kGetFile))
        ++fetched[call.arg(call.argCount() - 2)];
    sample::SampleDeployment listed(lvtest::RoadTest::kKeys);
    sample::buildSample(listed);
    std::map<std::string, int> expected;
    for (const sample::SampleFile& f : listed.files())
        if (f.isDownloaded()) expected[f.downloadName()] = 1;
    EXPECT_EQ(expected, fetched);

    // Mid-download the gauge is filled at its left end and empty at its right.
    const Box gauge = sample::download::kGaugeBox;
    const Point left = inside(gauge, 4), right = inside(gauge, gauge.width - 4);
    EXPECT_TRUE(
        lvtest::RoadTest::expectPixel(mid, left.x, left.y, rgb(sample::download::kGaugeBarColour), 8));
    EXPECT_TRUE(
        lvtest::RoadTest::expectPixel(mid, right.x, right.y, rgb(sample::download::kGaugeBackColour), 8));

    // At home: the header bar along the top, the footer's home button, the day room above the doors.
    const std::string home = road.screenshot();
    const Point bar = inside(sample::mainframe::kHeaderBarBox, 8);
    EXPECT_TRUE(
        lvtest::RoadTest::expectPixel(home, bar.x, bar.y, rgb(sample::mainframe::kHeaderBarColour), 8));
    const Point homeButton = inside(sample::messagebars::footerButtonBox(1), 5);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(home, homeButton.x, homeButton.y,
                                              rgb(sample::messagebars::kHomeButtonColour), 8));
    const Box door = sample::home::kLeftDoorBox;
    const Point room{
        static_cast<int>(door.width / 2),
        static_cast<int>(sample::SampleDeployment::kDesignHeight - (door.bottom + door.height)) - 40};
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(home, room.x, room.y, rgb(sample::home::kDayRoomColour), 8));

    // The second start on the same device: nothing to download; the footer switches screens, the shown
    // screen's button does nothing, and the back key's question declined keeps the home screen.
    road.gateway().clearCalls();
    // The notice board comes again and is closed. A `when` line needs a trace line of its own, and the
    // home button tapped on the home screen writes none: that tap comes at a fixed frame, well after the
    // rest, and the run ends on its frame count.
    const std::string second = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touch(sample::messagebars::footerButtonTap(2)),
        "when screen 201 +40 " + touch(sample::messagebars::footerButtonTap(1)),
        "when screen 101 +40 back",
        "when dialog DialogLayer 211 +12 " + touch(sample::uikit::kDialogNoBox),
        "900 " + touch(sample::messagebars::footerButtonTap(1)),
    });
    const lvtest::RunnerOutcome again = road.run(second, 960, lvtest::RoadTest::Data::Kept);
    EXPECT_EQ(0, again.status) << again.output;
    EXPECT_TRUE(
        road.expectTraceInOrder({"call ResourceService.getList 10001", "scene MainScene", "screen 101",
                                 "screen 201", "screen 101", "dialog DialogLayer 211"}));
    EXPECT_TRUE(road.gateway().callsTo(kGetFile).empty());
    // The declined question and the home button on the home screen add no switch.
    int homes = 0;
    std::string lastScreen;
    for (const std::string& line : road.trace())
        if (line.find(" screen ") != std::string::npos) {
            homes += line.ends_with(" screen 101") ? 1 : 0;
            lastScreen = line.substr(line.find(" screen ") + 1);
        }
    EXPECT_EQ(2, homes);
    EXPECT_EQ("screen 101", lastScreen);
    const Point stillHome = room;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(road.screenshot(), stillHome.x, stillHome.y,
                                              rgb(sample::home::kDayRoomColour), 8));
}
