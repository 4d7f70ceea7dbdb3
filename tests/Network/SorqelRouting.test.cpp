/*
 * Checks how a client learns its two server addresses. The tests put a routing text behind a
 * loopback gateway, build an AmfClient and read the game and resource addresses back from the
 * shared SorqelRouting. The text is a count, a comma, then entries shaped selector,host/resource;
 * where the first slash ends the host. Texts, settings and faults must be in place before the
 * client is built. SorqelRouting is a singleton, so the result of one round has to give way to
 * that of the next.
 */
#include "SorqelRouting.h"

#include "AmfClient.h"
#include "AppConfig.h"
#include "LoopbackGateway.h"
#include "ServerApiEnvironment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

using lvgateway::GatewayCall;
using lvgateway::LoopbackGateway;
using lvgateway::ServerApiEnvironment;

namespace {

class SorqelRoutingTest : public ::testing::Test {
protected:
    // The servers a routing text gives build 14, as the transport sets them up (with the gateway path).
    std::pair<std::string, std::string> route(const std::string& text) {
        env.gateway().setRoutingText(text);
        AmfClient client;
        SorqelRouting* r = SorqelRouting::getInstance();
        // The pair holds strings of its own, game server first and resource server second, so they
        // outlive the client built above.
        return {r->getNowWebServer(), r->getNowResourceServer()};
    }
    ServerApiEnvironment env;
};

TEST_F(SorqelRoutingTest, takesTheFirstEntryWhoseSelectorNamesTheBuild) {
    const std::string none = "http://Amfphp/index.php";
    struct Case {
        const char* name;
        std::string text;
        std::string game;
        std::string resource;
    } cases[] = {
        {"one entry", "1,14,game.example/http://res.example/;", "http://game.example/Amfphp/index.php",
         "http://res.example/Amfphp/index.php"},
        {"the matching one of several", "3,12,a.example/http://ra/;14,b.example/http://rb/;15,c.example/http://rc/;",
         "http://b.example/Amfphp/index.php", "http://rb/Amfphp/index.php"},
        {"a selector listing several builds", "1,13|14|15,multi.example/http://rm/;",
         "http://multi.example/Amfphp/index.php", "http://rm/Amfphp/index.php"},
        {"two matching entries: the first wins", "2,14,first.example/http://r1/;14,second.example/http://r2/;",
         "http://first.example/Amfphp/index.php", "http://r1/Amfphp/index.php"},
        {"digits in the host do not select", "1,9,host14.example/http://r14/;", none, "Amfphp/index.php"},
        {"count 0 takes nothing", "0,14,game.example/http://res/;", none, "Amfphp/index.php"},
        {"no entry for the build", "2,12,a/http://ra/;13,b/http://rb/;", none, "Amfphp/index.php"},
        {"a count past the entries there are", "5,14,only.example/http://ro/;",
         "http://only.example/Amfphp/index.php", "http://ro/Amfphp/index.php"},
        {"text without a comma", "14", none, "Amfphp/index.php"},
        {"empty text", "", none, "Amfphp/index.php"},
    };
    // The order of the rows matters: the row with digits in the host follows rows that found a
    // server, so an address left over from the row before would fail it.
    for (const auto& c : cases) {
        auto [game, resource] = route(c.text);
        EXPECT_EQ(c.game, game) << c.name;
        EXPECT_EQ(c.resource, resource) << c.name;
    }
}

// Numbers are compared by value and as whole runs of digits: "014" and "v14" give 14, while "114"
// and "140" do not, and "1|4" is 1 and 4. The twenty nines exceed 64 bits and must not wrap round
// to a match.
TEST_F(SorqelRoutingTest, aSelectorNamesBuild14OnlyWhenOneOfItsNumbersIs14) {
    struct Case {
        const char* selector;
        bool names14;
    } cases[] = {
        {"14", true},      {"13|14", true},  {"14|15", true},  {"12|13|14|15", true}, {"014", true},
        {"v14", true},     {"114", false},   {"140", false},   {"1|4", false},        {"141|114", false},
        {"13|114", false}, {"", false},      {"abc", false},   {"99999999999999999999", false},
    };
    for (const auto& c : cases) {
        // An entry behind the one under test catches the build when the selector does not.
        auto [game, resource] =
            route("2," + std::string(c.selector) + ",sel.example/http://rs/;14,next.example/http://rn/;");
        // For "114" the first entry is passed over and next.example comes back; for "13|14" the
        // first entry wins and sel.example does.
        EXPECT_EQ(c.names14 ? "http://sel.example/Amfphp/index.php" : "http://next.example/Amfphp/index.php", game)
            << c.selector;
        EXPECT_EQ(c.names14 ? "http://rs/Amfphp/index.php" : "http://rn/Amfphp/index.php", resource) << c.selector;
    }
}

TEST_F(SorqelRoutingTest, readsAtMostTenEntries) {
    std::string text = "11,";
    // The selectors run from 90 to 99, so none of these ten entries can match and the eleventh is
    // the sole candidate.
    for (int i = 0; i < 10; ++i) text += "9" + std::to_string(i) + ",h" + std::to_string(i) + "/http://r/;";
    const std::string eleventh = "14,eleventh.example/http://r11/;";
    auto [game, resource] = route(text + eleventh);
    // The count says 11 and the eleventh entry matches, yet the limit of ten wins over the count.
    EXPECT_EQ("http://Amfphp/index.php", game);
    // The same entry at the tenth place is read.
    std::string ten = "10,";
    // Nine fillers, 90 to 98, move the matching entry to place ten, the last one that is read.
    for (int i = 0; i < 9; ++i) ten += "9" + std::to_string(i) + ",h" + std::to_string(i) + "/http://r/;";
    auto [game10, resource10] = route(ten + eleventh);
    EXPECT_EQ("http://eleventh.example/Amfphp/index.php", game10);
    EXPECT_EQ("http://r11/Amfphp/index.php", resource10);
}

TEST_F(SorqelRoutingTest, theGatewaySchemeSettingChoosesHttps) {
    AppConfig::shared().set(SorqelRouting::kGatewaySchemeKey, "https");
    EXPECT_EQ("https://game.example/Amfphp/index.php", route("1,14,game.example/http://res/;").first);
    // A scheme other than http or https is not passed through; the address falls back to http.
    AppConfig::shared().set(SorqelRouting::kGatewaySchemeKey, "gopher");
    EXPECT_EQ("http://game.example/Amfphp/index.php", route("1,14,game.example/http://res/;").first);
}

TEST_F(SorqelRoutingTest, fetchesTheTextWithOneGetFromTheVersionServer) {
    route("1,14,game.example/http://res/;");
    std::vector<GatewayCall> calls = env.gateway().calls();
    // Reading both servers after the client is built must cause no second fetch. The assertion
    // also guards the index used below.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("GET", calls[0].httpMethod);
    EXPECT_EQ("/version", calls[0].path);
}

TEST_F(SorqelRoutingTest, aFailedFetchLeavesNoServer) {
    struct Case {
        const char* name;
        std::string url;
    } cases[] = {
        {"nothing listens", "http://127.0.0.1:1/version"},
        {"the server answers 404", env.gateway().versionUrl()},
        {"the server answers 500 with a text", env.gateway().versionUrl()},
    };
    env.gateway().setRoutingText("");  // the gateway answers 404 without a text
    for (const auto& c : cases) {
        // The extra set-up hangs on the "500" in the row's name, so renaming that row would drop
        // it.
        if (std::string(c.name).find("500") != std::string::npos) {
            // The body sent with the 500 is a valid routing text, so the row proves that the
            // status counts and not just the body.
            env.gateway().setRoutingText("1,14,game.example/http://res/;");
            env.gateway().inject(LoopbackGateway::kRoutingTarget, {lvgateway::GatewayFault::Http500, 1});
        }
        AppConfig::shared().set(AmfClient::kVersionServerKey, c.url);
        // A new capture in each round makes every failure log its own message.
        lvtest::LogCapture log;
        AmfClient client;
        EXPECT_EQ("http://Amfphp/index.php", SorqelRouting::getInstance()->getNowWebServer()) << c.name;
        EXPECT_EQ("Amfphp/index.php", SorqelRouting::getInstance()->getNowResourceServer()) << c.name;
        EXPECT_TRUE(log.contains("routing fetch")) << c.name;
    }
}

TEST_F(SorqelRoutingTest, aVersionServerThatDoesNotAnswerIsGivenUpAfterTheRoutingTimeOut) {
    AppConfig::shared().set(SorqelRouting::kRoutingTimeoutKey, "300");
    env.gateway().setRoutingText("1,14,late.example/http://res/;");
    // The reply comes after 3000 ms and the time-out is 300 ms. The bound of 2500 ms leaves room
    // for a slow machine, yet still fails a client that waits for the reply.
    env.gateway().inject(LoopbackGateway::kRoutingTarget, {lvgateway::GatewayFault::Delay, 1, std::chrono::milliseconds(3000)});
    const auto start = std::chrono::steady_clock::now();
    AmfClient client;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    // The delayed text names late.example, which must not appear after the fetch was given up.
    EXPECT_EQ("http://Amfphp/index.php", SorqelRouting::getInstance()->getNowWebServer());
}

}  // namespace
