// A battle fought by hand: the player left in a quest whose device has automatic attack off starts the
// game again, and the battle begins anew with every gauge full (the player's hot spring and gate are at
// their top level). Every youkai waits for the player's tap on an enemy. The finger held on a youkai's
// skill button opens its board once the field is calm, and a tap on the middle enemy kills it with the
// skill; a tap on the enemy in its counter stance comes while no youkai waits and sends nobody (the
// poison and counter road shows a counter's strike); the leader's soul dragged onto the possessing
// youkai and confirmed makes its possession form, and the leader's skill sets off the possession bomb,
// which fells the enemy in the stance. The reviver brings the middle enemy back, and taps strike it and
// the reviver until the win is reported and its result scene comes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRoad.h"
#include "LoopbackGateway.h"

namespace {

namespace bf = sample::battlefield;
namespace bs = sample::battleskills;
using battleroad::enemy;
using battleroad::kHeight;
using battleroad::rgb;
using battleroad::skillButton;
using battleroad::slotPoint;
using battleroad::soulButton;
using battleroad::touch;
// The possession board's confirm button, which the battle layer makes at (180, 319).
const std::string kConfirmPossession = touch(180, kHeight - 319);

TEST(Road, battle_by_hand) {
    lvtest::RoadTest road(bf::kHandPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string standing = road.deployment() + "/../standing.png";
    const std::string board = road.deployment() + "/../board.png";
    const std::string revived = road.deployment() + "/../revived.png";
    const std::string won = road.deployment() + "/../won.png";
    std::vector<std::string> lines = {
        "when battle round 1 +10 screenshot " + standing,
        "after +10 down " + skillButton(bf::kHandSkillSlot),
        "when dialog skill_board 1 +4 screenshot " + board,
        "after +1 up " + skillButton(bf::kHandSkillSlot),
        "after +4 " + enemy(1),
        "after +30 " + enemy(2),
        // Held until the field is calm, then dragged onto the possessing youkai.
        "after +40 down " + soulButton(bf::kHandSoulSlot),
        "after +90 move " + slotPoint(bf::kHandPossessedSlot, -80, 0),
        "after +2 move " + slotPoint(bf::kHandPossessedSlot, 0, 0),
        "after +2 up " + slotPoint(bf::kHandPossessedSlot, 0, 0),
        "when dialog hyoui_board 1 +4 " + kConfirmPossession,
        // The reviver's turn comes while the party waits for taps.
        "after +160 screenshot " + revived,
    };
    // Then round the field: whichever the reviver brings back is struck again.
    const int order[] = {1, 0, 2};
    for (int i = 0; i < 120; ++i) lines.push_back("after +12 " + enemy(order[i / 4 % 3]));
    std::string events = battleroad::entryEvents();
    for (const std::string& line : lines) events += line + "\n";
    events += battleroad::script({"when battle end win +1 screenshot " + won,
                                  "when battle end win +60 " + touch(320, kHeight / 2),
                                  "after +30 " + touch(320, kHeight / 2), "when scene BattleResultScene +5 quit"});
    const lvtest::RunnerOutcome run = road.run(events, 2400);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));

    // The battle's one call is the win's report; nothing is lost on the way.
    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(), {"call QuestService.winBattle 10000", "scene BattleResultScene"});
    EXPECT_EQ(expected, battleroad::scenesAndCallsUntil(road, "scene BattleResultScene"));
    EXPECT_TRUE(road.expectTraceInOrder({"scene CardBattle", "battle round 1", "dialog skill_board 1",
                                         "dialog hyoui_board 1", "battle end win", "call QuestService.winBattle 10000",
                                         "scene BattleResultScene"}));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.loseBattle").empty());
    EXPECT_EQ(1u, road.gateway().callsTo("QuestService.winBattle").size());

    // The skill board over the field while it waits for the target.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(board, static_cast<int>(bs::kPanelPlateBox.left) + 20,
                                              kHeight - static_cast<int>(bs::kPanelPlateBox.bottom) - 96,
                                              rgb(bs::kPanelPlateColour), 8));
    // The three enemies while round 1 stands; after the bomb only the reviver and the enemy it brought
    // back, drawn in its own slot; at the win every one has left the field.
    const auto art = [](const std::string& png, int i) {
        return lvtest::RoadTest::expectPixel(png, bf::kEnemyX[i], kHeight - bf::kEnemyY + 60, rgb(bf::kEnemyArtColour),
                                             8);
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(art(standing, i));
        EXPECT_EQ(i < 2, static_cast<bool>(art(revived, i)));
        EXPECT_FALSE(art(won, i));
    }
}

}  // namespace
