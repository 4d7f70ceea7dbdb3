// A purchase paid on the device but never delivered, settled as the player meets it: the shopper's store
// holds the receipt of a pack bought before the game could hand it on. At the next start the download
// sends it and the server grants it, but the store cannot consume it (every consume fails), so it waits
// on. At the start after that the download sends it once more, the server answers that it has granted it
// already (10002), and the store consumes it: nothing is granted twice and nothing is left waiting.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/stat.h>

#include "desktop/DesktopStore.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"

namespace {

namespace s = sample::shop;
constexpr const char* kBuy = "StoreService.buyGemAndroid";

std::string script(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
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
    // The receipt as the store keeps it: the first pack, bought from the gem shop (bracket 2).
    road.freshData();
    const std::string receipt = road.dataFolder() + "/" + DesktopStore::kReceiptFile;
    const std::string paid = R"({"orderId":"desktop.0a1b2c3d4e5f6071","productId":"sample.gem.5",)"
                             R"("purchaseToken":"5e1f0c2a9b8d7e6f5e1f0c2a9b8d7e6f","developerPayload":"desktop:g1,3"})";
    {
        std::ofstream out(receipt, std::ios::binary);
        out << paid;
    }
    ASSERT_EQ(0, chmod(receipt.c_str(), 0600));

    const lvtest::RunnerOutcome first =
        road.run(toHome, 1200, lvtest::RoadTest::Data::Kept, "--purchase consume-fails");
    EXPECT_EQ(0, first.status) << first.output;
    EXPECT_TRUE(road.expectTraceInOrder({"call StoreService.buyGemAndroid 10000", "call ResourceService.getList 10000",
                                         "scene MainScene"}));
    ASSERT_EQ(1u, road.gateway().callsTo(kBuy).size());
    EXPECT_EQ(paid, road.gateway().callsTo(kBuy)[0].arg(5)) << "the receipt as the store gave it";
    EXPECT_FALSE(road.gateway().callsTo(kBuy)[0].arg(6).empty()) << "with its signature";
    struct stat st {};
    ASSERT_EQ(0, stat(receipt.c_str(), &st)) << "the consume failed: the receipt still waits";
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_EQ(std::string::npos, first.output.find("5e1f0c2a9b8d7e6f")) << "the token is never logged";
    EXPECT_EQ(std::string::npos, first.output.find("E/")) << first.output;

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
