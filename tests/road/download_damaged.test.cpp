// A new device's download meets a damaged file from the resource server: a master table cut short on its
// way, or a table's archive that unpacks to far more than the list says. The file is not recorded, the
// download stops at its retry dialog, and the device's next start, with the server mended, fetches that
// file again and reaches the home screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"
#include "TestSupport.h"
#include "ZipBytes.h"

namespace {

constexpr const char* kGetFile = "ResourceService.getFile";

std::string startEvents() {
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    return "1 " + start + "\nwhen call QorService.checkTallowinId +10 " + start + "\n";
}

void replaceFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::size_t fetchesOf(lvgateway::LoopbackGateway& gateway, const std::string& download) {
    std::size_t n = 0;
    for (const lvgateway::GatewayCall& call : gateway.callsTo(kGetFile)) n += call.arg(2) == download ? 1 : 0;
    return n;
}

TEST(Road, download_damaged) {
    struct Case {
        const char* what;
        const char* download;
        std::string (*damage)(const std::string& whole);
    } cases[] = {
        {"a table cut short", "json/mst_character.enc", [](const std::string& whole) { return whole.substr(0, 1000); }},
        {"an archive that unpacks to 200 KB", "json/mst_experience.zip",
         [](const std::string&) { return lvtest::zipOf({{"mst_experience.enc", std::string(200 * 1024, '\0'), true}}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lvtest::RoadTest road;
        ASSERT_TRUE(road.ready()) << road.why();
        const std::string served = road.deployment() + "/resources/" + c.download;
        const std::string whole = lvtest::readFile(served);
        ASSERT_FALSE(whole.empty()) << served;
        ASSERT_NO_FATAL_FAILURE(replaceFile(served, c.damage(whole)));

        lvtest::RunnerOutcome run = road.run(startEvents() + "when call ResourceService.getList +300 quit\n", 1500);
        EXPECT_EQ(0, run.status) << run.output;
        EXPECT_EQ(1u, fetchesOf(road.gateway(), c.download));
        EXPECT_NE(std::string::npos, run.output.find("listed")) << "the size is what failed";
        EXPECT_NE(std::string::npos, run.output.find("the server sent no file"));
        for (const std::string& line : road.trace()) EXPECT_EQ(std::string::npos, line.find("screen 101")) << line;

        ASSERT_NO_FATAL_FAILURE(replaceFile(served, whole));
        road.gateway().clearCalls();
        run = road.run(startEvents() + "when screen 101 +10 quit\n", 1500, lvtest::RoadTest::Data::Kept);
        EXPECT_EQ(0, run.status) << run.output;
        EXPECT_TRUE(road.expectTraceInOrder({"call ResourceService.getList 10000", "screen 101"}));
        EXPECT_EQ(1u, fetchesOf(road.gateway(), c.download)) << "fetched again, as it was never recorded";
    }
}

}  // namespace
