// The runner playing event scripts against a small application that writes down what reaches it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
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
#include "CCScheduler.h"
#include "CCTextureCache.h"
#include "CCTouch.h"
#include "CCTouchDelegate.h"
#include "CCTouchDispatcher.h"
#include "CCUpdatable.h"
#include "GLTestSupport.h"
#include "JniHelper.h"
#include "RunnerTestSupport.h"
#include "TestSupport.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopRunner.h"

namespace {

// Plays event scripts on a DesktopRunner inside the test process and checks what reaches the
// application, the engine's dispatchers and the desktop host. The application and the probes note
// their calls in g_journal or in their own `seen` lists, often stamped by when() with the number
// of frames done. The fixture starts a new runner for a test, and play() parses a script and hands
// it to that runner. Frame numbers go on from one play to the next, so a second script in a test
// continues where the first ended.
std::vector<std::string> g_journal;
// A plain pointer to the runner the fixture owns, for probes that have no other way to reach it.
// restart() sets it before start(), so callbacks made during the start can already use it.
DesktopRunner* g_runner = nullptr;

// Events run once their frame is counted, so the number matches the script: "2 background" is
// noted as "background after 2". It reads g_runner unchecked and needs a live runner.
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
        // From here until the foreground callback the runner counts frames that the director does
        // not, which the first test measures with getTotalFrames().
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
    // Returning true claims the touch. A targeted delegate gets the moves and the end of a touch
    // only if it claimed the beginning.
    bool ccTouchBegan(CCTouch* t, CCEvent*) override {
        seen.push_back(when("began"));
        last = t->getLocation();
        return true;
    }
    void ccTouchMoved(CCTouch* t, CCEvent*) override {
        // Moves carry no frame number, so a test can compare the steps of a drag as equal strings.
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

// A per-frame update, scheduled on the director while it lives: the game's updates see frames this way.
struct FrameProbe : CCObject, CCUpdatable {
    std::function<void(float dt)> onFrame;
    void update(float dt) override { onFrame(dt); }
    // The callback runs inside the director's update, while a frame is in progress. Callbacks that
    // capture a test's locals by reference must be stopped with unschedule() before those locals
    // go out of scope.
    static CCRefPtr<FrameProbe> schedule(std::function<void(float dt)> onFrame) {
        CCRefPtr<FrameProbe> probe = CCRefPtr<FrameProbe>::adopt(new FrameProbe());
        probe->onFrame = std::move(onFrame);
        CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(probe, 0, false);
        return probe;
    }
    void unschedule() { CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this); }
};

class RunnerEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is a global and outlives a test, so entries of an earlier test in the same
        // process have to be dropped before the new runner writes "launch".
        g_journal.clear();
        options.headless = true;
        options.dataDir = data.str();
        options.assetsDir = assets.str();
        restart();
    }
    // A new run with the options as they are now.
    void restart() {
        // The old runner is destroyed before the next is built, so two of them do not share the
        // engine's singletons at the same time.
        runner.reset();
        runner =
            std::make_unique<DesktopRunner>(options, [] { return std::make_unique<JournalApplication>(); });
        g_runner = runner.get();
        ASSERT_TRUE(runner->start());
    }
    void TearDown() override {
        // The runner goes first, while the shared caches and the notification center it may still
        // use exist. The purges then keep textures, observers, file paths and registered host
        // methods from reaching the next test.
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
        // The 50 is a frame number counted from the runner's start, not a length for this call,
        // and it ends a script that does not quit. A script that fails to parse gives -1, a status
        // no test expects.
        return events ? runner->play(*events, 50) : -1;
    }

    lvtest::TempDir data, assets;
    RunnerOptions options;
    std::unique_ptr<DesktopRunner> runner;
};

TEST_F(RunnerEvents, eventsHappenAfterTheirFrameAndTheBackgroundKeepsCountingFramesWithoutDrawingThem) {
    // Events numbered 0 happen before the first frame, and two events with the same number keep
    // their order in the script.
    EXPECT_EQ(0, play("0 background\n0 foreground\n2 background\n5 foreground\n7 quit\n"));
    EXPECT_EQ((std::vector<std::string>{"launch", "background after 0", "foreground after 0",
                                        "background after 2", "foreground after 5"}),
              g_journal);
    EXPECT_EQ(7u, runner->framesDone()) << "the quit ends the run after frame 7";
    // Frames 1, 2, 6 and 7 reach the director: 7 counted less the 3 in the background gives 4.
    EXPECT_EQ(4u, CCDirector::sharedDirector()->getTotalFrames()) << "frames 3 to 5 were in the background";
}

