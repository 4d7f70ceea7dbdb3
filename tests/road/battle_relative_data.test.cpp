// The player left in the normal quest starts the game again with the writable folder given as a relative
// path. The folder is taken as the same folder an absolute path names, so the save file is found and the
// battle resumes, as it does with an absolute path; no loss is reported.

#include <gtest/gtest.h>

#include <string>

#include "BattleRoad.h"
#include "LoopbackGateway.h"

namespace {

TEST(Road, battle_relative_data) {
    lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    road.useRelativeData();
    const lvtest::RunnerOutcome run =
        road.run(battleroad::entryEvents() + battleroad::script({"when scene CardBattle +10 quit"}), 900);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ(battleroad::entryTrace(), battleroad::scenesAndCallsUntil(road, "scene CardBattle"));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.loseBattle").empty());
}

}  // namespace
