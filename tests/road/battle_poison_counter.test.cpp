// Poison and a counter, fought by hand: the player left in a quest with automatic attack off starts the
// game again, with every gauge full. The poisoner's skill, held open on its board and confirmed on a
// lifted youkai, poisons every enemy, and each loses life after its own actions: the enemy that only
// attacks, never struck by a youkai, falls to its first tick. Taps send every youkai that waits at the
// enemy that has taken its counter stance, which strikes each back, until the ticks and the hits fell
// it too, and the win is reported and its result scene comes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRoad.h"
#include "LoopbackGateway.h"

namespace {

namespace bf = sample::battlefield;
using battleroad::enemy;
using battleroad::kHeight;
using battleroad::rgb;
using battleroad::skillButton;
using battleroad::slotPoint;
using battleroad::touch;
// The stage's two enemies stand in the first and the last enemy places.
constexpr int kAttacker = 0, kStance = 2;

// The lines of the trace, without their frame numbers, that start with `kind`.
std::vector<std::string> linesOf(const lvtest::RoadTest& road, const std::string& kind) {
    std::vector<std::string> out;
    for (const std::string& line : road.trace()) {
        const std::string text = line.substr(line.find(' ') + 1);
        if (text.starts_with(kind)) out.push_back(text);
    }
    return out;
}

TEST(Road, battle_poison_counter) {
    lvtest::RoadTest road(bf::kPoisonPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string standing = road.deployment() + "/../standing.png";
    const std::string poisoned = road.deployment() + "/../poisoned.png";
    const std::string won = road.deployment() + "/../won.png";
    std::string events = battleroad::entryEvents();
    events += battleroad::script({
        "when battle round 1 +10 screenshot " + standing,
        // Held until the field is calm; the board lifts the youkai, and a tap on the poisoner confirms.
        "after +10 down " + skillButton(bf::kPoisonerSlot),
        "when dialog skill_board 1 +4 up " + skillButton(bf::kPoisonerSlot),
        "after +4 touch " + slotPoint(bf::kPoisonerSlot, 0, 0),
        "when battle poison enemy +20 screenshot " + poisoned,
    });
    // Then every youkai that waits is sent at the enemy in its stance.
    for (int i = 0; i < 90; ++i) events += "after +10 " + enemy(kStance) + "\n";
    events += battleroad::script({
        "when battle end win +1 screenshot " + won,
        "when battle end win +60 " + touch(320, kHeight / 2),
        "after +30 " + touch(320, kHeight / 2),
        "when scene BattleResultScene +5 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 4000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));

    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(), {"call QuestService.winBattle 10000", "scene BattleResultScene"});
    EXPECT_EQ(expected, battleroad::scenesAndCallsUntil(road, "scene BattleResultScene"));
    EXPECT_TRUE(road.expectTraceInOrder({"scene CardBattle", "battle round 1", "dialog skill_board 1",
                                         "battle poison enemy", "battle counter youkai", "battle end win",
                                         "call QuestService.winBattle 10000", "scene BattleResultScene"}));
    // Only the stance strikes back and only the enemies are poisoned, each at least once.
    for (const std::string& line : linesOf(road, "battle counter ")) EXPECT_EQ("battle counter youkai", line);
    const std::vector<std::string> ticks = linesOf(road, "battle poison ");
    EXPECT_LE(2u, ticks.size());
    for (const std::string& line : ticks) EXPECT_EQ("battle poison enemy", line);
    EXPECT_EQ(1u, road.gateway().callsTo("QuestService.winBattle").size());
    EXPECT_TRUE(road.gateway().callsTo("QuestService.loseBattle").empty());

    const auto art = [](const std::string& png, int i) {
        return lvtest::RoadTest::expectPixel(png, bf::kEnemyX[i], kHeight - bf::kEnemyY + 60, rgb(bf::kEnemyArtColour),
                                             8);
    };
    // Both stand at the start; the attacker, never struck by a youkai, has fallen to its first tick while
    // the stance, of more life, still stands; at the win both have left the field.
    EXPECT_TRUE(art(standing, kAttacker));
    EXPECT_TRUE(art(standing, kStance));
    EXPECT_FALSE(art(poisoned, kAttacker));
    EXPECT_TRUE(art(poisoned, kStance));
    EXPECT_FALSE(art(won, kAttacker));
    EXPECT_FALSE(art(won, kStance));
}

}  // namespace
