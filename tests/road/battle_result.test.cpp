// The player left in the normal quest restarts into the battle and finishes it: won, the result scene
// reports it and the player taps through the panels, sends the helper a friend request, and the refresh
// brings the quest screen, from which the footer goes home; given up, only the loss is reported, no panel
// shows, and the refresh still brings the quest screen. Either report, once accepted, takes the save file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleResultScene.h"
#include "BattleRoad.h"
#include "CardBattle.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "ServerCallTest.h"

namespace {

namespace br = sample::battleresult;
using battleroad::kHeight;
using battleroad::rgb;
using battleroad::script;
using battleroad::touch;

// A point of the artwork (design points from the bottom left) as a frame pixel (from the top left).
struct Point {
    int x, y;
};
Point framePoint(float x, float yUp) { return {static_cast<int>(x), kHeight - static_cast<int>(yUp)}; }
std::string touchAt(float x, float yUp) {
    const Point p = framePoint(x, yUp);
    return touch(p.x, p.y);
}

// The battle's own fast button and pause button, and the pause menu's give-up button, as the battle
// places them.
constexpr float kFastX = 50, kFastY = 36, kPauseX = 572, kPauseY = 1066, kGiveUpX = 320, kGiveUpY = 217;
// A point of the result scene between the panels' symbols (and of the field, away from the cards), where
// a tap only steps the panels.
constexpr float kStepX = 322, kStepY = 545;

// A tap every `every` frames from `first` on: the battle's win waits for one, and so does each panel.
std::string steadyTaps(unsigned first, unsigned last, unsigned every) {
    std::string text;
    for (unsigned frame = first; frame <= last; frame += every)
        text += std::to_string(frame) + " " + touchAt(kStepX, kStepY) + "\n";
    return text;
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

constexpr const char* kRefreshChain[] = {"call PlayerService.getNowPlayerStatusAll 10000",
                                         "call QuestService.getQuestDetail 10000",
                                         "call PlayerService.getNewInformation 10000"};

const std::vector<std::string> kScenes = {"scene CardBattle", "scene BattleResultScene", "scene MainScene"};

TEST(Road, battle_result_won) {
    lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string party = road.dataFolder() + "/../party-panel.png";
    const std::string card = road.dataFolder() + "/../card-effect.png";
    const std::string saveFile = road.dataFolder() + "/" + GameManager::kSaveFileName;
    constexpr unsigned kFrames = 6000;
    const auto home = sample::messagebars::footerButtonTap(1);
    const std::string events =
        battleroad::entryEvents() +
        script({"when scene CardBattle +20 " + touchAt(kFastX, kFastY),
                "when dialog " + std::string(BattleResultScene::kTracePanel) + " 1 +2 screenshot " + party,
                "when dialog ResultEffectLayer 0 +2 screenshot " + card,
                // The friend request's yes, then the sent panel's OK: both on symbol 4 of their scene.
                "when dialog " + std::string(BattleResultScene::kTracePanel) + " 12 +4 " +
                    touch(br::symbolBox(4)),
                "when dialog " + std::string(BattleResultScene::kTracePanel) + " 15 +4 " +
                    touch(br::symbolBox(4)),
                "when screen 202 +40 " + touch(home.x, home.y), "when screen 101 +10 quit"}) +
        steadyTaps(200, kFrames, 25);
    const lvtest::RunnerOutcome run = road.run(events, kFrames);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    const std::string panel = std::string("dialog ") + BattleResultScene::kTracePanel + " ";
    const std::string popup = std::string("dialog ") + BattleResultScene::kTracePopup + " ";
    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(),
                    {"call QuestService.winBattle 10000", panel + "1", panel + "4", popup + "5", popup + "7",
                     panel + "7", "dialog ResultEffectLayer 0", "dialog NewCharacterDetailLayer 0",
                     panel + "9", panel + "12", "call FriendService.sendFriendRequest 10000", panel + "15"});
    expected.insert(expected.end(), std::begin(kRefreshChain), std::end(kRefreshChain));
    expected.insert(expected.end(), {"scene MainScene", "screen 202", "screen 101"});
    EXPECT_TRUE(road.expectTraceInOrder(expected));
    // The report goes as the result scene enters, so its reply may come before the scene has faded in.
    EXPECT_TRUE(road.expectTraceInOrder(kScenes));

    // A normal quest's report: the log id and the 36 status strings, no numbers and no digest.
    const auto reports = road.gateway().callsTo("QuestService.winBattle");
    ASSERT_EQ(1u, reports.size());
    const std::vector<std::string> sent = lvtest::ownArgumentsOf(reports[0]);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(sample::battlefield::kQuestLogId, sent[0]);
    EXPECT_EQ(36, std::count(sent[1].begin(), sent[1].end(), ',') + 1) << sent[1];
    const auto requests = road.gateway().callsTo("FriendService.sendFriendRequest");
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(sample::battlefield::kInQuestHelper.id, lvtest::ownArgumentsOf(requests[0]).at(0));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.loseBattle").empty());

    // The party panel: the first member's face set stands on symbol 11, centred and raised 8, its face
    // left of and below the centre. The card effect: the new youkai's body over symbol 9.
    const sample::uikit::Box member = br::symbolBox(11);
    const sample::uikit::Box& face = sample::uikit::kFaceBox;
    const Point onFace = framePoint(member.left + member.width / 2 + face.left + 20,
                                    member.bottom + member.height / 2 + 8 + face.bottom + 30);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(party, onFace.x, onFace.y, rgb(sample::home::kFaceColour), 6));
    const sample::uikit::Box body = br::symbolBox(9);
    const Point onBody = framePoint(body.left + body.width / 2, body.bottom + body.height / 2);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(card, onBody.x, onBody.y, rgb(br::kNewYoukaiBodyColour), 6));
    EXPECT_FALSE(exists(saveFile)) << "the accepted report took the save file";
    EXPECT_FALSE(exists(road.dataFolder() + "/" + CardBattle::kResumeFile));
}

