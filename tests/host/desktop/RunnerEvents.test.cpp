// The runner playing event scripts against a small application that writes down what reaches it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCApplication.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCEditBox.h"
#include "CCFileUtils.h"
#include "CCGLContext.h"
#include "CCImage.h"
#include "CCKeypadDelegate.h"
#include "CCKeypadDispatcher.h"
#include "CCLayerColor.h"
#include "CCNotificationCenter.h"
#include "CCScale9Sprite.h"
#include "CCScene.h"
#include "CCTextureCache.h"
#include "CCTouch.h"
#include "CCTouchDelegate.h"
#include "CCTouchDispatcher.h"
#include "GLTestSupport.h"
#include "JniHelper.h"
#include "RunnerTestSupport.h"
#include "TestSupport.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopRunner.h"

namespace {

std::vector<std::string> g_journal;
DesktopRunner* g_runner = nullptr;

std::string when(const char* what) {
    return std::string(what) + " after " + std::to_string(g_runner->framesDone());
}

// Shows a red scene and, like the game, stops and restarts the frame loop around the background.
class JournalApplication : public CCApplication {
public:
    bool applicationDidFinishLaunching() override {
        g_journal.push_back("launch");
        lvtest::showDesignScreenFilledWith(ccc4(255, 0, 0, 255));
        return true;
    }
    void applicationDidEnterBackground() override {
        g_journal.push_back(when("background"));
        CCDirector::sharedDirector()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        g_journal.push_back(when("foreground"));
        CCDirector::sharedDirector()->startAnimation();
    }
    void applicationDidRecreateGLContext() override { g_journal.push_back(when("recreate")); }
};

struct ForegroundListener : CCObject {
    void heard(CCObject*) { g_journal.push_back(when("event_come_to_foreground")); }
};

struct TouchProbe : CCObject, CCTargetedTouchDelegate {
    std::vector<std::string> seen;
    CCPoint last;
    bool ccTouchBegan(CCTouch* t, CCEvent*) override {
        seen.push_back(when("began"));
        last = t->getLocation();
        return true;
    }
    void ccTouchMoved(CCTouch* t, CCEvent*) override {
        seen.push_back("moved");
        last = t->getLocation();
    }
    void ccTouchEnded(CCTouch* t, CCEvent*) override {
        seen.push_back(when("ended"));
        last = t->getLocation();
    }
};

struct BackProbe : CCKeypadDelegate {
    std::vector<std::string> seen;
    void keyBackClicked() override { seen.push_back(when("back")); }
};

class RunnerEvents : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        options.headless = true;
        options.dataDir = data.str();
        options.assetsDir = assets.str();
        runner =
            std::make_unique<DesktopRunner>(options, [] { return std::make_unique<JournalApplication>(); });
        g_runner = runner.get();
        ASSERT_TRUE(runner->start());
    }
    void TearDown() override {
        runner.reset();
        g_runner = nullptr;
        CCTextureCache::purgeSharedTextureCache();
        CCNotificationCenter::purgeNotificationCenter();
        CCFileUtils::purgeFileUtils();
        JniHelper::unregisterAllStaticMethods();
    }
    // Plays the script to its end (it must quit) and returns the status.
    int play(const std::string& script) {
        std::string error;
        auto events = EventScript::parse(script, "test.events", &error);
        EXPECT_TRUE(events) << error;
        return events ? runner->play(*events, 50) : -1;
    }

    lvtest::TempDir data, assets;
    RunnerOptions options;
    std::unique_ptr<DesktopRunner> runner;
};

TEST_F(RunnerEvents, eventsHappenAfterTheirFrameAndTheBackgroundKeepsCountingFramesWithoutDrawingThem) {
    EXPECT_EQ(0, play("0 background\n0 foreground\n2 background\n5 foreground\n7 quit\n"));
    EXPECT_EQ((std::vector<std::string>{"launch", "background after 0", "foreground after 0",
                                        "background after 2", "foreground after 5"}),
              g_journal);
    EXPECT_EQ(7u, runner->framesDone()) << "the quit ends the run after frame 7";
    EXPECT_EQ(4u, CCDirector::sharedDirector()->getTotalFrames()) << "frames 3 to 5 were in the background";
}

