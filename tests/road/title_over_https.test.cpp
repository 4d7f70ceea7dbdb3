// The title's first calls over https: the gateway serves with the certificate the sample made, and the
// game checks it against the authority it ships. With another authority in its place, the check fails
// and the sign-in ends in the server-error dialog instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"
#include "TestSupport.h"
#include "TopLayer.h"

namespace {

std::string titleTouch() {
    return "touch " + std::to_string(sample::core::kTitleTouchX) + " " + std::to_string(sample::core::kTitleTouchY);
}

TEST(Road, title_over_https) {
    lvtest::RoadTest road({}, lvtest::RoadTest::Transport::Https);
    ASSERT_TRUE(road.ready()) << road.why();
    ASSERT_EQ(0u, road.gateway().baseUrl().rfind("https://", 0));
    const lvtest::RunnerOutcome run =
        road.run("1 " + titleTouch() + "\nwhen call QorService.checkTallowinId +2 quit\n", 300);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"scene TitleScene", "call QorService.checkTallowinId 10000"}));
    EXPECT_EQ(1u, road.gateway().callsTo("QorService.checkTallowinId").size());
}

TEST(Road, title_over_https_with_another_authority) {
    lvtest::RoadTest road({}, lvtest::RoadTest::Transport::Https);
    ASSERT_TRUE(road.ready()) << road.why();
    // An authority of its own, which never signed the gateway's certificate, in place of the sample's.
    lvtest::TempDir other;
    const std::string made = other.str() + "/other.crt";
    ASSERT_EQ(0, std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " +
                              other.str() + "/other.key -out " + made + " -days 2 -subj /CN=another >/dev/null 2>&1")
                                 .c_str()));
    const std::string pem = lvtest::readFile(made);
    ASSERT_NE("", pem);
    {
        std::ofstream packaged(road.deployment() + "/assets/" + TopLayer::kCaSource, std::ios::binary | std::ios::trunc);
        packaged << pem;
        ASSERT_TRUE(packaged.good());
    }
    // The platform login fails quietly and the account stays; the sign-in that follows ends in the
    // server-error dialog.
    const lvtest::RunnerOutcome run =
        road.run("1 " + titleTouch() + "\nwhen call QorService.checkTallowinId +10 " + titleTouch() +
                     "\nwhen dialog DialogLayer +2 quit\n",
                 900);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder(
        {"scene TitleScene", "call QorService.checkTallowinId none", "call SystemService.getServerStatus none"}));
    bool dialog = false;
    for (const std::string& line : road.trace()) dialog = dialog || line.find(" dialog DialogLayer ") != std::string::npos;
    EXPECT_TRUE(dialog) << "the server-error dialog";
    EXPECT_TRUE(road.gateway().calls().empty()) << "nothing reached the server";
}

}  // namespace
