// The player left in a quest starts again with a damaged save file: one flipped bit in the middle of the
// enciphered file. The file does not read whole, so nothing of it is taken: the quest's battle is reported
// lost and the game goes on to the home screen without a battle and without a win.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BattleRoad.h"
#include "GameManager.h"
#include "LoopbackGateway.h"

namespace {

namespace fs = std::filesystem;

bool flipBit(const std::string& path, std::size_t at, int bit) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) return false;
    file.seekg(static_cast<std::streamoff>(at));
    char byte = 0;
    if (!file.get(byte)) return false;
    file.seekp(static_cast<std::streamoff>(at));
    file.put(static_cast<char>(byte ^ (1 << bit)));
    return file.good();
}

TEST(Road, resume_damaged_save) {
    struct Case {
        std::size_t byte;
        int bit;
    };
    for (const Case c : {Case{1044, 4}, Case{3000, 0}}) {
        SCOPED_TRACE("bit " + std::to_string(c.bit) + " of byte " + std::to_string(c.byte));
        lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
        ASSERT_TRUE(road.ready()) << road.why();
        road.freshData();
        const std::string save = road.dataFolder() + "/" + GameManager::kSaveFileName;
        ASSERT_GT(fs::file_size(save), c.byte);
        ASSERT_TRUE(flipBit(save, c.byte, c.bit));

        const lvtest::RunnerOutcome run = road.run(
            battleroad::entryEvents() + battleroad::script({"when screen 101 +30 quit"}), 900,
            lvtest::RoadTest::Data::Kept);
        EXPECT_EQ(0, run.status) << run.output;
        EXPECT_TRUE(road.expectTraceInOrder({"call QuestService.getLastQuest 10000",
                                             "call QuestService.loseBattle 10000", "screen 101"}));
        for (const std::string& line : road.trace()) EXPECT_EQ(std::string::npos, line.find("scene CardBattle")) << line;
        EXPECT_TRUE(road.gateway().callsTo("QuestService.winBattle").empty());
        const auto losses = road.gateway().callsTo("QuestService.loseBattle");
        ASSERT_EQ(1u, losses.size());
        EXPECT_EQ(sample::battlefield::kQuestLogId, losses[0].arg(5));
        EXPECT_NE(std::string::npos, run.output.find("short or damaged")) << "the damaged file is logged";
    }
}

}  // namespace
