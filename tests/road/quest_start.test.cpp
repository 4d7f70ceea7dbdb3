// The quest road played as the player gets there: the footer's quest button opens the quest top with the
// cat on the area of the newest stage; that area's button leads to its stages, the current stage's row
// to the helper choice (the helpers fetched, the stranger's leader showing its high form), the first
// helper to the party screen, and its start button sends the quest start and changes into the battle.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "LoopbackGateway.h"
#include "QuestHelperLayer.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace q = sample::quests;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

std::string at(const char* event, const Box& b) {
    return std::string(event) + " " + std::to_string(static_cast<int>(b.left + b.width / 2)) + " " +
           std::to_string(static_cast<int>(kHeight - (b.bottom + b.height / 2)));
}

TEST(Road, quest_start) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string top = road.deployment() + "/../quest-top.png";
    const std::string stages = road.deployment() + "/../stages.png";
    const std::string helpers = road.deployment() + "/../helpers.png";
    const std::string party = road.deployment() + "/../party.png";
    const std::string held = road.deployment() + "/../party-leader-skills.png";
    const std::string start = touch(sample::title::kTouchStart);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touch(sample::messagebars::footerButtonTap(2)),
        "when screen 201 +50 screenshot " + top,
        "after +2 " + touch(q::kAreaButtonBox),
        "when screen 202 +50 screenshot " + stages,
        "after +2 " + touch(q::kStageRowBox),
        "when call QuestService.getHelper +40 screenshot " + helpers,
        "after +2 " + touch(q::kFirstHelperBox),
        "when screen 205 +50 screenshot " + party,
        // On the second party's page (its leader has a leader skill) the leader-skill button is held
        // down, the balloon up, then let go, and the first page comes back for the start.
        "after +2 " + touch(q::kPartyRightArrowBox),
        "after +30 " + at("down", q::kLeaderSkillButtonBox),
        "after +12 screenshot " + held,
        "after +2 " + at("up", q::kLeaderSkillButtonBox),
        "after +12 " + touch(q::kPartyLeftArrowBox),
        "after +30 " + touch(q::kStartBox),
        "when scene CardBattle +20 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 4000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    EXPECT_TRUE(road.expectTraceInOrder({"scene MainScene", "screen 101", "screen 201", "screen 202",
                                         "screen 203", "call QuestService.getHelper 10000", "screen 205",
                                         "call QuestService.normalQuest 10000", "scene CardBattle"}));

    // The start names the stage, the helper, its leader's attribute, the party and the leader's youkai.
    const auto starts = road.gateway().callsTo("QuestService.normalQuest");
    ASSERT_EQ(1u, starts.size());
    ASSERT_GE(starts[0].argCount(), 5u);
    const std::size_t first = starts[0].argCount() - 5;
    EXPECT_EQ(sample::servercalls::kNormalQuestDetailId, starts[0].arg(first));
    EXPECT_EQ(sample::servercalls::kCurrentPartyId, starts[0].arg(first + 3));

    // The cat stands over the marker of the newest stage's area (the second), on the map.
    const int catX = static_cast<int>(q::kMapBox.left + 160 * 2);
    const int catY = static_cast<int>(kHeight - (q::kMapBox.bottom + 300 + 50));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(top, catX, catY, rgb(q::kCatColour), 8));
    // The area in the strip's middle is open (not cleared): its picture's state.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(top, static_cast<int>(q::kAreaButtonBox.left + 10),
                                              static_cast<int>(kHeight - q::kAreaButtonBox.bottom - 10),
                                              rgb(q::kAreaStateColours[0]), 8));
    // The stage row and the start button are drawn.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(stages, static_cast<int>(q::kStageRowBox.left + 300),
                                              static_cast<int>(kHeight - q::kStageRowBox.bottom - 10),
                                              rgb(q::kRowColour), 8));
    // The helpers: friends first, the stranger third, whose leader's high-form badge sits on its face's
    // lower right. Rows stand from the list's top less its margin, a row and a margin apart.
    const float rowHeight = q::kFirstHelperBox.height;
    auto badgeAt = [&](int row) {
        const float centreY = QuestHelperLayer::kListY + QuestHelperLayer::kListHeight - QuestHelperLayer::kListMargin -
                              rowHeight / 2 - (rowHeight + QuestHelperLayer::kListMargin) * static_cast<float>(row);
        // The face stands at the row's left; the badge 30 to 60 right of its centre and 30 to 60 below.
        return std::pair<int, int>(320 - 230 + 33, static_cast<int>(kHeight - (centreY - 33)));
    };
    const lvtest::Rgb badge{200, 60, 200};
    const auto [x, y] = badgeAt(2);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(helpers, x, y, badge, 8));
    for (int row : {0, 1}) {
        SCOPED_TRACE("friend row " + std::to_string(row));
        const auto [fx, fy] = badgeAt(row);
        EXPECT_FALSE(lvtest::RoadTest::expectPixel(helpers, fx, fy, badge, 8));
    }
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(party, static_cast<int>(q::kStartBox.left + 6),
                                              static_cast<int>(kHeight - q::kStartBox.bottom - 6),
                                              rgb(q::kStartColour), 8));
    // Held, the leader-skill balloon stands over the lower part of the screen, its headings' places drawn;
    // not before.
    const int balloonX = static_cast<int>(q::kLeaderBalloonBox.left + q::kLeaderBalloonBox.width - 5);
    const int balloonY = static_cast<int>(kHeight - (q::kLeaderBalloonBox.bottom + 40));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(held, balloonX, balloonY, rgb(q::kLeaderBalloonColour), 8));
    EXPECT_FALSE(lvtest::RoadTest::expectPixel(party, balloonX, balloonY, rgb(q::kLeaderBalloonColour), 8));
    // The page leader's heading is written in white over its place, from the place's left.
    const Box& leaderHeading = q::kLeaderBalloonTexts[0];
    int white = 0;
    for (int px = static_cast<int>(leaderHeading.left); px < static_cast<int>(leaderHeading.left + 200); ++px)
        if (lvtest::RoadTest::expectPixel(held, px, static_cast<int>(kHeight - (leaderHeading.bottom + leaderHeading.height / 2)),
                                          {255, 255, 255}, 40))
            ++white;
    EXPECT_GT(white, 10);
    const Box& heading = q::kLeaderBalloonTexts[2];
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(held, static_cast<int>(heading.left + heading.width - 4),
                                              static_cast<int>(kHeight - (heading.bottom + 4)),
                                              rgb(q::kLeaderBalloonHeadingColour), 8));
}

}  // namespace