TEST_F(RunnerEvents, touchesDragsAndTheBackKeyReachTheEngineAtTheirFrames) {
    auto* touches = new TouchProbe();
    BackProbe back;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(touches, 0, true);
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(&back);

    EXPECT_EQ(0, play("1 touch 100 200\n2 drag 0 96 80 256\n3 back\n4 quit\n"));
    ASSERT_EQ(12u, touches->seen.size());
    EXPECT_EQ("began after 1", touches->seen[0]);
    EXPECT_EQ("ended after 1", touches->seen[1]);
    EXPECT_EQ("began after 2", touches->seen[2]);
    for (int i = 3; i < 11; ++i) EXPECT_EQ("moved", touches->seen[i]) << "a drag moves in steps";
    EXPECT_EQ("ended after 2", touches->seen[11]);
    // Frame pixels from the top left become design points from the bottom left (the frame is the design).
    EXPECT_FLOAT_EQ(80, touches->last.x);
    EXPECT_FLOAT_EQ(1096 - 256, touches->last.y);
    EXPECT_EQ((std::vector<std::string>{"back after 3"}), back.seen);

    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(touches);
    touches->release();
}

TEST_F(RunnerEvents, aLostContextIsMadeAnewAndTheApplicationRebuildsBeforeTheForegroundEventIsPosted) {
    ForegroundListener listener;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &listener, callfuncO_selector(ForegroundListener::heard), "event_come_to_foreground");
    const unsigned int generation = CCGLContext::generation();
    EXPECT_EQ(0, play("2 context-lost\n3 quit\n"));
    EXPECT_EQ(generation + 1, CCGLContext::generation());
    EXPECT_EQ((std::vector<std::string>{"launch", "recreate after 2", "event_come_to_foreground after 2"}),
              g_journal);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "event_come_to_foreground");
}

TEST_F(RunnerEvents, typedTextGoesIntoTheFocusedEditBoxAndWithoutOneTheEventFailsTheRun) {
    const std::string png = assets.write("box.png", [] {
        auto bytes = lvtest::makeSolidPNG(4, 4, ccc4(255, 255, 255, 255));
        return std::string(bytes.begin(), bytes.end());
    }());
    runner->play({}, 1u);  // the first scene enters with the first frame
    CCEditBox* box = CCEditBox::create(CCSize(300, 60), CCScale9Sprite::create(png.c_str()));
    ASSERT_NE(nullptr, box);
    CCDirector::sharedDirector()->getRunningScene()->addChild(box);
    box->beginEditing();
    EXPECT_EQ(0, play("1 text 妖怪 abc\n2 quit\n"));
    EXPECT_STREQ("妖怪 abc", box->getText());

    box->endEditing();
    lvtest::LogCapture log;
    EXPECT_EQ(1, play("3 text more\n4 quit\n"));
    EXPECT_TRUE(log.contains("line 1: no edit box has the focus")) << "the line of the script is named";
    EXPECT_STREQ("妖怪 abc", box->getText());
}

TEST_F(RunnerEvents, windowTypingEditsTheFocusedEditBoxAndIsDroppedWithoutOne) {
    const std::string png = assets.write("box.png", [] {
        auto bytes = lvtest::makeSolidPNG(4, 4, ccc4(255, 255, 255, 255));
        return std::string(bytes.begin(), bytes.end());
    }());
    runner->play({}, 1u);
    CCEditBox* box = CCEditBox::create(CCSize(300, 60), CCScale9Sprite::create(png.c_str()));
    ASSERT_NE(nullptr, box);
    CCDirector::sharedDirector()->getRunningScene()->addChild(box);
    auto key = [](CCGLInputEvent::Kind kind, const std::string& text = {}) {
        CCGLInputEvent e;
        e.kind = kind;
        e.text = text;
        return e;
    };
    runner->type(key(CCGLInputEvent::Kind::Text, "x"));  // no focus yet
    EXPECT_STREQ("", box->getText());
    box->beginEditing();
    runner->type(key(CCGLInputEvent::Kind::Text, "貓又a"));
    runner->type(key(CCGLInputEvent::Kind::Backspace));
    EXPECT_STREQ("貓又", box->getText());
    runner->type(key(CCGLInputEvent::Kind::Return));
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox()) << "return ends the editing";
    runner->type(key(CCGLInputEvent::Kind::Text, "more"));
    EXPECT_STREQ("貓又", box->getText());
}

