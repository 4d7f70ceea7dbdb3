// A restarted game of the player left in the normal quest's battle: the title logs in, the download finds
// the device up to date and the unfinished quest, and the battle begins again from the save file.

#include <gtest/gtest.h>

#include <string>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"

namespace {

std::string touch(const sample::title::ButtonPlace& p) {
    return "touch " + std::to_string(p.x) + " " + std::to_string(p.y);
}

TEST(Road, battle_win) {
    lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string start = touch(sample::title::kTouchStart);
    const std::string events = "1 " + start + "\n" +                          // the platform login
                               "when call QorService.checkTallowinId +10 " + start + "\n" +  // the sign-in
                               "when scene CardBattle +5 quit\n";
    const lvtest::RunnerOutcome run = road.run(events, 600);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder(
        {"scene TitleScene", "call QorService.checkTallowinId 10000", "call SystemService.getServerStatus 10000",
         "call AccountService.existingUserLogin 10000", "call QuestService.getLastQuest 10000",
         "call ResourceService.getList 10001", "scene CardBattle"}));
    // Nothing is fetched again, and no player data is asked for before the battle.
    EXPECT_TRUE(road.gateway().callsTo("ResourceService.getFile").empty());
    EXPECT_TRUE(road.gateway().callsTo("PlayerService.getNowPlayerStatusAll").empty());
}

}  // namespace
