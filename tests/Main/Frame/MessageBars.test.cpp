// The message bar and the caption bar over the sample's footer bar scenes on real GL: what a reply or a
// caption puts on the line, the opening, the endless scroll, the closing and the reopening, the bar's
// request timer, and the bar drawn under the line.

#include <gtest/gtest.h>

#include "CCGLContext.h"
#include "../../UICommon/UiKitFixture.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCTextRenderer.h"
#include "MainScene.h"
#include "MessageTelopLayer.h"
#include "Pieces.h"
#include "QorMessageInfo.h"
#include "QorMessageInfoDict.h"
#include "Qor_MessageLayer.h"

namespace {

namespace frame = sample::messagebars;

const CCPoint kStart(MessageTickerLayer::kStartX, MessageTickerLayer::kStartY);
// Two frames beyond the opening's length, so the bar has surely moved on to its shown scene and
// the line has started.
constexpr int kPastOpening = frame::kBarSceneFrames + 2;

class MessageBarTest : public uikittest::UiKitTest {
protected:
    // The base fixture goes first, and the bars' artwork is then written to the same folder before
    // a test creates a bar from it.
    void SetUp() override {
        UiKitTest::SetUp();
        sample::SampleDeployment deployment({});
        frame::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) dir.write(f.path(), f.bytes());
    }

    // Builds a reply with a single message, filed under its id as text. In these tests type 0
    // behaves as an announcement, which raises the last id, and type 1 does not.
    static QorMessageInfoDict* reply(int id, int type, const std::string& text) {
        QorMessageInfo* info = QorMessageInfo::create();
        info->setid(id);
        info->settype(type);
        info->setmessage(text);
        CCDictionary* messages = CCDictionary::create();
        messages->setObject(info, std::to_string(id));
        QorMessageInfoDict* dict = QorMessageInfoDict::create();
        dict->setQorMessageInfos(messages);
        return dict;
    }
    template <class Bar>
    Bar* added(Bar* bar) {
        // A failed creation is passed on as null and not added, so the test's own ASSERT reports
        // it.
        if (bar) scene->addChild(bar);
        return bar;
    }
    static int shownScene(MessageTickerLayer* bar) { return bar->getBarPlayer()->getCurrentSceneIndex(); }
    // The bar drawn in its colour across its place (but for its own label), looked at below the line's
    // glyphs.
    bool barDrawnIn(sample::Colour colour) {
        const sample::uikit::Box& b = frame::kMessageBarBox;
        // A low strip inset by 4 at both sides, 3 above the bottom and 6 high, which keeps clear
        // of the bar's edges.
        const CCRect strip(b.left + 4, b.bottom + 3, b.width - 8, 6);
        const Ink ink = inkIn(
            strip, [&](const ccColor4B& c) { return looksLike(c, ccc3(colour.r, colour.g, colour.b)); });
        // Three quarters of the strip is enough, since the bar's own label covers some of it. A
        // strip of 100 by 6 has 600 pixels and needs more than 450 in the colour.
        return ink.count > static_cast<int>(strip.size.width * strip.size.height * 0.75f);
    }
};

TEST_F(MessageBarTest, aReplyWithTextOpensTheBarAndScrollsTheLineLeftForEver) {
    Qor_MessageLayer* bar = added(Qor_MessageLayer::create());
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(MessageTickerLayer::kTagLabel, bar->getLabel()->getTag());
    EXPECT_EQ(std::string(MessageTickerLayer::kFontFile), bar->getLabel()->getFontName());

    const std::string text(300, 'x');
    bar->endRequestGetQorMessageData(reply(41, 1, text));
    EXPECT_EQ(Qor_MessageLayer::kStatusShowing, bar->GetMessageStatus());
    // The period grows with the text: 300 characters at 0.366 s each make 109.8 s. An announcement
    // counts 0.173 s a character instead.
    EXPECT_NEAR(109.8f, bar->getPeriod(), 1e-3f);
    EXPECT_EQ(1, bar->GetMessageType());
    EXPECT_EQ(0, bar->getLastId()) << "only announcements raise the id sent next";
    EXPECT_EQ(text, bar->getLabel()->getString());
    EXPECT_EQ(Qor_MessageLayer::kSceneOpening, shownScene(bar));
    EXPECT_EQ(kStart, bar->getLabel()->getPosition()) << "still during the opening";

    step(kPastOpening);
    EXPECT_EQ(Qor_MessageLayer::kSceneShown, shownScene(bar));
    step(3);
    const CCPoint sliding = bar->getLabel()->getPosition();
    EXPECT_LT(sliding.x, kStart.x);
    EXPECT_EQ(kStart.y, sliding.y);
    // Slide in (0.2 s), pause (1 s), scroll out at 0.02 s a pixel, then round again from the start.
    const float width = bar->getLabel()->getContentSize().width;
    ASSERT_GT(width, 0.0f);
    step(static_cast<int>((1.2f + width * 0.02f) / uikittest::kFrame) + 2);
    EXPECT_EQ(1u, bar->getLabel()->numberOfRunningActions()) << "the round repeats";
    const float again = bar->getLabel()->getPosition().x;
    EXPECT_LT(again, kStart.x) << "a new round slides in again";
    // The scroll out ends left of the screen's edge, so a position between 0 and the start can
    // only belong to a new round.
    EXPECT_GT(again, 0.0f) << "not left where the scroll out ends";
    EXPECT_TRUE(barDrawnIn(frame::kMessageBarColour));
}

