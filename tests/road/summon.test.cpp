// A single gem pull played as the player gets there: from home through the footer's summon button to the
// summon top, its single pull (under the running campaign) to the start screen, the confirmation's OK to
// the pull itself; the soul cut short by a tap, the youkai's card with its own body picture, the card let
// go, the detail of the youkai new to the picture book, and back on the summon top, since the pull used
// the campaign up, with one youkai more in the box.

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "CCImage.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadTest.h"

namespace {

namespace g = sample::gacha;
using sample::uikit::Box;
constexpr int kHeight = sample::SampleDeployment::kDesignHeight;

lvtest::Rgb rgb(sample::Colour c) { return {c.r, c.g, c.b}; }
std::string touch(const Box& b) {
    return "touch " + std::to_string(static_cast<int>(b.left + b.width / 2)) + " " +
           std::to_string(static_cast<int>(kHeight - (b.bottom + b.height / 2)));
}
std::string touchAt(int x, int y) { return "touch " + std::to_string(x) + " " + std::to_string(y); }
std::string script(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
// How many pixels of the box (screen points, y upward) differ between two screenshots.
int differingPixels(const std::string& a, const std::string& b, const Box& box) {
    CCRefPtr<CCImage> first = CCImage::create(), second = CCImage::create();
    if (!first->initWithImageFile(a) || !second->initWithImageFile(b)) return -1;
    int count = 0;
    for (int y = static_cast<int>(kHeight - box.bottom - box.height); y < static_cast<int>(kHeight - box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * first->getWidth() + x) * 4;
            for (int c = 0; c < 3; ++c)
                if (std::abs(first->getData()[at + c] - second->getData()[at + c]) > 8) {
                    ++count;
                    break;
                }
        }
    return count;
}

TEST(Road, summon_single_pull) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string top = road.deployment() + "/../summon-top.png";
    const std::string cardShot = road.deployment() + "/../summon-card.png";
    const std::string start = touchAt(sample::title::kTouchStart.x, sample::title::kTouchStart.y);
    const auto footer = sample::messagebars::footerButtonTap(4);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
        "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
        "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
        "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
        "when dialog InformationLayer 0 +70 " + touchAt(footer.x, footer.y),
        "when screen 301 +40 screenshot " + top,
        "after +2 " + touch(g::pullBox(160)),
        "when screen 304 +30 " + touch(g::kStartBox),
        "when dialog RareOneSummonConfirmDialog 0 +20 " + touch(g::kConfirmOkBox),
        "when call GachaService.GemGacha +10 " + touch(g::kSoulBox),
        "after +40 screenshot " + cardShot,
        "after +2 " + touch(g::kSoulBox),
        "when dialog CharacterDetailLayer 0 +40 " + touch(sample::youkai::kDetailReturnBox),
        "when screen 301 +40 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 4000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"scene MainScene", "screen 101", "screen 301", "screen 304",
                                         "dialog RareOneSummonConfirmDialog 0", "screen 305",
                                         "call GachaService.GemGacha 10000", "dialog CharacterDetailLayer 0",
                                         "screen 301"}));
    EXPECT_EQ(std::string::npos, run.output.find("E/")) << run.output;

    // One single pull, under the single campaign.
    const auto pulls = road.gateway().callsTo("GachaService.GemGacha");
    ASSERT_EQ(1u, pulls.size());
    ASSERT_GE(pulls[0].argCount(), 2u);
    EXPECT_EQ("0", pulls[0].arg(pulls[0].argCount() - 2));
    EXPECT_EQ("gc1", pulls[0].arg(pulls[0].argCount() - 1));

    // The card shows the summoned youkai's own body picture (the artwork's sample one replaced), on the
    // body symbol's cell of the card's shown scene.
    const Box body = sample::battleresult::symbolBox(4);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(cardShot, static_cast<int>(body.left + 12),
                                              static_cast<int>(kHeight - body.bottom - body.height + 12),
                                              rgb(g::kSummonedBodyColour), 8));
    // Back on the top the owned count has changed (30 to 31) while the box limit has not.
    EXPECT_GT(differingPixels(top, road.screenshot(), g::kCountBox), 0);
    EXPECT_EQ(0, differingPixels(top, road.screenshot(), g::kLimitBox));
}

}  // namespace
