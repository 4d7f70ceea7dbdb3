/*
 * Drives a CCScheduler by hand and checks which callbacks run, on which frame and with what time
 * step. Targets append to one journal from inside their callbacks, while the fixture numbers the
 * frames and calls the scheduler's update, so no clock or director takes part. A table covers the
 * arithmetic of intervals, repeats and delays; the single tests cover order, pausing, changes made
 * during a callback, reference counts and time scale. The tests with actions schedule an action
 * manager as an ordinary target, which puts actions on the same time as callbacks.
 */
#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"
#include "CCScheduler.h"
#include "CCUpdatable.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string who;
    int frame;
    float dt;
};

// One shared log so that the order across targets is visible.
struct Journal {
    std::vector<Call> calls;
    // Stays 0 until the first update and is raised before each one, so recorded frames count from
    // 1.
    int frame = 0;
};

// A plain object with selector callbacks; an optional hook runs inside the callback.
struct Client : CCObject {
    Client(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    // The entry is written before the hook runs, so a hook that inspects the journal already finds
    // the current call in it. Nothing touches the object after the hook.
    void tick(float dt) {
        journal->calls.push_back({name, journal->frame, dt});
        if (hook) hook();
    }
    // Records under its own name, so two selectors on one target can be told apart: "spawner" and
    // "spawner.tock".
    void tock(float dt) { journal->calls.push_back({name + ".tock", journal->frame, dt}); }
    Journal* journal;
    std::string name;
    std::function<void()> hook;
    // Points to a counter outside the object, because it is read after the object has been
    // destroyed.
    int* deaths = nullptr;

protected:
    // Protected, so a test cannot delete a client or put one on the stack; its life ends through
    // release().
    ~Client() override {
        if (deaths) ++*deaths;
    }
};

// A plain object with a per-frame update.
struct Ticker : CCObject, CCUpdatable {
    // Deriving from CCUpdatable is what makes this object acceptable for per-frame updates without
    // being a node. Client lacks that base and serves as the refused case.
    Ticker(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    void update(float dt) override { journal->calls.push_back({name, journal->frame, dt}); }
    Journal* journal;
    std::string name;
};

// Gets its per-frame call through the node's own virtual update, without CCUpdatable. The recorded
// name is fixed, so two of these in one journal would look the same.
struct UpdatingNode : CCNode {
    explicit UpdatingNode(Journal* j) : journal(j) {}
    void update(float dt) override { journal->calls.push_back({"node", journal->frame, dt}); }
    Journal* journal;
};

class SchedulerTest : public ::testing::Test {
protected:
    // Locals of the test body are gone by now. Dropping the scheduler and then popping the pool
    // keeps objects autoreleased by one test from lasting into the next.
    void TearDown() override {
        scheduler = nullptr;
        CCPoolManager::sharedPoolManager()->pop();
    }

    // Adopts the reference that new creates instead of adding one, so retainCount() is 1 until
    // something else retains the object. The reference count checks below rely on this.
    template <class T, class... A>
    CCRefPtr<T> make(A&&... args) {
        return CCRefPtr<T>::adopt(new T(std::forward<A>(args)...));
    }

    // Frame numbers run on across calls within a test: frames(2, dt) followed by frames(1, dt)
    // ends on frame 3.
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            ++journal.frame;
            scheduler->update(dt);
        }
    }

    // Names in the order the calls happened, across targets and frames. Clear the journal first to
    // look at later frames alone.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const Call& c : journal.calls) out.push_back(c.who);
        return out;
    }

    // Matches the whole name, so asking for "spawner" leaves out "spawner.tock". A target called
    // twice in one frame would show that frame twice.
    std::vector<int> framesOf(const std::string& who) const {
        std::vector<int> out;
        for (const Call& c : journal.calls) {
            if (c.who == who) out.push_back(c.frame);
        }
        return out;
    }

    Journal journal;
    CCRefPtr<CCScheduler> scheduler = CCRefPtr<CCScheduler>::adopt(new CCScheduler());
};

