// The errands played as the player gets there: from home to the errand hub, whose three slots show their
// three states; the slot that came back is collected and its result counted up and tapped through, the
// item it brought named and the youkai it brought shown on its own page; back
// on the hub the slot is idle, its preparation has the same youkai chosen again, and the start sends it
// out; once the clock has passed the errand's end the hub shows it back.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "CCImage.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace e = sample::errands;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

std::string touchAt(float x, float y) {
    return "touch " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(kHeight - y));
}
// Near-white pixels of the box (screen points, y upward): written text.
int lightPixels(const std::string& png, const Box& box) {
    CCRefPtr<CCImage> image = CCImage::create();
    if (!image->initWithImageFile(png)) return -1;
    int count = 0;
    for (int y = static_cast<int>(kHeight - box.bottom - box.height); y < static_cast<int>(kHeight - box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
            const uint8_t* p = image->getData().data() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
            count += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return count;
}
// On a slot's plate, right of its values and clear of its label, as a frame pixel.
::testing::AssertionResult slotShows(const std::string& png, int kind, int state) {
    const Box& b = e::kSlotBoxes[kind - 1];
    return lvtest::RoadTest::expectPixel(png, static_cast<int>(b.left + b.width - 8), static_cast<int>(kHeight - b.bottom - 6),
                                         rgb(e::kStateColours[state]), 8);
}

TEST(Road, errands) {
    lvtest::RoadTest road(e::kPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string hub = road.deployment() + "/../hub.png";
    const std::string counted = road.deployment() + "/../counted.png";
    const std::string gained = road.deployment() + "/../gained.png";
    const std::string collected = road.deployment() + "/../collected.png";
    const std::string prepared = road.deployment() + "/../prepared.png";
    const std::string sent = road.deployment() + "/../sent.png";
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    // The finished slot away from its youkai's face, which takes touches of its own.
    const Box& third = e::kSlotBoxes[2];
    const std::string onThird = touchAt(third.left + 400, third.bottom + 40);
    const std::string tapResult = touchAt(320, 560);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touch(sample::home::kMenuButtonBoxes[0]),
        "when screen 106 +40 screenshot " + hub,
        "after +2 " + onThird,
        // Each tap ends the count that runs; the last opens the page of the youkai brought home, whose
        // tap closes it; the one after goes back.
        "when screen 109 +30 " + tapResult,
        "after +5 " + tapResult,
        "after +5 " + tapResult,
        "after +5 screenshot " + counted,
        "after +1 " + tapResult,
        "when dialog NewCharacterDetailLayer 0 +10 screenshot " + gained,
        "after +2 " + tapResult,
        "after +10 " + tapResult,
        "when screen 106 +40 screenshot " + collected,
        "after +2 " + onThird,
        "when screen 107 +40 screenshot " + prepared,
        "after +2 " + touch(e::kStartBox),
        "when screen 106 +40 screenshot " + sent,
        "after +2 clock 11000",
        "after +10 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 4000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    EXPECT_TRUE(road.expectTraceInOrder({"scene MainScene", "screen 101", "screen 106",
                                         "call ErrandService.finishErrand 10000", "screen 109",
                                         "dialog NewCharacterDetailLayer 0", "screen 106",
                                         "screen 107", "call ErrandService.startErrand 10000", "screen 106"}));

    // Collected: the third kind at its level and experience before the run.
    const auto finishes = road.gateway().callsTo("ErrandService.finishErrand");
    ASSERT_EQ(1u, finishes.size());
    ASSERT_GE(finishes[0].argCount(), 8u);
    EXPECT_EQ("3", finishes[0].arg(5));
    EXPECT_EQ("1", finishes[0].arg(6));
    EXPECT_EQ("0", finishes[0].arg(7));
    // Sent: the slot as the collection left it, the same youkai again, not paid.
    const auto starts = road.gateway().callsTo("ErrandService.startErrand");
    ASSERT_EQ(1u, starts.size());
    ASSERT_GE(starts[0].argCount(), 10u);
    EXPECT_EQ("3", starts[0].arg(5));
    EXPECT_EQ("2", starts[0].arg(6));
    EXPECT_EQ(std::to_string(e::kPointsGained - 100), starts[0].arg(7));
    EXPECT_EQ(e::kFinishedCard, starts[0].arg(8));
    EXPECT_EQ("0", starts[0].arg(9));

    // The result counted up to its item: the item's icon, and its name written beside it.
    const Box& icon = e::kResultItemBox;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(counted, static_cast<int>(icon.left + 10), static_cast<int>(kHeight - icon.bottom - 10),
                                              rgb(sample::missions::kRewardIconColour), 8));
    const Box& name = e::kResultItemNameBox;
    EXPECT_GT(lightPixels(counted, name), 40) << "the item's name";
    // The youkai brought home stands whole on its page.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(gained, 320, 480, rgb(e::kNewYoukaiBodyColour), 8));

    // The hub on arrival: idle, running, back.
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_TRUE(slotShows(hub, kind, kind - 1));
    }
    EXPECT_TRUE(slotShows(collected, 3, 0));
    EXPECT_TRUE(slotShows(collected, 2, 1)) << "the other slots as they were";
    // The youkai chosen again: the start is offered.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(prepared, static_cast<int>(e::kStartBox.left + 6),
                                              static_cast<int>(kHeight - e::kStartBox.bottom - 6), rgb(e::kStartColour), 8));
    EXPECT_TRUE(slotShows(sent, 3, 1));
    // Past its end the hub turns the slot into a finished one by itself.
    EXPECT_TRUE(slotShows(road.screenshot(), 3, 2));
}

}  // namespace
