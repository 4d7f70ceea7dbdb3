// An evolution played as the player does it: from home to the youkai menu's evolution, the box's one youkai
// at its final level picked (the only one the picker leaves bright), its confirmation turned to the stats
// page by its arrow, its evolve button and the question's yes; the server hears the card, the effect plays
// and, tapped through, gives the picker back with the youkai evolved and at level 1, no longer ready.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"
#include "ServerCallTest.h"

namespace {

namespace y = sample::youkai;
namespace yc = sample::youkaiCompose;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

// Card 21's cell in the picker, which lists the box in the order it was received.
constexpr int kReadyCell = 9;

TEST(Road, youkai_evolve) {
    lvtest::RoadTest road(y::kFirstComposePlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string before = road.deployment() + "/../picker-before.png";
    const std::string stats = road.deployment() + "/../confirm-stats.png";
    const std::string start = touch(sample::title::kTouchStart);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when dialog InformationLayer 0 +80 " + touch(sample::information::kOkBox),
        "after +60 " + touch(sample::messagebars::footerButtonTap(3)),
        "when screen 102 +40 " + touch(y::kMenuButtonBoxes[2]),
        "when dialog EvolveSelectLayer 0 +40 screenshot " + before,
        "after +2 " + touch(y::listCellTap(kReadyCell)),
        // The right arrow turns the panels to the stats; the evolve button acts on that page too.
        "when dialog EvolveConfirmLayer 0 +40 " + touch(yc::kEvolveRightArrowBox),
        "after +20 screenshot " + stats,
        "after +2 " + touch(yc::kEvolveBox),
        "when dialog ShopAgreeLayer 0 +30 " + touch(sample::uikit::kPopupRightButtonBox),
        // The effect waits for taps through its stages.
        "when dialog EvolveEffectLayer 0 +200 touch 320 548",
        "after +100 touch 320 548",
        "when dialog EvolveSelectLayer 0 +40 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 2400);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("\nE/")) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"screen 102", "dialog EvolveLayer 0", "dialog EvolveSelectLayer 0",
                                         "dialog EvolveConfirmLayer 0", "dialog ShopAgreeLayer 0",
                                         "call CharacterService.evolveCharacter 10000", "dialog EvolveEffectLayer 0",
                                         "dialog EvolveSelectLayer 0"}));
    const auto sent = road.gateway().callsTo("CharacterService.evolveCharacter");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ((std::vector<std::string>{yc::kEvolveCard}), lvtest::ownArgumentsOf(sent[0]));

    // On the stats page the arrow back to the faces shows and the one onwards does not.
    const lvtest::Rgb arrow{220, 220, 220};
    const Box left = yc::kEvolveLeftArrowBox, right = yc::kEvolveRightArrowBox;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(stats, static_cast<int>(left.left + 8),
                                              static_cast<int>(kHeight - left.bottom - 10), arrow, 8));
    EXPECT_FALSE(lvtest::RoadTest::expectPixel(stats, static_cast<int>(right.left + right.width - 8),
                                               static_cast<int>(kHeight - right.bottom - 10), arrow, 8));

    // The ready youkai's plate is bright in the picker before; evolved, it is dimmed as the unready are.
    const sample::title::ButtonPlace cell = y::listCellTap(kReadyCell);
    const lvtest::Rgb plate = rgb(sample::uikit::attributeColour(sample::world::youkaiAttribute(1021)));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(before, cell.x - 56, cell.y + 10, plate, 8));
    EXPECT_FALSE(lvtest::RoadTest::expectPixel(road.screenshot(), cell.x - 56, cell.y + 10, plate, 8));
}

}  // namespace