struct TimerCase {
    const char* name;
    // Seconds between calls; 0 means a call on each frame.
    float interval;
    // Calls after the first one, so 2 gives three calls and 0 gives a single call.
    unsigned int repeat;
    // When above 0, takes the place of the interval for the first call. With delay 1.0, interval
    // 0.5 and frames of 0.25 s, the calls fall on frames 4 and 6.
    float delay;
    float frameTime;
    int frameCount;
    std::vector<std::pair<int, float>> expectedCalls;  // (frame, dt received)
    // False where the repeats run out within frameCount, since a finished timer must remove
    // itself.
    bool scheduledAfterwards;
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class SchedulerTimerTable : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimerTable, callsTheSelectorOnTheFramesItIsDueWithTheTimeSinceItsLastCall) {
    const TimerCase& c = GetParam();
    auto client = make<Client>(&journal, "c");
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, c.interval, c.repeat, c.delay, false);
    frames(c.frameCount, c.frameTime);

    // Fatal on purpose: the loop below indexes both lists by the expected size.
    ASSERT_EQ(c.expectedCalls.size(), journal.calls.size()) << c.name;
    for (size_t i = 0; i < c.expectedCalls.size(); ++i) {
        EXPECT_EQ(c.expectedCalls[i].first, journal.calls[i].frame) << c.name << " call " << i;
        EXPECT_NEAR(c.expectedCalls[i].second, journal.calls[i].dt, 1e-5) << c.name << " call " << i;
    }
    EXPECT_EQ(c.scheduledAfterwards, scheduler->isScheduled(schedule_selector(Client::tick), client)) << c.name;
}

// The fifth frame of the overshoot case tells the two behaviours apart. Counting restarts at 0
// after frame 4, so frame 5 reaches 0.3 s and stays silent; carrying the excess would have brought
// it to about 0.5 s and a third call.
INSTANTIATE_TEST_SUITE_P(
    Timers, SchedulerTimerTable,
    ::testing::Values(
        TimerCase{"every frame", 0, kCCRepeatForever, 0, 0.25f, 3, {{1, 0.25f}, {2, 0.25f}, {3, 0.25f}}, true},
        TimerCase{"interval of two frames", 0.5f, kCCRepeatForever, 0, 0.25f, 6, {{2, 0.5f}, {4, 0.5f}, {6, 0.5f}},
                  true},
        // The overshoot is not carried: the next interval starts at the call.
        TimerCase{"interval overshot", 0.5f, kCCRepeatForever, 0, 0.3f, 5, {{2, 0.6f}, {4, 0.6f}}, true},
        TimerCase{"repeat 2 runs three times", 0.25f, 2, 0, 0.25f, 6, {{1, 0.25f}, {2, 0.25f}, {3, 0.25f}}, false},
        TimerCase{"delay then interval", 0.5f, 1, 1.0f, 0.25f, 10, {{4, 1.0f}, {6, 0.5f}}, false},
        TimerCase{"run once after a delay", 0, 0, 0.75f, 0.25f, 6, {{3, 0.75f}}, false}),
    [](const ::testing::TestParamInfo<TimerCase>& p) {
        std::string n = p.param.name;
        for (char& ch : n) {
            // GoogleTest accepts letters, digits and underscores here, so "every frame" becomes
            // "every_frame". Names must still differ after the replacement. The cast matters
            // because isalnum is undefined for negative char values.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST_F(SchedulerTest, schedulingTheSameSelectorAgainOnlyChangesItsInterval) {
    auto client = make<Client>(&journal, "c");
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 1.0f, false);
    // Counts 0.5 s, which is short of the first interval of 1.0 s, so nothing has been called yet.
    frames(2, 0.25f);
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0.5f, false);
    frames(1, 0.25f);
    // The time counted so far is kept: 0.75 s is past the new interval of 0.5 s.
    EXPECT_EQ(std::vector<int>{3}, framesOf("c"));
    // Counting restarted at the call on frame 3, so frames 4 and 5 add up to the new 0.5 s.
    frames(2, 0.25f);
    EXPECT_EQ((std::vector<int>{3, 5}), framesOf("c"));
}

TEST_F(SchedulerTest, updatesRunByPriorityThenByOrderOfSchedulingAndBeforeSelectors) {
    auto late = make<Ticker>(&journal, "p5");
    auto first = make<Ticker>(&journal, "p0a");
    auto early = make<Ticker>(&journal, "p-3");
    auto second = make<Ticker>(&journal, "p0b");
    auto system = make<Ticker>(&journal, "system");
    auto client = make<Client>(&journal, "selector");
    // Scheduled before the updates yet expected last, which shows that selectors wait for updates
    // whatever the order of scheduling.
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0, false);
    scheduler->scheduleUpdateForTarget(late, 5, false);
    scheduler->scheduleUpdateForTarget(first, 0, false);
    scheduler->scheduleUpdateForTarget(early, -3, false);
    scheduler->scheduleUpdateForTarget(second, 0, false);
    scheduler->scheduleUpdateForTarget(system, kCCPrioritySystem, false);
    frames(1, 0.1f);
    EXPECT_EQ((std::vector<std::string>{"system", "p-3", "p0a", "p0b", "p5", "selector"}), order());

    journal.calls.clear();
    // The target keeps a single entry: "p0a" appears once in the next frame, now after "p5"
    // because 10 is greater than 5.
    scheduler->scheduleUpdateForTarget(first, 10, false);  // moves it to the end
    frames(1, 0.1f);
    EXPECT_EQ((std::vector<std::string>{"system", "p-3", "p0b", "p5", "p0a", "selector"}), order());
}

