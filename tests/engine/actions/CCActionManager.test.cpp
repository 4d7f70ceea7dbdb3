/*
 * Drives a CCActionManager by hand, one update() call at a time, and checks which actions step, in
 * what order, and who keeps the objects alive. The fixture supplies a manager, a node and call(),
 * which wraps a lambda in a callback action so that a test can add or remove actions from inside a
 * running step. Timed tests begin with update(0), which starts the actions without letting time
 * pass, so that the length of the next update maps straight to an expected position. Objects made
 * by create() stay in the autorelease pool until it is popped, so tests that count references
 * drain it first.
 */
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts its own destruction, so tests see exactly when the last reference goes.
struct MortalNode : CCNode {
    explicit MortalNode(int* d) : deaths(d) {}
    ~MortalNode() override { ++*deaths; }
    // Not owned: the destructor writes through this pointer, so the counter must outlive the
    // object.
    int* deaths;
};

// Built with new and initWithActions(), because CCSequence::create() would make a plain sequence
// whose end nobody could count.
struct MortalSequence : CCSequence {
    explicit MortalSequence(int* d) : deaths(d) {}
    ~MortalSequence() override { ++*deaths; }
    int* deaths;
};

// Bridges a lambda to callfunc_selector, which needs a member function of a CCObject. The body has
// to be set before fire() runs, as calling an empty std::function throws.
struct Hook : CCObject {
    void fire() { body(); }
    std::function<void()> body;
};

class ManagerTest : public ::testing::Test {
protected:
    // The manager goes first, while the node and the hooks its actions refer to still exist. The
    // pool is drained next, and the hooks die last, with the fixture itself.
    void TearDown() override {
        manager = nullptr;
        node = nullptr;
        CCPoolManager::sharedPoolManager()->pop();
    }
    CCAction* tagged(CCAction* a, int tag) {
        a->setTag(tag);
        return a;
    }
    // The fixture keeps its own reference to the hook, so the hook lives until the test is over,
    // whatever becomes of the action. Bodies often capture locals of the test by reference, so no
    // update may run after the test body returns.
    CCCallFunc* call(std::function<void()> body) {
        hooks.push_back(CCRefPtr<Hook>::adopt(new Hook()));
        hooks.back()->body = std::move(body);
        return CCCallFunc::create(hooks.back(), callfunc_selector(Hook::fire));
    }

    CCRefPtr<CCActionManager> manager = CCRefPtr<CCActionManager>::adopt(new CCActionManager());
    CCRefPtr<CCNode> node = CCNode::create();
    std::vector<CCRefPtr<Hook>> hooks;
};