TEST_F(RunnerEvents, touchesDragsAndTheBackKeyReachTheEngineAtTheirFrames) {
    auto* touches = new TouchProbe();
    BackProbe back;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(touches, 0, true);
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(&back);

    EXPECT_EQ(0, play("1 touch 100 200\n2 drag 0 96 80 256\n3 back\n4 quit\n"));
    // The touch gives two entries and the drag ten: a beginning, eight moves at indexes 3 to 10,
    // and an end.
    ASSERT_EQ(12u, touches->seen.size());
    EXPECT_EQ("began after 1", touches->seen[0]);
    EXPECT_EQ("ended after 1", touches->seen[1]);
    EXPECT_EQ("began after 2", touches->seen[2]);
    for (int i = 3; i < 11; ++i) EXPECT_EQ("moved", touches->seen[i]) << "a drag moves in steps";
    EXPECT_EQ("ended after 2", touches->seen[11]);
    // Frame pixels from the top left become design points from the bottom left (the frame is the design).
    EXPECT_FLOAT_EQ(80, touches->last.x);
    // The drag ends 256 pixels below the top, which is 1096 - 256 = 840 points above the bottom.
    EXPECT_FLOAT_EQ(1096 - 256, touches->last.y);
    EXPECT_EQ((std::vector<std::string>{"back after 3"}), back.seen);

    // The keypad probe lives on the stack, so the dispatcher must forget it before the test
    // returns. The touch probe came from new, and release() gives up the test's own reference once
    // the dispatcher has let go of it.
    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(touches);
    touches->release();
}

TEST_F(RunnerEvents, aFingerHeldDownAcrossFramesMovesAndIsLiftedAtTheFramesOfItsEvents) {
    auto* touches = new TouchProbe();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(touches, 0, true);

    EXPECT_EQ(0, play("1 down 100 200\n2 move 150 250\n4 move 200 300\n6 up 210 310\n7 quit\n"));
    // Unlike a touch or a drag, which begins and ends after one frame, this finger stays down from
    // frame 1 to frame 6. The lift brings its own position, so `last` is that of the "up" line and
    // not of the last move.
    EXPECT_EQ((std::vector<std::string>{"began after 1", "moved", "moved", "ended after 6"}), touches->seen);
    EXPECT_FLOAT_EQ(210, touches->last.x);
    EXPECT_FLOAT_EQ(1096 - 310, touches->last.y);

    // Moving or lifting a finger that is not down, putting it down twice, and a touch or a drag while it
    // is down are mistakes of the script: they are named and done nothing about.
    touches->seen.clear();
    lvtest::LogCapture log;
    // The first script ended at frame 7, so this one starts at 8. A mistake makes the status 1 but
    // does not stop the script: the finger put down after frame 10 is still lifted after frame 14,
    // and the quit is reached.
    EXPECT_EQ(1, play("8 move 1 1\n9 up 1 1\n10 down 5 5\n11 down 6 6\n12 touch 1 1\n13 drag 1 1 2 2\n"
                      "14 up 5 5\n15 quit\n"));
    EXPECT_EQ((std::vector<std::string>{"began after 10", "ended after 14"}), touches->seen);
    EXPECT_TRUE(log.contains("line 1: no finger is down to move or lift"));
    EXPECT_TRUE(log.contains("line 2: no finger is down to move or lift"));
    for (const char* line : {"line 4: ", "line 5: ", "line 6: "})
        EXPECT_TRUE(log.contains(std::string(line) + "the finger is still down")) << line;

    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(touches);
    touches->release();
}