TEST_F(SchedulerTest, aNodeAndAnUpdatableObjectGetTheirUpdateButAPlainObjectIsRefused) {
    auto node = make<UpdatingNode>(&journal);
    auto ticker = make<Ticker>(&journal, "ticker");
    auto plain = make<Client>(&journal, "plain");
    lvtest::LogCapture log;
    scheduler->scheduleUpdateForTarget(node, 0, false);
    scheduler->scheduleUpdateForTarget(ticker, 1, false);
    scheduler->scheduleUpdateForTarget(plain, 2, false);
    frames(1, 0.5f);
    EXPECT_EQ((std::vector<std::string>{"node", "ticker"}), order());
    EXPECT_TRUE(log.contains("has no update(float)"));
    // A count of 1 shows that the refused target was not retained.
    EXPECT_EQ(1u, plain->retainCount());
}

TEST_F(SchedulerTest, aPausedTargetIsNotCalledAndItsTimersDoNotCountTime) {
    auto client = make<Client>(&journal, "c");
    auto ticker = make<Ticker>(&journal, "t");
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0.5f, false);
    scheduler->scheduleUpdateForTarget(ticker, 0, false);
    // Puts 0.25 s on the client's timer, half its interval, so the pause falls in the middle of a
    // count.
    frames(1, 0.25f);
    scheduler->pauseTarget(client);
    scheduler->pauseTarget(ticker);
    EXPECT_TRUE(scheduler->isTargetPaused(client));
    frames(4, 0.25f);
    EXPECT_EQ(std::vector<int>{1}, framesOf("t"));
    EXPECT_TRUE(framesOf("c").empty());
    scheduler->resumeTarget(client);
    scheduler->resumeTarget(ticker);
    frames(1, 0.25f);
    // 0.25 before the pause plus 0.25 after it reach the interval; the paused second did not count.
    EXPECT_EQ(std::vector<int>{6}, framesOf("c"));
    EXPECT_EQ((std::vector<int>{1, 6}), framesOf("t"));
}

TEST_F(SchedulerTest, aTargetScheduledAsPausedWaitsForResume) {
    auto client = make<Client>(&journal, "c");
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0, true);
    frames(2, 0.1f);
    EXPECT_TRUE(journal.calls.empty());
    scheduler->resumeTarget(client);
    frames(1, 0.1f);
    EXPECT_EQ(std::vector<int>{3}, framesOf("c"));
}

// The victim sits behind the killer in the same frame, so it must lose even its first call. The
// survivor checks that removing entries in the middle of a pass does not make the scheduler skip
// the next target.
TEST_F(SchedulerTest, callbacksCanUnscheduleThemselvesAndOthersDuringTheFrame) {
    auto self = make<Client>(&journal, "self");
    auto killer = make<Client>(&journal, "killer");
    auto victim = make<Client>(&journal, "victim");
    auto survivor = make<Client>(&journal, "survivor");
    self->hook = [&] { scheduler->unscheduleSelector(schedule_selector(Client::tick), self); };
    killer->hook = [&] { scheduler->unscheduleAllForTarget(victim); };
    // The order of this list is the order of the calls; with the victim ahead of the killer it
    // would be called once on frame 1.
    for (Client* c : {self.get(), killer.get(), victim.get(), survivor.get()}) {
        scheduler->scheduleSelector(schedule_selector(Client::tick), c, 0, false);
    }
    frames(3, 0.1f);
    EXPECT_EQ((std::vector<int>{1}), framesOf("self"));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), framesOf("killer"));
    EXPECT_TRUE(framesOf("victim").empty());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), framesOf("survivor"));
}

