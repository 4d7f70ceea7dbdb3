// The restarted battle of the player left in the normal quest, given up: the app goes to the background
// and comes back, which opens the pause menu; the settings panel opens and closes again, and the give-up
// question answered yes ends the battle. The result scene reports the loss, and nothing else is sent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BattleRoad.h"
#include "GameManager.h"
#include "LoopbackGateway.h"

namespace {

namespace bp = sample::battlepanels;
using battleroad::touch;

TEST(Road, battle_giveup) {
    lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string menu = road.deployment() + "/../menu.png";
    const std::string events =
        battleroad::entryEvents() +
        battleroad::script({
            "when scene CardBattle +90 background",
            "after +10 foreground",
            "when dialog " + std::string(bp::kPauseMenuAnimation) + " 51 +18 screenshot " + menu,
            "after +2 " + touch(bp::kSettingsButtonBox),
            "when dialog " + std::string(bp::kSettingsAnimation) + " 56 +20 " + touch(bp::kSettingsCloseBox),
            // The menu comes back with its buttons once the panel's and its own scenes have played.
            "after +30 " + touch(bp::kGiveUpButtonBox),
            "when dialog " + std::string(bp::kGiveUpAnimation) + " 52 +20 " + touch(bp::kYesBox),
            "when scene BattleResultScene +5 quit",
        });
    const lvtest::RunnerOutcome run = road.run(events, 900);
    EXPECT_EQ(0, run.status) << run.output;

    // Each panel as it opens; the given-up battle shows no continue offer. The result scene reports the
    // loss as it is made, before it comes on.
    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(),
                    {"dialog out_3-2_battle_menu 51", "dialog btl_menu_2 56", "dialog out_3-4_giveup 52",
                     "call QuestService.loseBattle 10000", "scene BattleResultScene"});
    EXPECT_TRUE(road.expectTraceInOrder(expected));
    std::vector<std::string> calls = battleroad::entryTrace();
    calls.insert(calls.end(), {"call QuestService.loseBattle 10000", "scene BattleResultScene"});
    EXPECT_EQ(calls, battleroad::scenesAndCallsUntil(road, "scene BattleResultScene"));
    for (const std::string& line : road.trace())
        EXPECT_EQ(std::string::npos, line.find(" dialog out_3-6_continue")) << line;

    // The menu's counters show their numbers (nothing is found yet: a 0 each) in its doubled digits, the
    // units' digit hung left of the counter place's bottom-left corner.
    for (int object = 2; object <= 15; ++object) {
        SCOPED_TRACE(object);
        const sample::uikit::Box place = bp::pauseCounterBox(object);
        EXPECT_TRUE(lvtest::RoadTest::expectPixel(menu, static_cast<int>(place.left) - 6,
                                                  battleroad::kHeight - static_cast<int>(place.bottom),
                                                  {sample::battlefield::kDoubledDigitColour.r,
                                                   sample::battlefield::kDoubledDigitColour.g,
                                                   sample::battlefield::kDoubledDigitColour.b},
                                                  8));
    }

    // Given up (result 3): the loss of the quest's battle is reported, no win, and once the server has
    // taken it the save file is gone.
    const auto losses = road.gateway().callsTo("QuestService.loseBattle");
    ASSERT_EQ(1u, losses.size());
    EXPECT_EQ(sample::battlefield::kQuestLogId, losses[0].arg(5));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.winBattle").empty());
    EXPECT_FALSE(std::filesystem::exists(road.dataFolder() + "/" + GameManager::kSaveFileName));
}

}  // namespace