TEST_F(RunnerEvents, whenLinesHappenTheirFramesAfterTheirTraceLineOneAfterTheOtherInFileOrder) {
    // Lines the game would write while frames are drawn, by frame number.
    const std::map<unsigned int, std::string> lines = {
        {3, "scene A"}, {6, "screen 101"}, {7, "screen 1010"}, {12, "scene A"}, {20, "scene B"}};
    // Writes a trace line in the form "6 screen 101", the frame number and then the text. Using
    // traceFrame() keeps that number equal to the frame being drawn, from which a `when` line
    // counts.
    CCRefPtr<FrameProbe> writer = FrameProbe::schedule([&lines](float) {
        auto it = lines.find(g_runner->traceFrame());
        if (it != lines.end()) g_runner->traceLine(std::to_string(it->first) + " " + it->second);
    });
    BackProbe back;
    auto* touches = new TouchProbe();
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(touches, 0, true);

    // The second line's anchor is the next line starting with "screen 101" (frame 7), due at once, but
    // it waits for the first (frame 8); the third's anchor comes after frame 7, so the "scene A" of
    // frame 3 is not it.
    EXPECT_EQ(0, play("when screen 101 +2 back\nwhen screen 101 +0 touch 10 10\nwhen scene A +1 quit\n"));
    // The first line is due at 6 + 2 = 8. The touch was due at 7, since "screen 1010" also starts
    // with "screen 101", and follows after 8 because file order holds.
    EXPECT_EQ((std::vector<std::string>{"back after 8"}), back.seen);
    EXPECT_EQ((std::vector<std::string>{"began after 8", "ended after 8"}), touches->seen);
    // The last line finds "scene A" of frame 12 and quits one frame later, at 13, before "scene B"
    // of frame 20 is written.
    EXPECT_EQ(13u, runner->framesDone());

    // A later part of the run: lines due before it began are past, and one whose line never comes does
    // not happen; the frame limit ends the part.
    std::string error;
    // Parsed here rather than through play(), because this script has no quit and needs a limit of
    // its own.
    auto events = EventScript::parse("when scene A +0 back\nwhen scene B +0 back\nwhen scene C +0 back\n",
                                     "later.events", &error);
    ASSERT_TRUE(events) << error;
    // The part begins at frame 13, so the "scene A" event is past, "scene B" fires at 20 and
    // "scene C" does not come. An event left waiting at the limit does not count as a failure, and
    // the status stays 0.
    EXPECT_EQ(0, runner->play(*events, 25u));
    EXPECT_EQ((std::vector<std::string>{"back after 8", "back after 20"}), back.seen);
    EXPECT_EQ(25u, runner->framesDone());

    writer->unschedule();
    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(touches);
    touches->release();
}

TEST_F(RunnerEvents, afterLinesCountFromTheLineBeforeThemWithoutATraceLineOfTheirOwn) {
    CCRefPtr<FrameProbe> writer = FrameProbe::schedule([](float) {
        if (g_runner->traceFrame() == 3) g_runner->traceLine("3 scene A");
        if (g_runner->traceFrame() == 5) g_runner->traceLine("5 scene B");
    });
    BackProbe back;
    auto* touches = new TouchProbe();
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(touches, 0, true);

    // The `after` line takes no trace line, so the next `when` line still finds "scene B"; that one waits
    // for the `after` line before it.
    EXPECT_EQ(0, play("when scene A +2 back\nafter +4 back\nwhen scene B +1 touch 10 10\nafter +3 quit\n"));
    // The first back is due at 3 + 2 = 5, and the `after` line adds 4 to that for 9.
    EXPECT_EQ((std::vector<std::string>{"back after 5", "back after 9"}), back.seen);
    // Its anchor in frame 5 makes the touch due at 6, but it has to wait for the back of frame 9.
    EXPECT_EQ((std::vector<std::string>{"began after 9", "ended after 9"}), touches->seen);
    // An `after` line counts from the frame in which the line before it really happened: the touch
    // was due at 6 but came at 9, so the quit falls at 9 + 3 = 12.
    EXPECT_EQ(12u, runner->framesDone());

    writer->unschedule();
    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(touches);
    touches->release();
}

TEST_F(RunnerEvents, aTraceLineWrittenByAnEventAnchorsAWhenLineOfTheSameFrame) {
    // As a touch on the title makes the game load a layer at once, a line can come from an event.
    struct Tracer : CCKeypadDelegate {
        void keyBackClicked() override {
            g_runner->traceLine(std::to_string(g_runner->traceFrame()) + " title-layer 2");
        }
    } tracer;
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(&tracer);
    // The back event writes "3 title-layer 2" while the events of frame 3 are being played. With
    // +0 the quit is due in that same frame, so the runner must look for due events again after
    // playing one.
    EXPECT_EQ(0, play("3 back\nwhen title-layer 2 +0 quit\n"));
    // A runner that looked for new trace lines only once a frame would quit at 4 instead.
    EXPECT_EQ(3u, runner->framesDone());
    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(&tracer);
}