TEST_F(SchedulerTest, aTargetOwnedOnlyByTheSchedulerSurvivesItsOwnUnscheduleUntilTheCallbackReturns) {
    int deaths = 0;
    // A raw pointer instead of make(), because a CCRefPtr would hold another reference and hide
    // the case. The count goes from 1 to 2 on scheduling and back to 1 on release().
    auto* client = new Client(&journal, "c");
    client->deaths = &deaths;
    bool aliveAfterUnschedule = false;
    client->hook = [&] {
        scheduler->unscheduleAllForTarget(client);
        // Reads the client after its last entry has been removed, which works only if the
        // scheduler holds a reference for the length of the callback.
        aliveAfterUnschedule = deaths == 0 && client->name == "c";
    };
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0, false);
    client->release();  // the scheduler's reference is the only one left
    EXPECT_EQ(0, deaths);
    frames(1, 0.1f);
    EXPECT_TRUE(aliveAfterUnschedule);
    EXPECT_EQ(1, deaths);
}

// The ticker still gets frame 1 because updates come before selectors. The second client loses its
// call in that same frame, and frame 2 adds nothing.
TEST_F(SchedulerTest, unscheduleAllInsideACallbackStopsTheRestOfTheFrame) {
    auto first = make<Client>(&journal, "first");
    auto second = make<Client>(&journal, "second");
    auto ticker = make<Ticker>(&journal, "t");
    first->hook = [&] { scheduler->unscheduleAll(); };
    scheduler->scheduleUpdateForTarget(ticker, 0, false);
    scheduler->scheduleSelector(schedule_selector(Client::tick), first, 0, false);
    scheduler->scheduleSelector(schedule_selector(Client::tick), second, 0, false);
    frames(2, 0.1f);
    EXPECT_EQ((std::vector<std::string>{"t", "first"}), order());
    EXPECT_EQ(1u, first->retainCount());
    EXPECT_EQ(1u, ticker->retainCount());
}

TEST_F(SchedulerTest, somethingScheduledDuringAFrameStartsCountingInTheNextFrame) {
    auto spawner = make<Client>(&journal, "spawner");
    auto late = make<Ticker>(&journal, "late");
    spawner->hook = [&] {
        // The hook runs on each tick, so this limits the scheduling to frame 1.
        if (journal.frame != 1) return;
        scheduler->scheduleSelector(schedule_selector(Client::tock), spawner, 0.5f, false);
        scheduler->scheduleUpdateForTarget(late, kCCPrioritySystem, false);
    };
    scheduler->scheduleSelector(schedule_selector(Client::tick), spawner, 0, false);
    frames(3, 0.25f);
    EXPECT_EQ((std::vector<int>{2, 3}), framesOf("late"));
    // Frames 2 and 3 give 2 * 0.25 = 0.5 s. Had frame 1 counted, the call would have come on frame
    // 2.
    ASSERT_EQ((std::vector<int>{3}), framesOf("spawner.tock"));
    EXPECT_FLOAT_EQ(0.5f, journal.calls.back().dt);
}

TEST_F(SchedulerTest, theLastCallOfARunOnceTimerMayScheduleItAgain) {
    auto client = make<Client>(&journal, "c");
    client->hook = [&] {
        // The current call is already in the journal, so the calls on frames 2 and 4 find sizes 1
        // and 2 and schedule again, while the one on frame 6 finds 3 and stops. The new timer must
        // not be removed along with the one that is just finishing.
        if (framesOf("c").size() < 3) scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0, 0, 0.5f, false);
    };
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0, 0, 0.5f, false);
    frames(8, 0.25f);
    EXPECT_EQ((std::vector<int>{2, 4, 6}), framesOf("c"));
    EXPECT_FALSE(scheduler->isScheduled(schedule_selector(Client::tick), client));
}

TEST_F(SchedulerTest, targetsAreRetainedWhileTheyHaveSomethingScheduled) {
    auto client = make<Client>(&journal, "c");
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 0, false);
    scheduler->scheduleSelector(schedule_selector(Client::tock), client, 0, false);
    // The temporary pointer lets go at the end of this statement, which leaves the ticker to the
    // scheduler.
    scheduler->scheduleUpdateForTarget(make<Ticker>(&journal, "t"), 0, false);
    // Two selectors cost one reference: 1 from make() plus 1 from the scheduler. It is given back
    // when the last selector goes, not the first.
    EXPECT_EQ(2u, client->retainCount());
    scheduler->unscheduleSelector(schedule_selector(Client::tick), client);
    EXPECT_EQ(2u, client->retainCount());
    scheduler->unscheduleSelector(schedule_selector(Client::tock), client);
    EXPECT_EQ(1u, client->retainCount());
    EXPECT_FALSE(scheduler->isTargetPaused(client));
}

