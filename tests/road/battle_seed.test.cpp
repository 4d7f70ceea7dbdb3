// One script on one seed plays one battle: two fresh devices run the same restarted quest battle on
// automatic attack, and their traces (every line at its frame) and last frames are the same, byte for
// byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BattleRoad.h"

namespace {

namespace bf = sample::battlefield;
using battleroad::kHeight;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Played {
    int status = -1;
    std::vector<std::string> trace;
    std::string lastFrame;
};

Played play(const std::string& runnerArguments) {
    lvtest::RoadTest road(bf::kInQuestPlayer);
    EXPECT_TRUE(road.ready()) << road.why();
    std::string taps;
    for (int frame = 300; frame < 2400; frame += 30)
        taps += std::to_string(frame) + " " + battleroad::touch(320, kHeight / 2) + "\n";
    const std::string events =
        battleroad::entryEvents() + battleroad::script({"when scene BattleResultScene +5 quit"}) + taps;
    const lvtest::RunnerOutcome run = road.run(events, 2400, lvtest::RoadTest::Data::Fresh, runnerArguments);
    EXPECT_EQ(0, run.status) << run.output;
    return {run.status, road.trace(), bytesOf(road.screenshot())};
}

TEST(Road, battle_seed) {
    const Played first = play({});
    const Played second = play({});
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_FALSE(first.lastFrame.empty());
    EXPECT_TRUE(first.lastFrame == second.lastFrame) << "the last frames differ";
    // The battle ran to its end in both, with its rounds told.
    const auto has = [&first](const std::string& text) {
        for (const std::string& line : first.trace)
            if (line.substr(line.find(' ') + 1) == text) return true;
        return false;
    };
    EXPECT_TRUE(has("battle round 1"));
    EXPECT_TRUE(has("battle round 2"));
    EXPECT_TRUE(has("battle end win"));
}

}  // namespace