TEST_F(RunnerEvents, aScreenshotEventWritesWhatTheFrameShowsAndOneThatCannotBeWrittenFailsTheRun) {
    const std::string shot = data.str() + "/shot.png";
    EXPECT_EQ(0, play("1 screenshot " + shot + "\n2 quit\n"));
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageFile(shot));
    EXPECT_EQ(640, image->getWidth());
    EXPECT_EQ(1096, image->getHeight());
    const uint8_t* centre = image->getData().data() + (static_cast<size_t>(548) * 640 + 320) * 4;
    EXPECT_EQ(255, centre[0]);
    EXPECT_EQ(0, centre[1]);

    lvtest::LogCapture log;
    EXPECT_EQ(1, play("3 screenshot " + data.str() + "/no/such/folder/shot.png\n4 quit\n"));
}

TEST_F(RunnerEvents, aFrameLimitEndsThePlayAndALaterPartGoesOnCountingFromThere) {
    EXPECT_EQ(0, runner->play({}, 3u));
    EXPECT_EQ(3u, runner->framesDone());
    EXPECT_EQ(0, play("2 background\n4 foreground\n5 quit\n"));
    // Frame 2 had passed when the second part began.
    EXPECT_EQ((std::vector<std::string>{"launch", "foreground after 4"}), g_journal);
    EXPECT_EQ(5u, runner->framesDone());
}

TEST_F(RunnerEvents, theDesktopHostKeepsScheduledNotificationsUntilTheyAreCancelled) {
    ASSERT_NE(nullptr, runner->host());
    const char* show = "(Ljava/lang/String;Ljava/lang/String;III)V";
    const char* host = JniHelper::kHostClassName;
    JniHelper::callStaticVoidMethod(host, "showMessage", show, "t", "first", 1, 600, 1);
    JniHelper::callStaticVoidMethod(host, "showMessage", show, "t", "second", 2, 60, 4);
    JniHelper::callStaticVoidMethod(host, "showMessage", show, "t", "first again", 1, 300, 2);
    auto pending = runner->host()->pendingNotifications();
    ASSERT_EQ(2u, pending.size());
    EXPECT_EQ("first again", pending[0].message) << "the same id replaces the pending one";
    EXPECT_EQ(300, pending[0].seconds);
    EXPECT_EQ(2, pending[0].tag);
    EXPECT_EQ(4, pending[1].tag);
    JniHelper::callStaticVoidMethod(host, "cancelMessage", "(I)V", 1);
    JniHelper::callStaticVoidMethod(host, "cancelMessage", "(I)V", 5);
    pending = runner->host()->pendingNotifications();
    ASSERT_EQ(1u, pending.size());
    EXPECT_EQ(2, pending[0].id);
}

TEST(RunnerEventScript, anUnreadableEventScriptIsAUsageErrorBeforeAnythingStarts) {
    lvtest::TempDir dir;
    RunnerOptions options;
    options.headless = true;
    options.dataDir = dir.str();
    options.eventsFile = dir.write("bad.events", "1 background\n2 fly away\n");
    lvtest::LogCapture log;
    bool made = false;
    DesktopRunner runner(options, [&made] {
        made = true;
        return std::make_unique<JournalApplication>();
    });
    EXPECT_EQ(kRunnerUsageError, runner.run());
    EXPECT_FALSE(made) << "no application is launched for a script that cannot be played";
    EXPECT_TRUE(log.contains("bad.events line 2: unknown event 'fly'"));
    CCFileUtils::purgeFileUtils();
    JniHelper::unregisterAllStaticMethods();
}

}  // namespace
