// A purchase paid but never consumed, settled as the player meets it: the shopper buys gems where it runs
// short of them, the server grants them, but the store cannot consume the receipt (every consume fails),
// so it waits on. At the next start the download sends it once more, the server answers that it has
// granted it already (10002), and the store consumes it: nothing is granted twice, nothing left waiting.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <sys/stat.h>

#include "desktop/DesktopStore.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace s = sample::shop;
using roadevents::kHeight;
using roadevents::script;
constexpr const char* kBuy = "StoreService.buyGemAndroid";

int traced(const std::vector<std::string>& trace, const std::string& line) {
    int n = 0;
    for (const std::string& t : trace)
        if (t.substr(t.find(' ') + 1) == line) ++n;
    return n;
}

TEST(Road, gem_repair) {
    lvtest::RoadTest road(s::kPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    // Each start goes as far as the main scene: the download before it settles what the store holds.
    const std::string toHome = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when scene MainScene +5 quit",
    });
    // The first run buys where the shopper runs short of gems (the summon top's single pull), with a store
    // whose every consume fails: the server grants the pack, the game says so, the receipt stays.
    namespace g = sample::gacha;
        const auto touch = [](const sample::uikit::Box& b) {
        return "touch " + std::to_string(static_cast<int>(b.left + b.width / 2)) + " " +
               std::to_string(static_cast<int>(kHeight - (b.bottom + b.height / 2)));
    };
    const auto touchAt = [](int x, int y) { return "touch " + std::to_string(x) + " " + std::to_string(y); };
    const auto footer = sample::messagebars::footerButtonTap(4);
    const std::string buy = script({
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
    road.freshData();
    const std::string receipt = road.dataFolder() + "/" + DesktopStore::kReceiptFile;
    const lvtest::RunnerOutcome first =
        road.run(buy, 5000, lvtest::RoadTest::Data::Kept, "--purchase consume-fails");
    EXPECT_EQ(0, first.status) << first.output;
    EXPECT_TRUE(road.expectTraceInOrder({"dialog GemShopLayer 0", "call StoreService.buyCheck 10000",
                                         "call StoreService.buyGemAndroid 10000", "dialog ShopCheckLayer 0",
                                         "screen 304"}))
        << "granted: the pull the shopper could not pay leads on";
    ASSERT_EQ(1u, road.gateway().callsTo(kBuy).size());
    const std::string paid = road.gateway().callsTo(kBuy)[0].arg(5);
    EXPECT_NE(std::string::npos, paid.find("\"purchaseToken\"")) << "the receipt as the store gave it: " << paid;
    EXPECT_FALSE(road.gateway().callsTo(kBuy)[0].arg(6).empty()) << "with its signature";
    struct stat st {};
    ASSERT_EQ(0, stat(receipt.c_str(), &st)) << "the consume failed: the receipt still waits";
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_EQ(std::string::npos, first.output.find("purchaseToken")) << "the receipt is never logged";
    // The store failing to consume is the one fault of this run, and it is told.
    EXPECT_EQ("E/AppBilling: the consume of an accepted purchase did not start (0); the next repair retries it\n",
              lvtest::RoadTest::errorLines(first.output));

    const lvtest::RunnerOutcome second = road.run(toHome, 1200, lvtest::RoadTest::Data::Kept, "--purchase buy");
    EXPECT_EQ(0, second.status) << second.output;
    EXPECT_EQ(1, traced(road.trace(), "call StoreService.buyGemAndroid 10002"));
    EXPECT_EQ(0, traced(road.trace(), "call StoreService.buyGemAndroid 10000")) << "nothing granted twice";
    EXPECT_TRUE(road.expectTraceInOrder({"call StoreService.buyGemAndroid 10002", "scene MainScene"}));
    ASSERT_EQ(2u, road.gateway().callsTo(kBuy).size());
    EXPECT_EQ(paid, road.gateway().callsTo(kBuy)[1].arg(5)) << "the same receipt";
    EXPECT_NE(0, stat(receipt.c_str(), &st)) << "consumed";
    EXPECT_EQ(std::string::npos, second.output.find("E/")) << second.output;

    // A third start finds nothing waiting and sends nothing.
    const lvtest::RunnerOutcome third = road.run(toHome, 1200, lvtest::RoadTest::Data::Kept, "--purchase buy");
    EXPECT_EQ(0, third.status) << third.output;
    EXPECT_TRUE(road.expectTraceInOrder({"title-layer 3", "scene MainScene"}));
    EXPECT_EQ(2u, road.gateway().callsTo(kBuy).size());
}

}  // namespace
