// Gems bought where the player runs short of them: the shopper, without gems, taps the summon top's single
// pull, answers the gem-short question with yes and lands in the gem shop; the age notice passes by, the
// month's total comes, the first pack is chosen and confirmed, the server checks and then accepts the
// purchase the store stand-in made, the granted message shows, and back on the summon top the same pull
// now leads to its start screen.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace g = sample::gacha;
namespace s = sample::shop;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::script;
using roadevents::touch;

std::string touchAt(int x, int y) { return "touch " + std::to_string(x) + " " + std::to_string(y); }
int traced(const std::vector<std::string>& trace, const std::string& line) {
    int n = 0;
    for (const std::string& t : trace)
        if (t.substr(t.find(' ') + 1) == line) ++n;
    return n;
}

TEST(Road, gem_purchase) {
    lvtest::RoadTest road(s::kPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string start = touchAt(sample::title::kTouchStart.x, sample::title::kTouchStart.y);
    const auto footer = sample::messagebars::footerButtonTap(4);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touchAt(footer.x, footer.y),
        "when screen 301 +40 " + touch(g::pullBox(160)),
        "when dialog ShopAgreeLayer 0 +30 " + touch(sample::uikit::kPopupRightButtonBox),
        "when dialog ShopListLayer 0 +40 " + touchAt(s::kRowCentreX, s::rowCentreY(0)),
        "when dialog ShopAgreeLayer 0 +30 " + touch(sample::uikit::kPopupRightButtonBox),
        "when dialog ShopCheckLayer 0 +30 " + touch(sample::uikit::kPopupCentreButtonBox),
        "after +60 " + touch(g::pullBox(160)),
        "when screen 304 +20 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 5000, lvtest::RoadTest::Data::Fresh, "--purchase buy");
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"screen 301", "dialog ShopAgreeLayer 0", "dialog GemShopLayer 0",
                                         "call StoreService.getAmountThisMonth 10000", "dialog ShopListLayer 0",
                                         "dialog ShopAgreeLayer 0", "call StoreService.buyCheck 10000",
                                         "call StoreService.buyGemAndroid 10000", "dialog ShopCheckLayer 0",
                                         "screen 304"}));
    EXPECT_EQ(1, traced(road.trace(), "call StoreService.buyGemAndroid 10000")) << "one purchase, sent once";
    EXPECT_EQ(1u, road.gateway().callsTo("StoreService.buyGemAndroid").size());
    EXPECT_EQ(std::string::npos, run.output.find("E/")) << run.output;
    // The message after the purchase is the granted one: the pull the shopper could not pay now leads on.
}

}  // namespace
