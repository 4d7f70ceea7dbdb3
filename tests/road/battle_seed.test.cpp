// One script on one seed plays one battle: two fresh devices run the same restarted quest battle on
// automatic attack, and from the battle's scene to its result their traces (every line at its frame
// counted from that scene's) are the same, and so are their last frames, byte for byte. Server replies
// are left out, and what follows them: they come when the loopback server answers, a frame sooner or
// later.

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
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    // From the battle's scene on, each line's frame counted from that scene's.
    std::vector<std::string> battle;
    long start = -1;
    for (const std::string& line : road.trace()) {
        const long frame = std::stol(line.substr(0, line.find(' ')));
        const std::string text = line.substr(line.find(' ') + 1);
        if (start < 0 && text == "scene CardBattle") start = frame;
        if (start >= 0 && !text.starts_with("call ")) battle.push_back(std::to_string(frame - start) + " " + text);
        if (text.starts_with("battle end")) break;
    }
    return {run.status, battle, bytesOf(road.screenshot())};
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
