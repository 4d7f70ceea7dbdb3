// The other menu played as the player gets there, by the player with a full present box: from home to the
// menu, its notices, the box (two pages; the first present claimed), a gift code typed in, a new name, the
// picture book and one youkai's page, help, the transfer links, and the logout back to the title, whose
// platform login runs again.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace o = sample::other;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

std::string touchAt(float x, float y) {
    return "touch " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(kHeight - y));
}

TEST(Road, socialOther) {
    lvtest::RoadTest road(o::kPresentsPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string box = road.deployment() + "/../presents.png";
    const std::string book = road.deployment() + "/../book.png";
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    const float firstCellX = 10 + 24 + o::kCellSize / 2.0f, firstCellY = 140 + 740 - 20 - o::kCellSize / 2.0f;
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touch(sample::home::kMenuButtonBoxes[3]),
        // The notices from the menu.
        "when screen 801 +40 " + touch(o::menuButtonBox(101)),
        "when dialog InformationLayer 0 +70 " + touch(sample::information::kOkBox),
        // The box: the first page, its first present claimed.
        "after +40 " + touch(o::menuButtonBox(102)),
        "when screen 802 +70 screenshot " + box,
        "after +2 " + touchAt(o::kFirstPresentX, o::kFirstPresentY),
        "when call PresentboxService.checkPresentBox +30 " + touch(sample::uikit::kDialogOkBox),
        "after +20 " + touch(o::kReturnBox),
        // A gift code.
        "when screen 801 +40 " + touch(o::menuButtonBox(110)),
        "when screen 803 +60 " + touch(o::kCodeEntryBox),
        "after +2 text " + std::string(o::kGiftCode),
        "after +2 key return",
        "after +2 " + touch(o::kPopupLeftBox),
        "when call SerialcodeService.procSerialCode +30 " + touch(sample::uikit::kDialogOkBox),
        // A new name.
        "when screen 801 +40 " + touch(o::menuButtonBox(106)),
        "when screen 804 +60 " + touchAt(o::kConfigFirstRowX + o::kConfigEntryBox.left + o::kConfigEntryBox.width / 2,
                                         o::kConfigFirstRowY),
        "after +2 text " + std::string(o::kNewName),
        "after +2 key return",
        "after +2 " + touchAt(o::kConfigFirstRowX + o::kConfigChangeBox.left + o::kConfigChangeBox.width / 2,
                              o::kConfigFirstRowY + o::kConfigChangeBox.bottom + o::kConfigChangeBox.height / 2),
        "after +30 " + touch(o::kPopupLeftBox),
        "when call AccountService.changeUserName +40 " + touch(o::kPopupCentreBox),
        "after +30 " + touch(o::kReturnBox),
        // The picture book and its first youkai.
        "when screen 801 +40 " + touch(o::menuButtonBox(104)),
        "when screen 805 +60 screenshot " + book,
        "after +2 " + touchAt(firstCellX, firstCellY),
        "when screen 809 +90 back",
        "when screen 805 +60 " + touch(o::kReturnBox),
        // Help, the transfer links, the logout.
        "when screen 801 +40 " + touch(o::menuButtonBox(105)),
        "when screen 806 +60 " + touch(o::kReturnBox),
        "when screen 801 +40 " + touch(o::menuButtonBox(108)),
        "when screen 810 +60 " + touch(o::kReturnBox),
        "when screen 801 +40 " + touch(o::kLogoutBox),
        "after +40 " + touch(o::kPopupLeftBox),
        "when scene TitleScene +10 " + start,
        "when call QorService.checkTallowinId +10 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 6000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"scene MainScene", "screen 101", "screen 801", "dialog InformationLayer 0",
                                         "screen 802", "call PresentboxService.checkPresentBox 10000", "screen 803",
                                         "call SerialcodeService.procSerialCode 10000", "screen 804",
                                         "call AccountService.changeUserName 10000", "screen 805", "screen 809",
                                         "screen 805", "screen 806", "screen 810", "dialog LogoutDialogLayer 0",
                                         "scene TitleScene", "call QorService.checkTallowinId 10000"}));

    // The claim named the first present alone; the code went as typed, the name as the player made it.
    const auto claims = road.gateway().callsTo("PresentboxService.checkPresentBox");
    ASSERT_EQ(1u, claims.size());
    const auto codes = road.gateway().callsTo("SerialcodeService.procSerialCode");
    ASSERT_EQ(1u, codes.size());
    EXPECT_EQ(o::kGiftCode, codes[0].arg(codes[0].argCount() - 1));
    const auto names = road.gateway().callsTo("AccountService.changeUserName");
    ASSERT_EQ(1u, names.size());
    EXPECT_EQ(std::string(sample::servercalls::kPlayerName) + o::kNewName, names[0].arg(names[0].argCount() - 1));

    // The box: its first row drawn, the pager's row at the end of the page.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(box, static_cast<int>(o::kFirstPresentX + 270),
                                              static_cast<int>(kHeight - (o::kFirstPresentY + 45)),
                                              rgb(o::kPresentRowColour), 8));
    // The book: the first youkai met shows its face in its tip (off the face's label in the middle).
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(book, static_cast<int>(firstCellX - 30), static_cast<int>(kHeight - (firstCellY + 25)),
                                              rgb(sample::home::kFaceColour), 12));
}

}  // namespace