TEST_F(SchedulerTest, timeScaleMultipliesTheTimeOfCallbacksAndActionsAlike) {
    auto manager = CCRefPtr<CCActionManager>::adopt(new CCActionManager());
    CCRefPtr<CCNode> node = CCNode::create();
    auto client = make<Client>(&journal, "c");
    auto ticker = make<Ticker>(&journal, "t");
    // The manager receives its time as a scheduled target, which is how the time scale reaches
    // actions.
    scheduler->scheduleUpdateForTarget(manager, kCCPrioritySystem, false);
    scheduler->scheduleUpdateForTarget(ticker, 0, false);
    scheduler->scheduleSelector(schedule_selector(Client::tick), client, 1.0f, false);
    manager->addAction(CCMoveBy::create(2.0f, ccp(100, 0)), node, false);
    scheduler->setTimeScale(2.0f);

    // The first tick starts the move at 0 without using its time. The second adds 0.25 * 2 = 0.5 s
    // of 2 s, giving 25 of 100; two more bring 1.5 s and 75.
    frames(1, 0.25f);  // the move's first tick
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(25.0f, node->getPositionX());
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(75.0f, node->getPositionX());
    EXPECT_EQ((std::vector<int>{2, 4}), framesOf("c"));
    for (const Call& c : journal.calls) {
        if (c.who == "t") {
            EXPECT_FLOAT_EQ(0.5f, c.dt);
        } else if (c.who == "c") {
            EXPECT_FLOAT_EQ(1.0f, c.dt);
        }
    }
}

TEST_F(SchedulerTest, aTimeScaleThatWouldBreakTimeIsRefusedWithALogAndTheOldOneKept) {
    auto ticker = make<Ticker>(&journal, "t");
    scheduler->scheduleUpdateForTarget(ticker, 0, false);
    scheduler->setTimeScale(2.0f);
    const float refused[] = {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity()};
    for (float scale : refused) {
        // A new capture for each value, so a message logged for an earlier one cannot satisfy the
        // check.
        lvtest::LogCapture log;
        scheduler->setTimeScale(scale);
        EXPECT_FLOAT_EQ(2.0f, scheduler->getTimeScale()) << scale;
        EXPECT_TRUE(log.contains("setTimeScale")) << scale;
    }
    // The time received proves that the old scale is still applied, beyond what the getter
    // reports: 0.25 * 2 = 0.5.
    frames(1, 0.25f);
    ASSERT_EQ(1u, journal.calls.size());
    EXPECT_FLOAT_EQ(0.5f, journal.calls[0].dt);
    scheduler->setTimeScale(0.0f);
    frames(1, 0.25f);
    ASSERT_EQ(2u, journal.calls.size());
    EXPECT_FLOAT_EQ(0.0f, journal.calls[1].dt) << "a scale of 0 freezes time and is allowed";
}

TEST_F(SchedulerTest, pausingANodeFreezesBothItsCallbacksAndItsActions) {
    auto manager = CCRefPtr<CCActionManager>::adopt(new CCActionManager());
    auto node = make<UpdatingNode>(&journal);
    // The node must use this scheduler and manager before anything is scheduled on it, or frames()
    // would not drive its callbacks and actions.
    node->setScheduler(scheduler);
    node->setActionManager(manager);
    scheduler->scheduleUpdateForTarget(manager, kCCPrioritySystem, false);
    // In cocos2d, what is scheduled on a node that is not running starts out paused, so the node
    // enters first.
    node->onEnter();
    node->scheduleUpdate();
    node->runAction(CCMoveBy::create(1.0f, ccp(100, 0)));
    frames(2, 0.25f);
    ASSERT_FLOAT_EQ(25.0f, node->getPositionX());
    node->pauseSchedulerAndActions();
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(25.0f, node->getPositionX());
    EXPECT_EQ((std::vector<int>{1, 2}), framesOf("node"));
    node->resumeSchedulerAndActions();
    // Frame 5 adds 0.25 s of the 1 s move, from 25 to 50; the two paused frames left no time to
    // catch up on.
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(50.0f, node->getPositionX());
    EXPECT_EQ((std::vector<int>{1, 2, 5}), framesOf("node"));
    node->onExit();
    // In cocos2d, cleanup stops the node's actions and unschedules its callbacks, so the scheduler
    // and the manager let go of the node before the test ends.
    node->cleanup();
}

}  // namespace