TEST_F(MessageBarTest, aMessageTooLongForOneTextureIsCutSoTheLineStillShows) {
    Qor_MessageLayer* bar = added(Qor_MessageLayer::create());
    ASSERT_NE(nullptr, bar);
    const int maxSide = CCTextRenderer::kMaxBitmapSide;
    // Enough full-width characters for about three times the widest bitmap, taking each to be as
    // wide as the font size, so the line has to be cut.
    const auto glyphs = static_cast<std::size_t>(3 * maxSide / MessageTickerLayer::kFontSize);
    std::string text;
    for (std::size_t i = 0; i < glyphs; ++i) text += "公";
    bar->endRequestGetQorMessageData(reply(8, 0, text));
    const std::string shown = bar->getLabel()->getString();
    ASSERT_FALSE(shown.empty());
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // shown text is a prefix of the message.
    EXPECT_EQ(0u, text.rfind(shown, 0)) << "the start of the message";
    EXPECT_LT(shown.size(), text.size());
    ASSERT_NE(nullptr, bar->getLabel()->getTexture()) << "the line has its picture";
    EXPECT_LE(bar->getLabel()->getContentSize().width, static_cast<float>(maxSide));
    // The lower limit guards against a cut that merely makes the line fit: what remains must still
    // fill more than half of the allowed width.
    EXPECT_GT(bar->getLabel()->getContentSize().width, maxSide / 2.0f) << "cut no shorter than it must be";
}

TEST_F(MessageBarTest, closingHidesTheLineAndReopeningReplaysItFromTheStart) {
    Qor_MessageLayer* bar = added(Qor_MessageLayer::create());
    ASSERT_NE(nullptr, bar);
    bar->endRequestGetQorMessageData(reply(7, 0, "公告：今晚維修"));
    step(kPastOpening + 10);
    // Closing hides the label and stops its round but does not clear the text, which is what lets
    // animeIn replay the same line without a new request.
    bar->animeOut_Qor();
    EXPECT_TRUE(bar->isClosed());
    EXPECT_EQ(Qor_MessageLayer::kSceneClosing, shownScene(bar));
    EXPECT_FALSE(bar->getLabel()->isVisible());
    EXPECT_EQ(0u, bar->getLabel()->numberOfRunningActions());

    bar->animeIn();
    EXPECT_FALSE(bar->isClosed());
    step(kPastOpening);
    EXPECT_EQ(Qor_MessageLayer::kSceneShown, shownScene(bar));
    EXPECT_TRUE(bar->getLabel()->isVisible());
    EXPECT_EQ(std::string("公告：今晚維修"), bar->getLabel()->getString());
    // Exactly one action: reopening must not stack a second round on the first, as the two would
    // fight over the label's position.
    EXPECT_EQ(1u, bar->getLabel()->numberOfRunningActions());
    EXPECT_LT(bar->getLabel()->getPosition().x, kStart.x);

    // The scene's reference goes away with the removal, so the bar is retained to be looked at
    // afterwards. Removing without cleanup leaves running actions in place, so a count of 0 shows
    // that the bar stops its line itself when it leaves the stage.
    bar->retain();
    bar->removeFromParentAndCleanup(false);
    EXPECT_EQ(0u, bar->getLabel()->numberOfRunningActions()) << "leaving the stage stops the line";
    bar->release();
}

TEST_F(MessageBarTest, anEmptyOrMissingReplyWaitsAMinuteAndKeepsWhatIsShown) {
    Qor_MessageLayer* bar = added(Qor_MessageLayer::create());
    ASSERT_NE(nullptr, bar);
    bar->endRequestGetQorMessageData(reply(30, 0, "first"));
    EXPECT_EQ(30, bar->getLastId());
    // "first" has five characters, so its period is 5 * 0.173 = 0.865 s.
    EXPECT_NEAR(5 * 0.173f, bar->getPeriod(), 1e-4f) << "an announcement keeps its own length";

    // No reply at all and a reply without messages must end the same way. The cast gives both
    // entries of the list one type; a bare nullptr next to a pointer would not compile.
    for (QorMessageInfoDict* none :
         {static_cast<QorMessageInfoDict*>(nullptr), QorMessageInfoDict::create()}) {
        bar->endRequestGetQorMessageData(none);
        EXPECT_EQ(Qor_MessageLayer::kStatusWaiting, bar->GetMessageStatus());
        EXPECT_FLOAT_EQ(60.0f, bar->getPeriod());
        EXPECT_EQ(0.0f, bar->getElapsed());
        EXPECT_EQ(std::string("first"), bar->getLabel()->getString());
        EXPECT_EQ(30, bar->getLastId());
    }
    // 12 is below the 30 already seen, so the text changes but the id does not.
    bar->endRequestGetQorMessageData(reply(12, 0, "older"));
    EXPECT_EQ(30, bar->getLastId()) << "never lowered";

    // The timer: waiting or showing turn into a due request only once the period has passed.
    bar->endRequestGetQorMessageData(nullptr);
    // The time is passed in directly, so no minute of frames has to run. 59 s is short of the 60 s
    // period, and 1.5 s more makes 60.5 s, which is past it; the request falls due and the elapsed
    // time starts again from 0.
    bar->update(59.0f);
    EXPECT_EQ(Qor_MessageLayer::kStatusWaiting, bar->GetMessageStatus());
    bar->update(1.5f);
    EXPECT_EQ(Qor_MessageLayer::kStatusRequestDue, bar->GetMessageStatus());
    EXPECT_EQ(0.0f, bar->getElapsed());
}

