// The friend screens and the ranking event played as the player gets there: the footer's friend button
// to the hub, the friend list and a friend's popup, a search by ID ending in a friend request, the
// received request accepted from its row; then home, whose quest button leads to the running ranking
// event, its list and its rank rewards' page.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace f = sample::friends;
namespace rk = sample::ranking;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

std::string touchAt(float x, float y) {
    return "touch " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(kHeight - y));
}
// A box around a row's origin, for the row whose centre is at (x, y) on the screen.
std::string touchInRow(const Box& b, float x, float y) { return touchAt(x + b.left + b.width / 2, y + b.bottom + b.height / 2); }

TEST(Road, socialFriends) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string list = road.deployment() + "/../friend_list.png";
    const std::string hub = road.deployment() + "/../ranking_hub.png";
    const std::string ranked = road.deployment() + "/../ranking_list.png";
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    const auto footer = [](int button) {
        const sample::title::ButtonPlace p = sample::messagebars::footerButtonTap(button);
        return "touch " + std::to_string(p.x) + " " + std::to_string(p.y);
    };
    // The first row's centre: the list stacks its rows from its top, a margin below it.
    const float rowX = 320;
    const float friendRowY = f::kListTop - f::kListMargin - f::kFriendRowBox.height / 2;
    const float requestRowY = f::kRequestListTop - f::kListMargin - f::kRequestRowBox.height / 2;
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + footer(5),
        // The hub, then the list and the first friend's popup.
        "when screen 401 +30 " + touch(f::kHubButtonBoxes[0]),
        "when screen 402 +40 " + touchAt(rowX, friendRowY),
        "when dialog FriendPopupLayer 505 +30 screenshot " + list,
        "after +2 " + touch(f::kPopupButtonBoxes[3]),
        "after +30 " + touch(f::kReturnBox),
        // The search: an ID typed into the box, the player found and asked.
        "when screen 401 +30 " + touch(f::kHubButtonBoxes[2]),
        "when screen 404 +30 " + touchInRow(f::kSearchEntryBox, f::kSearchBoxX, f::kSearchBoxY),
        "after +2 text " + std::string(sample::servercalls::kStranger.id),
        "after +2 key return",
        "after +2 " + touchInRow(f::kSearchButtonBox, f::kSearchBoxX, f::kSearchBoxY),
        "when dialog DialogLayer 519 +40 " + touch(sample::uikit::kDialogYesBox),
        "when call FriendService.sendFriendRequest +10 " + touch(f::kReturnBox),
        // The received request, accepted from its row.
        "when screen 401 +30 " + touch(f::kHubButtonBoxes[1]),
        "when screen 403 +40 " + touchInRow(f::kAcceptBox, rowX, requestRowY),
        "when dialog DialogLayer 513 +30 " + touch(sample::uikit::kDialogYesBox),
        "when dialog DialogLayer 514 +30 " + touch(sample::uikit::kDialogOkBox),
        // Home, and the quest button to the running ranking event.
        "after +30 " + footer(1),
        "when screen 101 +60 " + touch(sample::home::kMenuButtonBoxes[1]),
        "when screen 701 +40 screenshot " + hub,
        "after +1 " + touch(rk::kHubButtonBoxes[0]),
        "when call QuestService.getRankingList +40 screenshot " + ranked,
        "after +1 " + touch(rk::kReturnBox),
        "when screen 701 +40 " + touch(rk::kHubButtonBoxes[1]),
        "when screen 705 +40 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 4000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    EXPECT_TRUE(road.expectTraceInOrder({"screen 401", "screen 402", "call FriendService.getMyFriend 10000",
                                         "dialog FriendPopupLayer 505", "screen 401", "screen 404",
                                         "call PlayerService.getOtherPlayer 10000", "dialog DialogLayer 519",
                                         "call FriendService.sendFriendRequest 10000", "screen 401", "screen 403",
                                         "dialog DialogLayer 513", "call FriendService.acceptFriendRequest 10000",
                                         "dialog DialogLayer 514", "screen 101", "screen 701",
                                         "call QuestService.getRankingPoint 10000", "screen 703",
                                         "call QuestService.getRankingList 10000", "screen 701", "screen 705",
                                         "call QuestService.getRankingRewardList 10000"}));

    // The ID typed is the one searched for, and the request goes to the player found.
    const auto searches = road.gateway().callsTo("PlayerService.getOtherPlayer");
    ASSERT_EQ(1u, searches.size());
    EXPECT_EQ(sample::servercalls::kStranger.id, searches[0].arg(searches[0].argCount() - 1));
    const auto requests = road.gateway().callsTo("FriendService.sendFriendRequest");
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(sample::servercalls::kStranger.id, requests[0].arg(requests[0].argCount() - 1));
    const auto accepts = road.gateway().callsTo("FriendService.acceptFriendRequest");
    ASSERT_EQ(1u, accepts.size());
    EXPECT_EQ(sample::servercalls::kFriendRequest.id, accepts[0].arg(accepts[0].argCount() - 1));

    // The list under its popup: the popup's plate over the middle, the first row's plate at its right end
    // (beside the popup), the popup's back button.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(list, static_cast<int>(f::kPopupPlateBox.left + 20),
                                              static_cast<int>(kHeight - (f::kPopupPlateBox.bottom + 200)),
                                              rgb(f::kPopupPlateColour), 10));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(list, static_cast<int>(rowX + f::kFriendRowBox.left + f::kFriendRowBox.width - 6),
                                              static_cast<int>(kHeight - (friendRowY + f::kFriendRowBox.bottom + 10)),
                                              rgb(f::kFriendRowColour), 10));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(list, static_cast<int>(f::kPopupButtonBoxes[3].left + 6),
                                              static_cast<int>(kHeight - (f::kPopupButtonBoxes[3].bottom + 6)),
                                              {200, 200, 200}, 10));

    // The ranking hub's strip shows the event's first top picture; the list its ranked players' rows.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(hub, 20, static_cast<int>(kHeight - (rk::kStripBox.bottom + 20)),
                                              rgb(rk::kTopImageColours[0]), 10));
    const float rankRowY = f::kListTop - f::kListMargin - rk::kRankRowBox.height / 2;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(ranked, static_cast<int>(rowX + rk::kRankRowBox.left + rk::kRankRowBox.width - 6),
                                              static_cast<int>(kHeight - (rankRowY + rk::kRankRowBox.bottom + 6)),
                                              rgb(rk::kRankRowColour), 10));
}

}  // namespace