TEST_F(RunnerEvents, clockEventsMoveTheGameClockThroughTheRunnersHookAndFailWithoutOne) {
    std::vector<double> moved;
    // The hook gets the seconds as the script gives them, fractions included, and the test records
    // them instead of moving a clock.
    runner->setClockAdvance([&moved](double seconds) { moved.push_back(seconds); });
    EXPECT_EQ(0, play("1 clock 3600\n2 clock 0.5\n3 quit\n"));
    EXPECT_EQ((std::vector<double>{3600, 0.5}), moved);

    // Without a hook the clock event is a failure named by its script line, and the run still
    // plays on to its quit with status 1.
    runner->setClockAdvance(nullptr);
    lvtest::LogCapture log;
    EXPECT_EQ(1, play("4 clock 60\n5 quit\n"));
    EXPECT_TRUE(log.contains("line 1: there is no game clock to move"));
}

TEST_F(RunnerEvents, withAFixedStepEveryFrameAdvancesTheGameByAThirtiethOfASecondWhateverTheWallClockDid) {
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed step" : "wall clock");
        options.fixedStep = fixed;
        // The step setting is handed over when a runner is built, so a changed option needs a new
        // runner. The probe is scheduled after that, on the restarted game.
        restart();
        std::vector<float> steps;
        CCRefPtr<FrameProbe> probe = FrameProbe::schedule([&steps](float dt) {
            steps.push_back(dt);
            // A stall, as on a busy machine.
            if (steps.size() == 3) std::this_thread::sleep_for(std::chrono::milliseconds(120));
        });
        // With an empty script nothing quits, so the limit of 6 ends the play and gives exactly
        // six updates.
        EXPECT_EQ(0, runner->play({}, 6u));
        probe->unschedule();
        ASSERT_EQ(6u, steps.size());
        if (fixed) {
            // An exact comparison of floats holds here because each update must receive the
            // constant itself, not a measured or summed time.
            for (float dt : steps) EXPECT_EQ(DesktopRunner::kFixedStep, dt);
        } else {
            // The sleep comes after the third step is stored at index 2, so the lost 120 ms show
            // up in the next one, index 3. It is a lower bound, as a busy machine can add more.
            EXPECT_GE(steps[3], 0.12f) << "the frame after the stall carries it";
        }
    }
}

TEST_F(RunnerEvents, aLostContextIsMadeAnewAndTheApplicationRebuildsBeforeTheForegroundEventIsPosted) {
    ForegroundListener listener;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &listener, callfuncO_selector(ForegroundListener::heard), "event_come_to_foreground");
    // Compared as a difference, since earlier tests in the same process may already have raised
    // the generation.
    const unsigned int generation = CCGLContext::generation();
    EXPECT_EQ(0, play("2 context-lost\n3 quit\n"));
    EXPECT_EQ(generation + 1, CCGLContext::generation());
    // The application rebuilds first, so listeners to the event find the new context ready.
    // Neither "background" nor "foreground" appears: a context loss posts the event without going
    // through those two callbacks.
    EXPECT_EQ((std::vector<std::string>{"launch", "recreate after 2", "event_come_to_foreground after 2"}),
              g_journal);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "event_come_to_foreground");
}

TEST_F(RunnerEvents, typedTextAndTheReturnKeyGoToTheFocusedEditBoxAndWithoutOneTheEventFailsTheRun) {
    const std::string png = assets.write("box.png", [] {
        auto bytes = lvtest::makeSolidPNG(4, 4, ccc4(255, 255, 255, 255));
        return std::string(bytes.begin(), bytes.end());
    }());
    runner->play({}, 1u);  // the first scene enters with the first frame
    CCEditBox* box = CCEditBox::create(CCSize(300, 60), CCScale9Sprite::create(png.c_str()));
    ASSERT_NE(nullptr, box);
    CCDirector::sharedDirector()->getRunningScene()->addChild(box);
    box->beginEditing();
    // One frame is already done, yet "1 text" still happens: an event is past only if its number
    // is below the count of frames done when the part begins.
    EXPECT_EQ(0, play("1 text 妖怪 abc\n2 key return\n3 quit\n"));
    EXPECT_STREQ("妖怪 abc", box->getText());
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox()) << "the return key ends the editing";

    lvtest::LogCapture log;
    // The return key took the focus away, so both events have no target and the status is 1, while
    // the text typed earlier stays as it was.
    EXPECT_EQ(1, play("4 text more\n5 key return\n6 quit\n"));
    EXPECT_TRUE(log.contains("line 1: no edit box has the focus for the text")) << "the line of the script is named";
    EXPECT_TRUE(log.contains("line 2: no edit box has the focus for the return key"));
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
    // Window input takes effect at once, without a script or a frame. With no focused box it is
    // dropped, where a script's text event would fail the run.
    runner->type(key(CCGLInputEvent::Kind::Text, "x"));  // no focus yet
    EXPECT_STREQ("", box->getText());
    box->beginEditing();
    runner->type(key(CCGLInputEvent::Kind::Text, "貓又a"));
    // Takes back just the last character, the "a", and leaves the two before it whole.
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
    // Four bytes a pixel in rows of 640: row 548 and column 320 give pixel 548 * 640 + 320 =
    // 351040, so byte 1404160. Full red and no green there match the scene the application shows
    // at launch.
    const uint8_t* centre = image->getData().data() + (static_cast<size_t>(548) * 640 + 320) * 4;
    EXPECT_EQ(255, centre[0]);
    EXPECT_EQ(0, centre[1]);

    lvtest::LogCapture log;
    // The folders on this path do not exist, so the picture cannot be written. That makes the
    // status 1 even though the script reaches its quit.
    EXPECT_EQ(1, play("3 screenshot " + data.str() + "/no/such/folder/shot.png\n4 quit\n"));
}

