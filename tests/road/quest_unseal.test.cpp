// The unseal road played as the player gets there: a player holding the seal's key finds the special
// quest sealed; from the quest top to the special quests, their sealed button to the sealed list, the
// sealed quest's row asks to give up the key, the unseal sends the request and the quest opens on its
// stage list.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "LoopbackGateway.h"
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

TEST(Road, quest_unseal) {
    lvtest::RoadTest road(q::kUnsealPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string sealed = road.deployment() + "/../sealed.png";
    const std::string ask = road.deployment() + "/../ask.png";
    const std::string opened = road.deployment() + "/../opened.png";
    const std::string start = touch(sample::title::kTouchStart);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touch(sample::messagebars::footerButtonTap(2)),
        "when screen 201 +50 " + touch(q::kSpecialButtonBox),
        "when screen 207 +50 " + touch(q::kSealedBox),
        "when screen 209 +50 screenshot " + sealed,
        "after +2 " + touch(q::kFirstSealRowBox),
        "when dialog QuestSealsConfirmLayer 0 +30 screenshot " + ask,
        "after +2 " + touch(q::kSealAskUnsealBox),
        "when screen 208 +50 screenshot " + opened,
        "after +5 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 3000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    EXPECT_TRUE(road.expectTraceInOrder({"scene MainScene", "screen 101", "screen 201", "screen 207", "screen 209",
                                         "dialog QuestSealsConfirmLayer 0", "call ItemService.UnlockSpecialQuestSeal 10000",
                                         "screen 208"}));

    // One unseal for one tap, naming the seal.
    const auto unlocks = road.gateway().callsTo("ItemService.UnlockSpecialQuestSeal");
    ASSERT_EQ(1u, unlocks.size());
    ASSERT_GE(unlocks[0].argCount(), 1u);
    EXPECT_EQ(sample::world::kSealId, unlocks[0].arg(unlocks[0].argCount() - 1));

    // The sealed list: the quest's row with its seal's marks.
    const Box& row = q::kFirstSealRowBox;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(sealed, static_cast<int>(row.left + row.width / 2 + 175),
                                              static_cast<int>(kHeight - (row.bottom + row.height / 2 - 55)), {200, 40, 40}, 8));
    // The question shows the key's own picture.
    const Box& icon = q::kSealAskIconBox;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(ask, static_cast<int>(icon.left + 10), static_cast<int>(kHeight - icon.bottom - 10),
                                              rgb(q::kSealItemColour), 8));
    // The quest opened in its sealed form: the selection bar where the ranking banner of its plain form
    // stands.
    const Box& bar = q::kRankingBannerBox;
    const int barX = static_cast<int>(bar.left + 5), barY = static_cast<int>(kHeight - bar.bottom - 5);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(opened, barX, barY, rgb(q::kSelectBarColour), 8));
    EXPECT_FALSE(lvtest::RoadTest::expectPixel(opened, barX, barY, rgb(q::kRankingBannerColour), 8));
}

}  // namespace