TEST_F(ManagerTest, actionsAreFoundCountedAndStoppedByTag) {
    CCAction* first = tagged(CCMoveBy::create(1, ccp(10, 0)), 1);
    CCAction* second = tagged(CCRotateBy::create(1, 90), 2);
    // Shares tag 1 with the first action, to show that lookup and removal by tag take the one
    // added earliest.
    CCAction* third = tagged(CCScaleBy::create(1, 2), 1);
    for (CCAction* a : {first, second, third}) manager->addAction(a, node, false);
    EXPECT_EQ(3u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_EQ(first, manager->getActionByTag(1, node));
    EXPECT_EQ(nullptr, manager->getActionByTag(9, node));

    // Removes one match per call: three actions become two, and the later one with tag 1 is now
    // found. The pool still holds the removed action, so its target can be read below.
    manager->removeActionByTag(1, node);
    EXPECT_EQ(2u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_EQ(third, manager->getActionByTag(1, node));
    EXPECT_EQ(nullptr, first->getTarget());  // stopped on removal

    manager->removeAction(second);
    EXPECT_EQ(1u, manager->numberOfRunningActionsInTarget(node));
    manager->removeAllActionsFromTarget(node);
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_EQ(nullptr, manager->getActionByTag(1, node));
}

TEST_F(ManagerTest, theNodeApiReachesTheManager) {
    // Nothing is stepped in this test. Only the counts and the tag lookup are compared, after each
    // call made through the node.
    node->setActionManager(manager);
    node->onEnter();
    node->runAction(tagged(CCMoveBy::create(1, ccp(10, 0)), 5));
    EXPECT_EQ(1u, node->numberOfRunningActions());
    EXPECT_NE(nullptr, node->getActionByTag(5));
    node->stopActionByTag(5);
    EXPECT_EQ(0u, node->numberOfRunningActions());
    node->runAction(CCMoveBy::create(1, ccp(10, 0)));
    node->stopAllActions();
    EXPECT_EQ(0u, node->numberOfRunningActions());
    node->onExit();
}

TEST_F(ManagerTest, theManagerHoldsTheNodeWhileItHasActionsAndTheActionWhileItRuns) {
    int deaths = 0;
    auto* mortal = new MortalNode(&deaths);
    CCAction* move = CCMoveBy::create(0.5f, ccp(10, 0));
    // The test's own reference lets the action be inspected after the manager has dropped it.
    move->retain();
    manager->addAction(move, mortal, false);
    mortal->release();
    // Takes away the pool's reference from create(). What remains is the test's and the manager's,
    // hence the count of 2; without the pop it would be 3.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(2u, move->retainCount());
    manager->update(0);
    // The move ends here. The manager drops the action, and with its last action gone also the
    // node, whose only remaining reference was the manager's.
    manager->update(0.5f);
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(1u, move->retainCount());
    EXPECT_EQ(nullptr, move->getTarget());
    move->release();
}

TEST_F(ManagerTest, anActionThatStopsAllActionsOfItsNodeDuringItsOwnStepIsNotUsedAfterward) {
    int nodeDeaths = 0;
    int sequenceDeaths = 0;
    CCRefPtr<MortalNode> mortal = CCRefPtr<MortalNode>::adopt(new MortalNode(&nodeDeaths));
    // Only the manager holds the sequence, so using it after its removal would touch freed memory.
    auto* sequence = new MortalSequence(&sequenceDeaths);
    ASSERT_TRUE(sequence->initWithActions({CCDelayTime::create(0.25f),
                                           call([&] { manager->removeAllActionsFromTarget(mortal); }),
                                           CCMoveBy::create(1, ccp(10, 0))}));
    manager->addAction(sequence, mortal, false);
    sequence->release();
    // Added second, so it stands behind the sequence in the same target. Had it been stepped by
    // 0.5 s, the rotation would read 45 instead of 0.
    manager->addAction(CCRepeatForever::create(CCRotateBy::create(1, 90)), mortal, false);
    CCPoolManager::sharedPoolManager()->pop();

    manager->update(0);
    // Runs past the 0.25 s delay and into the callback within one step. The 0.25 s left over would
    // have carried the move to x = 2.5 if the sequence had gone on.
    manager->update(0.5f);
    EXPECT_EQ(1, sequenceDeaths);
    // The sequence was stopped the moment it was removed: the move after the call never started.
    EXPECT_FLOAT_EQ(0.0f, mortal->getPositionX());
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(mortal));
    EXPECT_EQ(0.0f, mortal->getRotationX());  // the spin behind it was removed before its step
    // The manager let go of the node along with its actions, so this is the last reference.
    mortal = nullptr;
    EXPECT_EQ(1, nodeDeaths);
}

// A step that passes over several instants runs them in order; one that stops its composite (or the
// action around it) is the last of them that runs.
TEST_F(ManagerTest, anInstantThatStopsItsCompositeEndsTheStepThere) {
    struct Case {
        const char* name;
        // Builds the composite from three callbacks, with the stopping one in the middle. A count
        // of 1 means that the first ran and nothing after the stop did.
        std::function<CCAction*(CCFiniteTimeAction* count, CCFiniteTimeAction* stop, CCFiniteTimeAction* count2)> make;
        int counted;  // calls of count and count2 after the first long step
    };
    const std::vector<Case> cases{
        {"sequence",
         [](CCFiniteTimeAction* c, CCFiniteTimeAction* s, CCFiniteTimeAction* c2) {
             // The whole sequence lasts 1 s, so a 2 s step covers all of it. Without the stop the
             // count would be 2 and the node would end at x = 10.
             return CCSequence::create(CCDelayTime::create(0.5f), c, s, c2, CCMoveBy::create(0.5f, ccp(10, 0)),
                                       nullptr);
         },
         1},
        {"sequence inside a repeat for ever",
         [](CCFiniteTimeAction* c, CCFiniteTimeAction* s, CCFiniteTimeAction* c2) {
             return CCRepeatForever::create(
                 CCSequence::create(CCDelayTime::create(0.5f), c, s, c2, CCMoveBy::create(0.01f, ccp(10, 0)), nullptr));
         },
         1},
        {"repeat", [](CCFiniteTimeAction* c, CCFiniteTimeAction* s, CCFiniteTimeAction*) {
             // The repeated sequence has no duration, so all three rounds could fall into one
             // step. A repeat that ignored the stop would count 3.
             return CCRepeat::create(CCSequence::create(c, s, nullptr), 3);
         },
         1},
        {"spawn", [](CCFiniteTimeAction* c, CCFiniteTimeAction* s, CCFiniteTimeAction* c2) {
             return CCSpawn::create(c, s, c2, CCMoveBy::create(0.5f, ccp(10, 0)), nullptr);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int counted = 0;
        // The cases share one node, so each has to start from the origin.
        node->setPosition(CCPointZero);
        CCAction* action = c.make(call([&] { ++counted; }), call([&] { manager->removeAllActionsFromTarget(node); }),
                                  call([&] { ++counted; }));
        manager->addAction(action, node, false);
        manager->update(0);
        manager->update(2.0f);
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(ccp(0, 0), node->getPosition());
        EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
        EXPECT_EQ(nullptr, action->getTarget());
        // A second long step shows that nothing was left behind that could still fire.
        manager->update(2.0f);
        EXPECT_EQ(counted, c.counted);
    }
}

TEST_F(ManagerTest, anActionRestartedFromItsOwnStepRunsOnFromItsStart) {
    int before = 0, after = 0;
    // Declared before it is assigned because the callback captures it by reference and reads it
    // only when it runs.
    CCAction* sequence = nullptr;
    sequence = CCSequence::create(CCDelayTime::create(0.5f), call([&] { ++before; }), call([&] {
                                      // Restarts once only: the first run gets here with a count
                                      // of 1, the second with 2. Without this guard the sequence
                                      // would restart for ever.
                                      if (before > 1) return;
                                      // Removal has to come first, since adding an action that is
                                      // already running is refused.
                                      manager->removeAction(sequence);
                                      manager->addAction(sequence, node, false);
                                  }),
                                  call([&] { ++after; }), CCDelayTime::create(0.5f), nullptr);
    manager->addAction(sequence, node, false);
    manager->update(0);
    manager->update(0.75f);
    // The run that restarted it is over; the new one waits out its delay again.
    EXPECT_EQ(1, before);
    EXPECT_EQ(0, after);
    EXPECT_EQ(1u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_EQ(node.get(), sequence->getTarget());
    // The second run passes its 0.5 s delay, fires all three callbacks and is 0.25 s into the
    // closing delay, which the next update completes.
    manager->update(0.75f);
    EXPECT_EQ(2, before);
    EXPECT_EQ(1, after);
    manager->update(0.75f);
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
}

TEST_F(ManagerTest, removingAnotherActionDuringAStepNeitherSkipsNorStepsTheWrongOne) {
    CCAction* before = CCMoveBy::create(1, ccp(100, 0));
    // Sits second of four and removes a neighbour on each side during its own step. The list
    // shrinks both before and after the current position, so a loop that kept its old index would
    // pass over the last action.
    CCAction* killer = CCRepeatForever::create(CCSequence::createWithTwoActions(
        CCDelayTime::create(0.25f), call([&] {
            manager->removeAction(before);
            manager->removeActionByTag(3, node);
        })));
    CCAction* victim = tagged(CCScaleTo::create(1, 5), 3);
    CCAction* after = CCRotateBy::create(1, 100);
    for (CCAction* a : {before, killer, victim, after}) manager->addAction(a, node, false);
    manager->update(0);
    manager->update(0.25f);
    EXPECT_FLOAT_EQ(25.0f, node->getPositionX());  // stepped before the killer ran
    // One step of the scaling would have given 2, a quarter of the way from 1 to 5.
    EXPECT_FLOAT_EQ(1.0f, node->getScaleX());      // removed before its step
    EXPECT_FLOAT_EQ(25.0f, node->getRotationX());  // still stepped once in the frame
    EXPECT_EQ(2u, manager->numberOfRunningActionsInTarget(node));
}

TEST_F(ManagerTest, anActionStartedFromACallbackTakesItsFirstStepInTheSameFrame) {
    // The manager does not know this target when the frame begins; it joins while the frame is
    // being stepped.
    CCRefPtr<CCNode> second = CCNode::create();
    manager->addAction(call([&] {
                           manager->addAction(CCPlace::create(ccp(7, 7)), second, false);
                           manager->addAction(CCPlace::create(ccp(3, 3)), node, false);
                       }),
                       node, false);
    manager->update(0.1f);
    EXPECT_EQ(ccp(7, 7), second->getPosition());
    EXPECT_EQ(ccp(3, 3), node->getPosition());
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(second));
}

TEST_F(ManagerTest, aPausedTargetKeepsItsActionsStillUntilResumed) {
    manager->addAction(CCMoveBy::create(1, ccp(100, 0)), node, false);
    manager->update(0);
    manager->update(0.25f);
    manager->pauseTarget(node);
    manager->update(0.25f);
    manager->update(0.25f);
    EXPECT_FLOAT_EQ(25.0f, node->getPositionX());
    manager->resumeTarget(node);
    manager->update(0.25f);
    // The move covers 100 units in 1 s. Two running steps of 0.25 s make 50; had the paused 0.5 s
    // counted, the node would be at 100.
    EXPECT_FLOAT_EQ(50.0f, node->getPositionX());

    // A target first met as paused starts paused.
    CCRefPtr<CCNode> waiting = CCNode::create();
    manager->addAction(CCPlace::create(ccp(1, 1)), waiting, true);
    manager->update(0.25f);
    EXPECT_EQ(ccp(0, 0), waiting->getPosition());
    manager->resumeTarget(waiting);
    manager->update(0.25f);
    EXPECT_EQ(ccp(1, 1), waiting->getPosition());
}

TEST_F(ManagerTest, badAdditionsAreRefusedWithALog) {
    lvtest::LogCapture log;
    CCAction* move = CCMoveBy::create(1, ccp(100, 0));
    manager->addAction(move, node, false);
    manager->addAction(move, node, false);
    manager->addAction(nullptr, node, false);
    manager->addAction(CCMoveBy::create(1, ccp(1, 1)), nullptr, false);
    EXPECT_EQ(1u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_TRUE(log.contains("already runs on node"));
    // The first addition is silent. The duplicate, the null action and the null node log one line
    // each.
    EXPECT_EQ(3u, log.lines().size());
}

TEST_F(ManagerTest, removeAllActionsEmptiesEveryTargetAndReleasesThem) {
    CCRefPtr<CCNode> second = CCNode::create();
    manager->addAction(CCMoveBy::create(1, ccp(1, 0)), node, false);
    manager->addAction(CCMoveBy::create(1, ccp(1, 0)), second, false);
    // Read while the manager holds the node. The drop by exactly one below shows that it keeps a
    // single reference to this target.
    const unsigned int held = second->retainCount();
    manager->removeAllActions();
    EXPECT_EQ(held - 1, second->retainCount());
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(second));
}

}  // namespace