TEST_F(MessageBarTest, theMainSceneHoldsTheBarAtTagFourAndOpensOnlyAClosedOne) {
    MainScene* main = added(MainScene::create());
    ASSERT_NE(nullptr, main);
    Qor_MessageLayer* bar = main->getMessageBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(MainScene::kZMessageBar, bar->getZOrder());
    main->OpenQorMessage();
    // The index is still -1, so no scene has been played. Opening depends on the closed flag, so
    // it can be called freely without restarting a line that is already running.
    EXPECT_EQ(-1, shownScene(bar)) << "a bar that was never closed is not opened";
    main->CloseQorMessage();
    EXPECT_TRUE(bar->isClosed());
    EXPECT_EQ(Qor_MessageLayer::kSceneClosing, shownScene(bar));
    main->OpenQorMessage();
    EXPECT_FALSE(bar->isClosed());
    EXPECT_EQ(Qor_MessageLayer::kSceneOpening, shownScene(bar));
    main->setCommonPartsVisible(false);
    EXPECT_FALSE(bar->isVisible());
    // In cocos2d-x an invisible layer still receives touches, so hiding the bar has to turn its
    // touches off separately, and showing it has to turn them on again.
    EXPECT_FALSE(bar->isTouchEnabled()) << "hidden, it takes no touch";
    main->setCommonPartsVisible(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isTouchEnabled());
}

TEST_F(MessageBarTest, theCaptionBarShowsTheCaptionOfAScreenNumber) {
    EXPECT_EQ(std::string(frame::kHomeCaption), MessageTelopLayer::getMessage(101));
    EXPECT_EQ(std::string(frame::kQuestCaption), MessageTelopLayer::getMessage(201));
    EXPECT_EQ("", MessageTelopLayer::getMessage(999));
    EXPECT_EQ("", MessageTelopLayer::getMessage(1)) << "keys are three digits";

    MessageTelopLayer* telop = added(MessageTelopLayer::create());
    ASSERT_NE(nullptr, telop);
    // The number picks the caption and the call opens the bar; as with the message bar, the line
    // begins to move only after the opening scene.
    telop->animeIn(201);
    EXPECT_EQ(MessageTelopLayer::kSceneOpening, shownScene(telop));
    EXPECT_EQ(std::string(frame::kQuestCaption), telop->getLabel()->getString());
    EXPECT_TRUE(telop->getLabel()->isVisible());
    step(kPastOpening);
    EXPECT_EQ(MessageTelopLayer::kSceneShown, shownScene(telop));
    EXPECT_LT(telop->getLabel()->getPosition().x, kStart.x);
    EXPECT_TRUE(barDrawnIn(frame::kCaptionBarColour));

    // A number without a caption keeps the shown text and still rounds it.
    telop->changeMessage(999);
    // The label keeps the old words but returns to the start with its round stopped. hasText
    // speaks of the caption just asked for and not of what the label still shows, so the two can
    // differ.
    EXPECT_EQ(std::string(frame::kQuestCaption), telop->getLabel()->getString());
    EXPECT_EQ(kStart, telop->getLabel()->getPosition());
    EXPECT_FALSE(telop->hasText());
    EXPECT_EQ(0u, telop->getLabel()->numberOfRunningActions()) << "no text, no round";

    telop->changeMessage("新活動開始", false);
    // Text can also be given directly, and the false keeps it standing still; the call with 101
    // below leaves that argument out and gets one round.
    EXPECT_EQ(std::string("新活動開始"), telop->getLabel()->getString());
    EXPECT_EQ(0u, telop->getLabel()->numberOfRunningActions());
    telop->changeMessage(101);
    EXPECT_EQ(1u, telop->getLabel()->numberOfRunningActions());

    // Closing from a running round, so both the hidden label and the stopped action are the work
    // of animeOut.
    telop->animeOut();
    EXPECT_EQ(MessageTelopLayer::kSceneClosing, shownScene(telop));
    EXPECT_FALSE(telop->getLabel()->isVisible());
    EXPECT_EQ(0u, telop->getLabel()->numberOfRunningActions());
}

}  // namespace