TEST_F(RunnerEvents, aFrameLimitEndsThePlayAndALaterPartGoesOnCountingFromThere) {
    // The limit ends the play with status 0, just as a quit does, and leaves the runner ready for
    // another part.
    EXPECT_EQ(0, runner->play({}, 3u));
    EXPECT_EQ(3u, runner->framesDone());
    EXPECT_EQ(0, play("2 background\n4 foreground\n5 quit\n"));
    // Frame 2 had passed when the second part began.
    EXPECT_EQ((std::vector<std::string>{"launch", "foreground after 4"}), g_journal);
    // The count runs from the runner's start: 3 frames in the first part and 2 in the second.
    EXPECT_EQ(5u, runner->framesDone());
}

TEST_F(RunnerEvents, theDesktopHostKeepsScheduledNotificationsUntilTheyAreCancelled) {
    ASSERT_NE(nullptr, runner->host());
    // Two strings and three integers, returning nothing. The arguments of the calls below must
    // match it in number, type and order; the integers are the id, the seconds and the tag.
    const char* show = "(Ljava/lang/String;Ljava/lang/String;III)V";
    const char* host = JniHelper::kHostClassName;
    JniHelper::callStaticVoidMethod(host, "showMessage", show, "t", "first", 1, 600, 1);
    JniHelper::callStaticVoidMethod(host, "showMessage", show, "t", "second", 2, 60, 4);
    JniHelper::callStaticVoidMethod(host, "showMessage", show, "t", "first again", 1, 300, 2);
    auto pending = runner->host()->pendingNotifications();
    // Three calls but two ids, 1 and 2, so two notifications are pending. The entry for id 1 still
    // comes first although it was replaced last.
    ASSERT_EQ(2u, pending.size());
    EXPECT_EQ("first again", pending[0].message) << "the same id replaces the pending one";
    EXPECT_EQ(300, pending[0].seconds);
    EXPECT_EQ(2, pending[0].tag);
    EXPECT_EQ(4, pending[1].tag);
    JniHelper::callStaticVoidMethod(host, "cancelMessage", "(I)V", 1);
    // Nothing is pending under id 5, so this cancel must leave the list alone.
    JniHelper::callStaticVoidMethod(host, "cancelMessage", "(I)V", 5);
    pending = runner->host()->pendingNotifications();
    ASSERT_EQ(1u, pending.size());
    EXPECT_EQ(2, pending[0].id);
}

// A plain test without the fixture, whose SetUp would already have started a runner and launched
// an application.
TEST(RunnerEventScript, anUnreadableEventScriptIsAUsageErrorBeforeAnythingStarts) {
    lvtest::TempDir dir;
    RunnerOptions options;
    options.headless = true;
    options.dataDir = dir.str();
    // The first line is valid and the second is not, so the whole script has to be parsed before
    // any of it is played.
    options.eventsFile = dir.write("bad.events", "1 background\n2 fly away\n");
    lvtest::LogCapture log;
    bool made = false;
    // The factory sets the flag when the runner asks for its application, which shows whether the
    // start got that far.
    DesktopRunner runner(options, [&made] {
        made = true;
        return std::make_unique<JournalApplication>();
    });
    EXPECT_EQ(kRunnerUsageError, runner.run());
    EXPECT_FALSE(made) << "no application is launched for a script that cannot be played";
    EXPECT_TRUE(log.contains("bad.events line 2: unknown event 'fly'"));
    // There is no TearDown here, so the test itself clears the shared state that building the
    // runner may have set up.
    CCFileUtils::purgeFileUtils();
    JniHelper::unregisterAllStaticMethods();
}

}  // namespace
