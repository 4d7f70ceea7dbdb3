// A restarted game of the player left in the normal quest's battle: the title logs in, the download finds
// the device up to date and the unfinished quest, and the battle begins again from the save file. With
// automatic attack on (the device's setting) the party clears both rounds by itself; the win's tap leads
// to the result scene, and the only call of the battle is the win's report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRoad.h"
#include "LoopbackGateway.h"

namespace {

namespace bf = sample::battlefield;
using battleroad::kHeight;
using battleroad::rgb;

TEST(Road, battle_win) {
    lvtest::RoadTest road(bf::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string firstRound = road.deployment() + "/../first-round.png";
    // Taps on the empty middle of the field do nothing until the won battle waits for one; they go on
    // long after the win, and the run ends when the result scene has come.
    std::string taps;
    for (int frame = 300; frame < 2400; frame += 30)
        taps += std::to_string(frame) + " " + battleroad::touch(320, kHeight / 2) + "\n";
    const std::string events = battleroad::entryEvents() +
                               battleroad::script({"when scene CardBattle +80 screenshot " + firstRound,
                                                   "when scene BattleResultScene +5 quit"}) +
                               taps;
    const lvtest::RunnerOutcome run = road.run(events, 2400);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));

    // Nothing is fetched again and no player data is asked for; the battle's one call is the win's report.
    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(), {"call QuestService.winBattle 10000", "scene BattleResultScene"});
    EXPECT_EQ(expected, battleroad::scenesAndCallsUntil(road, "scene BattleResultScene"));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.loseBattle").empty());
    const auto wins = road.gateway().callsTo("QuestService.winBattle");
    ASSERT_EQ(1u, wins.size());
    // After the five common arguments: the quest's log id and the party's 36 status texts.
    ASSERT_GE(wins[0].argCount(), 7u);
    EXPECT_EQ(bf::kQuestLogId, wins[0].arg(5));
    ASSERT_FALSE(wins[0].arguments[6].isnull());
    EXPECT_EQ(36u, wins[0].arguments[6]->children.size());

    // In the first round: the first small enemy's picture, below its name, and the counters panel under
    // the top bar, between the first two enemies.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(firstRound, bf::kEnemyX[0], kHeight - bf::kEnemyY + 60,
                                              rgb(bf::kEnemyArtColour), 8));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(firstRound, (bf::kEnemyX[0] + bf::kEnemyX[1]) / 2,
                                              kHeight - static_cast<int>(bf::kCountersBox.bottom) - 4,
                                              rgb(bf::kCountersColour), 8));
}

}  // namespace
