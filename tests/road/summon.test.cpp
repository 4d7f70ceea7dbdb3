// A single gem pull played as the player gets there: from home through the footer's summon button to the
// summon top, its single pull (under the running campaign) to the start screen, the confirmation's OK to
// the pull itself; the soul cut short by a tap, the youkai's card with its own body picture, the card let
// go, the detail of the youkai new to the picture book, and back on the summon top, since the pull used
// the campaign up, with one youkai more in the box.

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "CCImage.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace g = sample::gacha;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

std::string touchAt(int x, int y) { return "touch " + std::to_string(x) + " " + std::to_string(y); }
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

// From the title to the home screen and through the footer's summon button to the summon top.
std::vector<std::string> toSummonTop() {
    const std::string start = touchAt(sample::title::kTouchStart.x, sample::title::kTouchStart.y);
    const auto footer = sample::messagebars::footerButtonTap(4);
    return {"1 " + start,
            "when call QorService.checkTallowinId +10 " + start,
            "when call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox),
            "when dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox),
            "when dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox),
            "when call InformationService.getInformation2Top +40 " + touch(sample::information::kOkBox),
            "when dialog InformationLayer 0 +70 " + touchAt(footer.x, footer.y)};
}
std::string script(const std::vector<std::string>& head, std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : head) text += line + "\n";
    return text + script(lines);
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

namespace {

// The ten pull under the ten campaign: eleven souls cut short by a tap, a card for each of the eleven (ten
// new to the picture book, and the eleventh), then the souls opened in their places, the gems spent, and
// the return to the summon top.
TEST(Road, summon_ten_pull) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string opened = road.deployment() + "/../summon-souls.png";
    const std::string centre = touchAt(320, 548);
    std::vector<std::string> head = toSummonTop();
    head.push_back("when screen 301 +40 " + touch(g::pullBox(480)));
    head.push_back("when screen 306 +30 " + touch(g::kStartBox));
    head.push_back("when dialog RareTenSummonConfirmDialog 0 +20 " + touch(g::kConfirmOkBox));
    head.push_back("when call GachaService.GemGacha +10 " + centre);
    for (int card = 0; card < g::kTenYoukai; ++card) head.push_back("when dialog ShowNewCardDialog 0 +20 " + centre);
    const std::string events = script(head, {"after +40 screenshot " + opened, "after +2 " + touch(g::kTenReturnBox),
                                             "when screen 301 +20 quit"});
    const lvtest::RunnerOutcome run = road.run(events, 6000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"screen 301", "screen 306", "dialog RareTenSummonConfirmDialog 0", "screen 307",
                                         "call GachaService.GemGacha 10000", "dialog ShowNewCardDialog 0",
                                         "screen 301"}));
    int cards = 0;
    for (const std::string& line : road.trace()) cards += line.find("dialog ShowNewCardDialog 0") != std::string::npos;
    EXPECT_EQ(g::kTenYoukai, cards);
    EXPECT_EQ(std::string::npos, run.output.find("E/")) << run.output;
    const auto pulls = road.gateway().callsTo("GachaService.GemGacha");
    ASSERT_EQ(1u, pulls.size());
    EXPECT_EQ("1", pulls[0].arg(pulls[0].argCount() - 2));
    EXPECT_EQ("gc2", pulls[0].arg(pulls[0].argCount() - 1));
    // The opened souls stand in their places, gold from rarity 3: the first (rarity 1) blue, the fourth
    // (rarity 3) gold.
    auto soulPixel = [&](int i) {
        const Box b = g::soulPlaceBox(i);
        return std::pair<int, int>{static_cast<int>(b.left + 8), static_cast<int>(kHeight - b.bottom - b.height + 8)};
    };
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(opened, soulPixel(0).first, soulPixel(0).second, rgb(g::kBlueSoulColour), 12));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(opened, soulPixel(3).first, soulPixel(3).second, rgb(g::kGoldSoulColour), 12));
}

// The material summon: from the top's material button to the pentagon, its start with the remembered
// amounts, the summoned youkai's card and detail, and back to the material summon while every material
// still reaches 30.
TEST(Road, summon_material) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string pentagon = road.deployment() + "/../summon-pentagon.png";
    std::vector<std::string> head = toSummonTop();
    head.push_back("when screen 301 +40 " + touch(g::kMaterialBox));
    head.push_back("when screen 302 +30 screenshot " + pentagon);
    head.push_back("after +2 " + touch(g::kNormalStartBox));
    head.push_back("when call GachaService.NormalGacha +10 " + touch(g::kSoulBox));
    const std::string events = script(head, {"after +40 " + touch(g::kSoulBox),
                                             "when dialog CharacterDetailLayer 0 +40 " + touch(sample::youkai::kDetailReturnBox),
                                             "when screen 302 +20 quit"});
    const lvtest::RunnerOutcome run = road.run(events, 5000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"screen 301", "screen 302", "screen 303", "call GachaService.NormalGacha 10000",
                                         "dialog CharacterDetailLayer 0", "screen 302"}));
    EXPECT_EQ(std::string::npos, run.output.find("E/")) << run.output;
    const auto summons = road.gateway().callsTo("GachaService.NormalGacha");
    ASSERT_EQ(1u, summons.size());
    ASSERT_GE(summons[0].argCount(), 5u);
    for (std::size_t k = summons[0].argCount() - 5; k < summons[0].argCount(); ++k) EXPECT_EQ("30", summons[0].arg(k));
    // The pentagon of five amounts of 30: filled around the centre, the corners at 52 points.
    // The fill is half transparent over the screen's back.
    const sample::Colour back = g::kBackColour;
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(pentagon, 320, kHeight - 700 - 20,
                                              {(255 + back.r) / 2, (255 + back.g) / 2, (128 + back.b) / 2}, 8));
}

}  // namespace