TEST(Road, battle_result_given_up) {
    lvtest::RoadTest road(sample::battlefield::kInQuestPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string saveFile = road.dataFolder() + "/" + GameManager::kSaveFileName;
    const std::string events =
        battleroad::entryEvents() +
        script({"when scene CardBattle +40 " + touchAt(kPauseX, kPauseY),
                "when dialog " + std::string(sample::battlepanels::kPauseMenuAnimation) + " +20 " +
                    touchAt(kGiveUpX, kGiveUpY),
                "when dialog " + std::string(sample::battlepanels::kGiveUpAnimation) + " +20 " +
                    touch(sample::battlepanels::kYesBox),
                "when screen 202 +10 quit"});
    const lvtest::RunnerOutcome run = road.run(events, 1500);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    std::vector<std::string> expected = battleroad::entryTrace();
    expected.insert(expected.end(), {"dialog " + std::string(sample::battlepanels::kGiveUpAnimation) + " 52",
                                     "call QuestService.loseBattle 10000"});
    expected.insert(expected.end(), std::begin(kRefreshChain), std::end(kRefreshChain));
    expected.insert(expected.end(), {"scene MainScene", "screen 202"});
    EXPECT_TRUE(road.expectTraceInOrder(expected));
    // The report goes as the result scene enters, so its reply may come before the scene has faded in.
    EXPECT_TRUE(road.expectTraceInOrder(kScenes));
    const auto losses = road.gateway().callsTo("QuestService.loseBattle");
    ASSERT_EQ(1u, losses.size());
    EXPECT_EQ(sample::battlefield::kQuestLogId, lvtest::ownArgumentsOf(losses[0]).at(0));
    EXPECT_TRUE(road.gateway().callsTo("QuestService.winBattle").empty());
    for (const std::string& line : road.trace())
        EXPECT_EQ(std::string::npos, line.find(BattleResultScene::kTracePanel))
            << "no panel after a loss: " << line;
    EXPECT_FALSE(exists(saveFile)) << "the accepted loss took the save file";
}

}  // namespace
