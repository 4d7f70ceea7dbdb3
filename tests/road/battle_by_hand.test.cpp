// A battle fought by hand: the player left in a quest whose device has automatic attack off starts the
// game again, and the battle begins anew. Every youkai waits for the player's tap on an enemy; the taps
// choose the middle enemy first, then go round the three while they fight back (one takes a share of the
// youkai's life, one answers normal attacks, one would bring a fallen one back), until the win is
// reported and its result scene comes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRoad.h"
#include "LoopbackGateway.h"

namespace {

namespace bf = sample::battlefield;
using battleroad::kHeight;

lvtest::Rgb rgb(sample::Colour c) { return {c.r, c.g, c.b}; }

TEST(Road, battle_by_hand) {
    lvtest::RoadTest road(bf::kHandPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string standing = road.deployment() + "/../standing.png";
    const std::string won = road.deployment() + "/../won.png";
    const auto enemy = [](int i) { return battleroad::touch(bf::kEnemyX[i], kHeight - bf::kEnemyY); };
    // Once round 1 stands, a tap every 12 frames: the middle enemy alone at first, then the three in turn.
    // A youkai without a tap waits, and with it the whole field.
    std::string taps = "when battle round 1 +30 screenshot " + standing + "\nafter +10 " + enemy(1) + "\n";
    for (int i = 1; i < 40; ++i) taps += "after +12 " + enemy(1) + "\n";
    for (int i = 0; i < 150; ++i) taps += "after +12 " + enemy(i % 3) + "\n";
    const std::string events =
        battleroad::entryEvents() + taps +
        battleroad::script({"when battle end win +1 screenshot " + won,
                            "when battle end win +60 " + battleroad::touch(320, kHeight / 2),
                            "after +30 " + battleroad::touch(320, kHeight / 2), "when scene BattleResultScene +5 quit"});
    const lvtest::RunnerOutcome run = road.run(events, 3600);
    EXPECT_EQ(0, run.status) << run.output;

    // The battle's one call is the win's report; nothing is lost on the way.
    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(), {"call QuestService.winBattle 10000", "scene BattleResultScene"});
    EXPECT_EQ(expected, battleroad::scenesAndCallsUntil(road, "scene BattleResultScene"));
    EXPECT_TRUE(road.expectTraceInOrder({"scene CardBattle", "battle round 1", "battle end win",
                                         "call QuestService.winBattle 10000", "scene BattleResultScene"}));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.loseBattle").empty());
    EXPECT_EQ(1u, road.gateway().callsTo("QuestService.winBattle").size());

    // The three enemies' pictures while round 1 stands; at the win every one has left the field.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lvtest::RoadTest::expectPixel(standing, bf::kEnemyX[i], kHeight - bf::kEnemyY + 60,
                                                  rgb(bf::kEnemyArtColour), 8));
        EXPECT_FALSE(lvtest::RoadTest::expectPixel(won, bf::kEnemyX[i], kHeight - bf::kEnemyY + 60,
                                                   rgb(bf::kEnemyArtColour), 8));
    }
}

}  // namespace
