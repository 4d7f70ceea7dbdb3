// A downloaded master table the parser cannot hold: the youkai table arrives with a cost past the double
// range. The game must not abort: the master-load dialog shows and leads back to the title. The next start
// on the same device asks for the whole list again and fetches that one table anew; once the server holds
// a sound file again, the game reaches the home screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BattleRoad.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"
#include "SOutil.h"

namespace {

using battleroad::script;
using battleroad::touch;

constexpr const char* kTable = "json/mst_character.enc";
constexpr const char* kGetFile = "ResourceService.getFile";
constexpr const char* kGetList = "ResourceService.getList";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

std::vector<std::string> fetchedNames(lvgateway::LoopbackGateway& gateway) {
    std::vector<std::string> names;
    // The download name comes before the version, after the account's arguments.
    for (const lvgateway::GatewayCall& call : gateway.callsTo(kGetFile)) names.push_back(call.arg(call.argCount() - 2));
    return names;
}

}  // namespace

TEST(Road, damaged_master_download) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string served = road.deployment() + "/resources/" + kTable;
    const std::string sound = readFile(served);
    std::string text;
    ASSERT_TRUE(SOutil::decipherWhole(sound, lvtest::RoadTest::kKeys.data, &text));
    // A number past the double range in place of a long value (a number, or digits as a text), padded to
    // its length: the file keeps the size the asset list gives it, so it is recorded as downloaded and only
    // its parse fails.
    const std::regex longNumber("\"[a-z_]+\":(\"[0-9]{4,}\"|[0-9]{5,})");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, longNumber)) << "the youkai table has no long number";
    std::string damaged = text;
    damaged.replace(static_cast<std::size_t>(found.position(1)), static_cast<std::size_t>(found.length(1)),
                    "1e999" + std::string(static_cast<std::size_t>(found.length(1)) - 5, ' '));
    ASSERT_TRUE(writeFile(served, SOutil::encipherWhole(damaged, lvtest::RoadTest::kKeys.data)));
    const std::string start = touch(sample::title::kTouchStart.x, sample::title::kTouchStart.y);
    const std::string ok = touch(sample::uikit::kDialogOkBox);
    const lvtest::RunnerOutcome first = road.run(script({
                                                     "40 " + start,
                                                     "when call QorService.checkTallowinId +10 " + start,
                                                     "when dialog DialogLayer 108 +30 " + ok,
                                                     "when dialog DialogLayer 108 +120 quit",
                                                 }),
                                                 3000);
    EXPECT_EQ(0, first.status) << first.output;
    EXPECT_TRUE(road.expectTraceInOrder({"call ResourceService.getList 10000", "dialog DialogLayer 108",
                                         "scene TitleScene"}));
    const std::vector<std::string> firstFetched = fetchedNames(road.gateway());
    EXPECT_NE(firstFetched.end(), std::find(firstFetched.begin(), firstFetched.end(), kTable));
    for (const std::string& line : road.trace()) EXPECT_EQ(std::string::npos, line.find(" screen ")) << line;

    // The server holds the sound table again; the same device starts once more.
    ASSERT_TRUE(writeFile(served, sound));
    road.gateway().clearCalls();
    const lvtest::RunnerOutcome second = road.run(script({
                                                      "1 " + start,
                                                      "when call QorService.checkTallowinId +10 " + start,
                                                      "when screen 101 +20 quit",
                                                  }),
                                                  3000, lvtest::RoadTest::Data::Kept);
    EXPECT_EQ(0, second.status) << second.output;
    const std::vector<lvgateway::GatewayCall> lists = road.gateway().callsTo(kGetList);
    ASSERT_EQ(1u, lists.size());
    // The list's recorded version was cleared, so the server is asked for the whole list.
    EXPECT_EQ("0", lists.front().arg(lists.front().argCount() - 1));
    EXPECT_EQ(std::vector<std::string>{kTable}, fetchedNames(road.gateway()));
    EXPECT_TRUE(road.expectTraceInOrder({"call ResourceService.getList 10000", "scene MainScene", "screen 101"}));
}
