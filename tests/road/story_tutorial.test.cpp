// The new player's road through the tutorial's stories: the title's platform login and sign-in find no game
// account, the start page plays the first story (messages tapped through, the log opened and closed with
// the back key, the choice answered), the name is entered and registered, the invitation code is skipped,
// the second story plays, and the main scene opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "CCImage.h"
#include "InputInvitationCodeLayer.h"
#include "InputPlayerNameLayer.h"
#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace {

namespace sc = sample::scenario;
using roadevents::script;
using roadevents::touch;

// An entry symbol's centre, frame pixels from the top left.
std::string touchEntry(int symbol) {
    const sample::title::EntryBox& b = sample::title::kEntryBoxes[symbol];
    return touch(static_cast<int>(b.left + b.width / 2),
                 static_cast<int>(sample::SampleDeployment::kDesignHeight - (b.bottom + b.height / 2)));
}
const std::string kTapStory = touch(sc::kTapX, sc::kTapY);

// Pixels of the picture inside the rectangle (frame pixels from the top left) that pass the test.
template <class Test>
int countPixels(const std::string& png, int left, int top, int width, int height, Test test) {
    CCRefPtr<CCImage> image = CCImage::create();
    if (!image->initWithImageFile(png)) return -1;
    int count = 0;
    for (int y = top; y < top + height && y < image->getHeight(); ++y)
        for (int x = left; x < left + width && x < image->getWidth(); ++x) {
            const uint8_t* p = image->getData().data() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
            if (test(p[0], p[1], p[2])) ++count;
        }
    return count;
}

}  // namespace

TEST(Road, story_tutorial) {
    lvtest::RoadTest road(sc::kNewPlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string start = touch(sample::title::kTouchStart.x, sample::title::kTouchStart.y);
    const std::string mid = road.deployment() + "/../mid-story.png";
    const std::string events = script({
        "40 " + start,                                        // the platform login
        "when call QorService.checkTallowinId +10 " + start,  // the sign-in: no game account yet
        // The first story: its opening effects, then the first message, drawn.
        "when scene ScenarioPlayer +120 screenshot " + mid,
        "after +5 " + kTapStory,
        "after +40 " + touch(sc::kLogButtonX, sc::kLogButtonY),
        "when dialog LogDialog 0 +30 back",
        "after +30 " + kTapStory,
        "after +60 " + kTapStory,  // the third message's stands and effects, then the choice
        "when dialog YesNoDialog 0 +30 " + touch(sc::kYesX, sc::kYesY),
        "after +40 " + kTapStory,  // the yes branch's message, then the junction's effects
        "after +80 " + kTapStory,
        "after +60 " + kTapStory,  // the last message; [exit] ends the story
        // The name entry: the box, the name, the keyboard's return, OK and Yes.
        "when title-layer 7 +40 " + touchEntry(InputPlayerNameLayer::kSymbolBox),
        "after +5 text 阿明",
        "after +2 key return",
        "after +5 " + touchEntry(InputPlayerNameLayer::kSymbolOk),
        "after +30 " + touchEntry(InputPlayerNameLayer::kSymbolYes),
        "when title-layer 8 +40 " + touchEntry(InputInvitationCodeLayer::kSymbolSkip),
        // The second story: one message.
        "when scene ScenarioPlayer +120 " + kTapStory,
        "when screen 302 +20 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 4000);
    EXPECT_EQ(0, run.status) << run.output;
    // The title scene's first layer is traced as the scene is made, before its fade-in makes it the
    // running scene.
    EXPECT_TRUE(road.expectTraceInOrder({"title-layer 5", "scene ScenarioPlayer", "dialog LogDialog 0",
                                         "dialog YesNoDialog 0", "title-layer 7", "scene TitleScene",
                                         "call AccountService.createNewPlayerID 10000", "title-layer 8",
                                         "scene ScenarioPlayer", "scene MainScene", "screen 302"}));
    // Without a game account the platform keeps no record, so no step is sent before the name entry.
    const std::vector<std::string> trace = road.trace();
    const auto nameEntry = std::find_if(trace.begin(), trace.end(),
                                        [](const std::string& l) { return l.find(" title-layer 7") != std::string::npos; });
    ASSERT_NE(trace.end(), nameEntry);
    EXPECT_TRUE(std::none_of(trace.begin(), nameEntry, [](const std::string& l) {
        return l.find("call QorService.UpdateTutorial") != std::string::npos;
    }));
    const auto registered = road.gateway().callsTo("AccountService.createNewPlayerID");
    ASSERT_EQ(1u, registered.size());
    EXPECT_EQ("阿明", registered[0].arg(0));
    // The steps of the invitation's end and of the second story's end reached the server.
    EXPECT_GE(road.gateway().callsTo("QorService.UpdateTutorial").size(), 2u);

    // Mid-scene: the first background, the left stand, the name plate, and dark text in the window.
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(mid, 600, 200, {70, 110, 90}, 6));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(mid, sc::kLeftStandX - 80, sc::kLeftStandY - 150, {200, 120, 120}, 6));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(mid, sc::kNamePlateX - sc::kNamePlateWidth / 2 + 4, sc::kNamePlateY - 24, {120, 60, 40}, 6));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(mid, 480, 200, {70, 110, 90}, 6)) << "no stand on the right yet";
    const int dark = countPixels(mid, sc::kWindowX + 20, sc::kWindowY + 20, 320, 40,
                                 [](int r, int g, int b) { return r < 80 && g < 80 && b < 80; });
    EXPECT_GT(dark, 60) << "the first line of the text";
}
