/*
 * Drives the director one frame at a time and checks scene changes, transitions, frame timing and
 * window sizes. A request to run, replace, push or pop a scene is only noted; the next frame
 * carries it out, so the tests step before they look. Probe scenes write their enter, exit and
 * cleanup events into one shared log, whose order is the main evidence. The transition tests start
 * from a scene already on stage, and the frame skip tests record the time handed to a scheduled
 * node.
 */
#include "CCDirector.h"

#include "CCActionInterval.h"
#include "CCLayerColor.h"
#include "CCScheduler.h"
#include "CCTouchDispatcher.h"
#include "CCTransitionFade.h"
#include "CCTransitionScene.h"
#include "SceneFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using scenetest::DirectorTest;
using scenetest::EventLog;
using scenetest::kFrame;
using scenetest::ProbeNode;
using scenetest::ProbeScene;

namespace {

class SceneChangeTest : public DirectorTest {
protected:
    // Every probe made here gets the address of the same log, so events of different scenes and
    // their children can be compared in one sequence.
    ProbeScene* scene(const std::string& name) { return ProbeScene::make(&log, name); }
    EventLog log;
};

TEST_F(SceneChangeTest, RunningASceneEntersItAtTheNextFrame) {
    ProbeScene* a = scene("a");
    a->addChild(ProbeNode::make(&log, "a.child"));
    director()->runWithScene(a);
    // The request alone changes nothing: there is no running scene and no event until a frame has
    // passed.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(log.empty());
    step(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    // Entering goes through the whole tree, parent before child, before the first "entered" is
    // sent, so a node told that it has entered can rely on its children being on stage.
    EXPECT_EQ(log, (EventLog{"enter a", "enter a.child", "entered a", "entered a.child"}));
    EXPECT_TRUE(a->isRunning());
}

TEST_F(SceneChangeTest, ASecondRunIsRefused) {
    director()->runWithScene(scene("a"));
    step(1);
    director()->runWithScene(scene("b"));
    step(1);
    // The cast holds because this test hands the director probe scenes only.
    EXPECT_EQ(static_cast<ProbeScene*>(director()->getRunningScene())->name(), "a");
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(SceneChangeTest, ReplacingExitsAndCleansUpTheOldSceneBeforeTheNewOneEnters) {
    ProbeScene* a = scene("a");
    director()->runWithScene(a);
    step(1);
    log.clear();
    // This extra reference keeps the old scene alive after the director drops it, so its state can
    // still be read below.
    CCRefPtr<ProbeScene> keepA = a;
    director()->replaceScene(scene("b"));
    step(1);
    // The old scene is left, exited and cleaned up completely before the new one enters; the two
    // are never on stage together without a transition.
    EXPECT_EQ(log, (EventLog{"leaving a", "exit a", "cleanup a", "enter b", "entered b"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(director()->getSceneCount(), 1u);
    // The stack gave the old scene up.
    EXPECT_EQ(keepA->retainCount(), 1u);
}

TEST_F(SceneChangeTest, PushingSuspendsTheSceneWithoutCleanupAndPoppingReturnsToIt) {
    ProbeScene* a = scene("a");
    director()->runWithScene(a);
    step(1);
    // Gives the scheduler an entry for this scene, so that there is something to pause on the push
    // and to resume on the pop.
    a->scheduleUpdate();
    log.clear();
    director()->pushScene(scene("b"));
    step(1);
    // No "cleanup a" appears: a pushed-over scene exits but keeps its schedules and actions for
    // its return.
    EXPECT_EQ(log, (EventLog{"leaving a", "exit a", "enter b", "entered b"}));
    EXPECT_EQ(director()->getSceneCount(), 2u);
    EXPECT_TRUE(a->getScheduler()->isTargetPaused(a));

    log.clear();
    director()->popScene();
    step(1);
    // The popped scene is cleaned up because it will not come back, while the scene below enters
    // again as it did the first time.
    EXPECT_EQ(log, (EventLog{"leaving b", "exit b", "cleanup b", "enter a", "entered a"}));
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_FALSE(a->getScheduler()->isTargetPaused(a));
}

TEST_F(SceneChangeTest, PoppingTheLastSceneEndsTheDirector) {
    director()->runWithScene(scene("a"));
    step(1);
    log.clear();
    director()->popScene();
    step(1);
    // With nothing left on the stack, the pop ends the director in that same frame and leaves no
    // running scene.
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(log, (EventLog{"leaving a", "exit a", "cleanup a"}));
}

TEST_F(SceneChangeTest, PurgingTearsDownTheRunningSceneAndTheNextDirectorIsFresh) {
    ProbeScene* a = scene("a");
    CCRefPtr<ProbeScene> keepA = a;
    director()->runWithScene(a);
    step(3);
    CCDirector* old = director();
    // Set to a value other than the default, so that the check on the next director shows the flag
    // was not carried over.
    old->setInBattle(true);
    log.clear();
    CCDirector::purgeDirector();
    // Purging works at once: the whole teardown is in the log without another frame being stepped.
    EXPECT_EQ(log, (EventLog{"leaving a", "exit a", "cleanup a"}));
    EXPECT_EQ(keepA->retainCount(), 1u);
    CCDirector* fresh = director();
    EXPECT_EQ(fresh->getRunningScene(), nullptr);
    // The old director had counted three frames, so zero shows that the counter belongs to the new
    // instance.
    EXPECT_EQ(fresh->getTotalFrames(), 0u);
    EXPECT_FALSE(fresh->isInBattle());
    // The view attached to the old director is not handed on; a new one has to be attached before
    // it can be used.
    EXPECT_EQ(fresh->getOpenGLView(), nullptr);
}

TEST_F(SceneChangeTest, EveryFrameCountsAndDrainsTheAutoreleasePool) {
    director()->runWithScene(scene("a"));
    step(1);
    CCNode* orphan = CCNode::create();
    // A created node starts with one reference owned by the autorelease pool. The retain makes it
    // two, and draining the pool at the end of the frame takes it back to one.
    orphan->retain();
    ASSERT_EQ(orphan->retainCount(), 2u);
    step(1);
    EXPECT_EQ(orphan->retainCount(), 1u);
    // Gives back the reference taken above; the pool's own is already gone, so this frees the
    // node.
    orphan->release();
    EXPECT_EQ(director()->getTotalFrames(), 2u);
}

TEST_F(SceneChangeTest, AFrameTimeThatIsNegativeInfiniteOrNotANumberCountsAsNoTime) {
    ProbeScene* a = scene("a");
    director()->runWithScene(a);
    step(1);
    a->runAction(CCMoveBy::create(1.0f, CCPoint(30, 0)));
    step(1);  // the action's first step only starts its clock
    const float bad[] = {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity()};
    // Both settings are tried because the battle flag changes how frame time is divided into
    // scheduler steps, and a bad value has to be caught either way.
    for (bool inBattle : {false, true}) {
        director()->setInBattle(inBattle);
        for (float dt : bad) {
            // A new capture for each value requires every bad frame to be reported, not just the
            // first.
            lvtest::LogCapture capture;
            const unsigned int before = director()->getTotalFrames();
            director()->mainLoop(dt);
            // The frame still runs and is counted; only its time is taken as zero, so the action
            // does not move.
            EXPECT_EQ(director()->getTotalFrames(), before + 1) << dt << " in battle " << inBattle;
            EXPECT_FLOAT_EQ(a->getPositionX(), 0) << dt << " in battle " << inBattle;
            EXPECT_TRUE(capture.contains("mainLoop")) << dt << " in battle " << inBattle;
        }
    }
    director()->setInBattle(false);
    step(1);
    // The action moves 30 points per second, so one good frame of 1/30 s gives 1 point. A NaN or
    // an infinity that had reached the action's clock would show here.
    EXPECT_NEAR(a->getPositionX(), 30 * kFrame, 1e-4) << "good frames after bad ones keep time as usual";
}

TEST_F(SceneChangeTest, AStoppedDirectorRunsNoFramesAndAPausedOneDrawsWithoutTime) {
    ProbeScene* a = scene("a");
    director()->runWithScene(a);
    step(1);
    a->runAction(CCMoveBy::create(1.0f, CCPoint(30, 0)));
    director()->stopAnimation();
    step(3);
    // The count stays at 1, the frame from before the stop: a stopped director ignores the three
    // steps entirely.
    EXPECT_EQ(director()->getTotalFrames(), 1u);
    EXPECT_FLOAT_EQ(a->getPositionX(), 0);

    director()->startAnimation();
    director()->pause();
    step(3);
    // Paused frames do count, so 1 + 3 gives 4, but they pass no time to the actions.
    EXPECT_EQ(director()->getTotalFrames(), 4u);
    EXPECT_FLOAT_EQ(a->getPositionX(), 0);

    director()->resume();
    step(1);  // an action's first step only starts its clock
    const float x = a->getPositionX();
    step(3);
    // Three frames of 1/30 s at 30 points per second move the scene 3 points.
    EXPECT_NEAR(a->getPositionX() - x, 3.0f, 1e-3);
}

TEST_F(SceneChangeTest, TheActionManagerRunsOnTheSchedulerAndFollowsItsTimeScale) {
    ProbeScene* a = scene("a");
    director()->runWithScene(a);
    step(1);
    a->runAction(CCMoveBy::create(1.0f, CCPoint(30, 0)));
    step(1);  // an action's first step only starts its clock
    const float x = a->getPositionX();
    // At twice the speed the same three frames give 3 * 1/30 * 2 = 0.2 s, which is 6 points and
    // not 3.
    director()->getScheduler()->setTimeScale(2);
    step(3);
    EXPECT_NEAR(a->getPositionX() - x, 6.0f, 1e-3);
}

// --- transitions -----------------------------------------------------------------------------------------

class TransitionTest : public SceneChangeTest {
protected:
    // Leaves the old scene running and the log empty, so tests see only the events of their own
    // change. The new scene is made but not yet handed to the director.
    void SetUp() override {
        SceneChangeTest::SetUp();
        oldScene = scene("old");
        director()->runWithScene(oldScene);
        step(1);
        log.clear();
        newScene = scene("new");
    }
    // Gives the position of the first matching event, or -1 when it has not happened, so one
    // helper serves for both presence and order.
    int indexOf(const std::string& event) const {
        auto it = std::find(log.begin(), log.end(), event);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }
    // Held by the test so that they can be inspected after the director lets them go.
    CCRefPtr<ProbeScene> oldScene;
    CCRefPtr<ProbeScene> newScene;
};

TEST_F(TransitionTest, ACrossFadeEntersTheNewSceneAtOnceAndFinishesItAfterItsDuration) {
    director()->replaceScene(CCTransitionCrossFade::create(0.5f, newScene));
    step(1);
    // Both scenes are on stage during the fade: the new one has entered, and the old one has been
    // told it is leaving but has not exited.
    EXPECT_EQ(log, (EventLog{"leaving old", "enter new"}));
    // While the fade lasts, the director's running scene is the transition itself and neither of
    // the two scenes.
    EXPECT_TRUE(dynamic_cast<CCTransitionScene*>(director()->getRunningScene()));

    step(14);  // 14 of the 15 frames of 1/30 s
    EXPECT_EQ(indexOf("entered new"), -1);
    EXPECT_EQ(indexOf("exit old"), -1);

    // The frame that enters the transition does not count towards its duration, so the end comes
    // 15 frames after it, 16 in all.
    step(1);
    // The old scene exits before the new one hears that it has entered, and its cleanup comes
    // last.
    EXPECT_EQ(log, (EventLog{"leaving old", "enter new", "exit old", "entered new", "cleanup old"}));
    EXPECT_EQ(director()->getRunningScene(), newScene.get());
    EXPECT_FALSE(oldScene->isRunning());
    EXPECT_TRUE(newScene->isRunning());
    EXPECT_TRUE(newScene->isVisible());
    EXPECT_EQ(oldScene->retainCount(), 1u);
}

// The frame count is the duration divided by 0.1 s, for example 8 for 0.8 s, not counting the
// frame that enters the transition.
struct DurationCase {
    float duration;
    int framesOfTenthSecond;
};

// Found by GoogleTest through the argument's namespace, so failures show the duration and not raw
// bytes.
inline void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.duration << " s"; }

class TransitionDurationTest : public TransitionTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(TransitionDurationTest, TheNewSceneIsToldItsEnterTransitionFinishedWhenTheDurationHasPassed) {
    const DurationCase& c = GetParam();
    director()->replaceScene(CCTransitionCrossFade::create(c.duration, newScene));
    step(1, 0.1f);
    // Stops one frame short of the end. For 0.5 s these are 4 frames, so 0.4 s have passed and the
    // event must not have come yet.
    step(c.framesOfTenthSecond - 1, 0.1f);
    EXPECT_EQ(indexOf("entered new"), -1) << c.duration;
    step(1, 0.1f);
    EXPECT_NE(indexOf("entered new"), -1) << c.duration;
    EXPECT_EQ(director()->getRunningScene(), newScene.get());
}

INSTANTIATE_TEST_SUITE_P(GameDurations, TransitionDurationTest,
                         ::testing::Values(DurationCase{0.5f, 5}, DurationCase{0.8f, 8}, DurationCase{1.0f, 10},
                                           DurationCase{2.0f, 20}));

TEST_F(TransitionTest, AFadeThroughWhiteCoversTheOldSceneThenUncoversTheNewOne) {
    director()->replaceScene(CCTransitionFade::create(2.0f, newScene, ccWHITE));
    step(1, 0.1f);
    // The pointer is held without a reference, so it may only be used while the transition is
    // still the running scene.
    auto* fade = dynamic_cast<CCTransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->getColorLayer(), nullptr);
    EXPECT_EQ(fade->getColorLayer()->getColor(), ccWHITE);
    EXPECT_EQ(fade->getColorLayer()->getOpacity(), 0);
    EXPECT_TRUE(oldScene->isVisible());
    EXPECT_FALSE(newScene->isVisible());

    step(5, 0.1f);  // a quarter of the way
    // The layer goes from 0 to 255 in the first 1.0 s of the 2.0 s. After 0.5 s it is at 127.5,
    // which the tolerance of 1 allows to be rounded either way.
    EXPECT_NEAR(fade->getColorLayer()->getOpacity(), 128, 1);
    EXPECT_FALSE(newScene->isVisible());

    step(5, 0.1f);  // half way: fully covered, the new scene takes the old one's place
    EXPECT_EQ(fade->getColorLayer()->getOpacity(), 255);
    EXPECT_TRUE(newScene->isVisible());
    EXPECT_FALSE(oldScene->isVisible());

    step(5, 0.1f);
    // After 1.5 s the layer has come back down to half, now over the new scene.
    EXPECT_NEAR(fade->getColorLayer()->getOpacity(), 128, 1);
    EXPECT_EQ(indexOf("entered new"), -1);

    step(5, 0.1f);
    EXPECT_EQ(director()->getRunningScene(), newScene.get());
    EXPECT_LT(indexOf("exit old"), indexOf("entered new"));
}

TEST_F(TransitionTest, TouchesAreNotOfferedWhileATransitionRuns) {
    director()->replaceScene(CCTransitionCrossFade::create(0.5f, newScene));
    step(1);
    EXPECT_FALSE(director()->getTouchDispatcher()->isDispatchEvents());
    // The remaining 15 frames finish the 0.5 s, after which touches must be offered again or the
    // new scene would not react to input.
    step(15);
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(TransitionTest, APushedTransitionKeepsTheOldSceneForThePop) {
    director()->pushScene(CCTransitionCrossFade::create(0.5f, newScene));
    // One frame to enter the transition and 15 for its 0.5 s.
    step(16);
    EXPECT_EQ(director()->getRunningScene(), newScene.get());
    // The old scene lies below on the stack and will return, so it is not cleaned up as it would
    // be after a replace.
    EXPECT_EQ(indexOf("cleanup old"), -1);
    // It must be visible when the transition lets go, or the pop would bring back a hidden scene.
    EXPECT_TRUE(oldScene->isVisible());
    director()->popScene();
    step(1);
    EXPECT_EQ(director()->getRunningScene(), oldScene.get());
    EXPECT_TRUE(oldScene->isRunning());
}

TEST_F(TransitionTest, ATransitionReplacedBeforeItFinishesTakesItsNewSceneOffTheStage) {
    director()->replaceScene(CCTransitionCrossFade::create(0.5f, newScene));
    step(3);
    ProbeScene* third = scene("third");
    director()->replaceScene(third);
    step(1);
    EXPECT_FALSE(newScene->isRunning());
    EXPECT_FALSE(oldScene->isRunning());
    // The new scene entered under the transition, so it has to exit with it even though it was
    // never told that its entering had finished.
    EXPECT_NE(indexOf("exit new"), -1);
    EXPECT_EQ(indexOf("entered new"), -1);
    EXPECT_EQ(director()->getRunningScene(), third);
    EXPECT_TRUE(third->isRunning());
    EXPECT_NE(indexOf("entered third"), -1);
    // The interrupted transition must turn touches back on when it leaves, because its normal end
    // never comes.
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(TransitionTest, ATransitionStartedDuringAnotherOneStillReachesItsScene) {
    director()->replaceScene(CCTransitionCrossFade::create(0.5f, newScene));
    step(3);
    CCRefPtr<ProbeScene> third = scene("third");
    director()->replaceScene(CCTransitionCrossFade::create(0.5f, third));
    // More than the 16 frames the second transition needs, so it has certainly finished.
    step(20);
    EXPECT_EQ(director()->getRunningScene(), third.get());
    EXPECT_TRUE(third->isRunning());
    EXPECT_EQ(std::count(log.begin(), log.end(), "entered third"), 1);
    EXPECT_FALSE(newScene->isRunning());
    EXPECT_FALSE(oldScene->isRunning());
    // Two transitions are taken down here, and a scene belonging to either must still exit just
    // once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit new"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit old"), 1);
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(TransitionTest, TheSceneObserverHearsOfEachSceneThatTakesOverButNotOfTransitions) {
    // A transition is not a ProbeScene, so the cast would give null and log "a transition"; no
    // such entry appears in the expected lists.
    director()->setRunningSceneObserver([this](CCScene* running) {
        auto* probe = dynamic_cast<ProbeScene*>(running);
        log.push_back("running " + (probe ? probe->name() : std::string("a transition")));
    });
    director()->replaceScene(CCTransitionCrossFade::create(0.5f, newScene));
    step(16);
    // The new scene entered under the transition; it is heard of when it takes over from it, before the
    // transition's leaving finishes its entering (what it does then comes after).
    EXPECT_EQ(log, (EventLog{"leaving old", "enter new", "running new", "exit old", "entered new", "cleanup old"}));

    log.clear();
    ProbeScene* pushed = scene("pushed");
    director()->pushScene(pushed);
    step(1);
    director()->popScene();
    step(1);
    director()->replaceScene(newScene);  // already running: no change
    step(1);
    // The observer is called after the outgoing scene's exit, and its cleanup if it has one, but
    // before the next scene enters. The replace with the scene already running adds no entries.
    EXPECT_EQ(log, (EventLog{"leaving new", "exit new", "running pushed", "enter pushed", "entered pushed",
                             "leaving pushed", "exit pushed", "cleanup pushed", "running new", "enter new",
                             "entered new"}));

    // The observer captures this fixture, and passing null removes it; the last scene change
    // confirms that it is no longer called.
    director()->setRunningSceneObserver(nullptr);
    log.clear();
    director()->replaceScene(scene("unheard"));
    step(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "running unheard"), 0);
}

TEST_F(TransitionTest, ATransitionToTheRunningSceneOrToNothingIsNotMade) {
    // Both cases give null and not an unusable object, so code that creates transitions has to
    // allow for it.
    EXPECT_EQ(CCTransitionCrossFade::create(0.5f, oldScene), nullptr);
    EXPECT_EQ(CCTransitionFade::create(0.5f, nullptr, ccWHITE), nullptr);
}

// --- frame skip ----------------------------------------------------------------------------------------------

class StepRecorder : public CCNode {
public:
    // The node is returned autoreleased, so it must be added to a parent or retained before the
    // next frame drains the pool.
    static StepRecorder* make() {
        auto* r = new StepRecorder();
        r->init();
        r->autorelease();
        return r;
    }
    // Adds one entry for each scheduler step, so the length of the list shows into how many steps
    // a frame was cut.
    void update(float dt) override { steps.push_back(dt); }
    std::vector<float> steps;
};

// The expected steps may add up to less than the frame time when the maximum is reached: 0.2 s
// with a maximum of 2 gives two steps of 1/30 s, about 0.067 s.
struct FrameSkipCase {
    const char* name;
    bool inBattle;
    int maxFrameSkip;
    float frameTime;
    std::vector<float> expectedSteps;
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const FrameSkipCase& c, std::ostream* os) { *os << c.name; }

class FrameSkipTest : public DirectorTest, public ::testing::WithParamInterface<FrameSkipCase> {};

TEST_P(FrameSkipTest, TheSchedulerIsSteppedAsTheBattleFlagAndTheFrameSkipSay) {
    const FrameSkipCase& c = GetParam();
    CCScene* s = CCScene::create();
    StepRecorder* rec = StepRecorder::make();
    s->addChild(rec);
    director()->runWithScene(s);
    step(1);
    // Scheduled only after the first frame, so the time of the frame that enters the scene is not
    // among the recorded steps.
    rec->scheduleUpdate();
    director()->setInBattle(c.inBattle);
    director()->setMaxFrameSkip(c.maxFrameSkip);
    director()->mainLoop(c.frameTime);
    // Fatal, because the loop below indexes the recorded steps by the expected count.
    ASSERT_EQ(rec->steps.size(), c.expectedSteps.size()) << c.name;
    for (std::size_t i = 0; i < c.expectedSteps.size(); ++i) {
        EXPECT_NEAR(rec->steps[i], c.expectedSteps[i], 1e-5) << c.name << " step " << i;
    }
    // However many steps the scheduler took, the call counts as one frame, added to the one that
    // entered the scene.
    EXPECT_EQ(director()->getTotalFrames(), 2u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSkipTest,
    ::testing::Values(FrameSkipCase{"outside battle a long frame is one step", false, 4, 0.1f, {0.1f}},
                      FrameSkipCase{"in battle a short frame is one step", true, 4, 0.02f, {0.02f}},
                      FrameSkipCase{"in battle a long frame is cut into intervals", true, 4, 0.1f,
                                    {kFrame, kFrame, 0.1f - 2 * kFrame}},
                      FrameSkipCase{"in battle the steps stop at the maximum", true, 2, 0.2f, {kFrame, kFrame}},
                      FrameSkipCase{"a frame skip of one keeps the battle at one interval", true, 1, 0.1f,
                                    {kFrame}},
                      FrameSkipCase{"a frame skip below one counts as one", true, 0, 0.1f, {kFrame}}),
    [](const ::testing::TestParamInfo<FrameSkipCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so other
        // characters become underscores. Case names must still differ after that.
        std::string n;
        // The cast matters because isalnum is undefined for negative char values.
        for (const char* p = param.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

TEST_F(DirectorTest, TheWindowSizesComeFromTheAttachedView) {
    EXPECT_EQ(director()->getWinSize(), CCSize(640, 1096));
    EXPECT_EQ(director()->getVisibleSize(), CCSize(640, 1096));
    EXPECT_EQ(director()->getVisibleOrigin(), CCPointZero);
    director()->setContentScaleFactor(2);
    // The pixel size is the design size times the factor: 640 * 2 = 1280 and 1096 * 2 = 2192.
    EXPECT_EQ(director()->getWinSizeInPixels(), CCSize(1280, 2192));
    // Zero is refused and the factor of 2 stays in force, as the next check shows.
    director()->setContentScaleFactor(0);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2);
    // Scenes made now cover the design area.
    EXPECT_EQ(CCScene::create()->getContentSize(), CCSize(640, 1096));
}

}  // namespace
