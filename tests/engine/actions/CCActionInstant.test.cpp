/*
 * Checks the actions that take no time: visibility and place changes, and calls to a selector.
 * They run through an action manager, where one update is enough to start, perform and finish
 * them. The state cases compare the node's visibility and position after that single frame, while
 * the call tests read a receiver's log. Reference counts show how long a call action holds on to
 * its target and argument.
 */
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Has one handler for each callback signature. The log keeps the order of calls across all four,
// and the other lists keep the raw arguments without retaining them, so they serve for comparing
// identity.
struct Receiver : CCObject {
    void plain() { log.push_back("plain"); }
    void withNode(CCNode* node) {
        log.push_back("node");
        nodes.push_back(node);
    }
    void withData(CCNode* node, void* data) {
        log.push_back("data");
        nodes.push_back(node);
        datas.push_back(data);
    }
    void withObject(CCObject* object) {
        log.push_back("object");
        objects.push_back(object);
    }
    std::vector<std::string> log;
    std::vector<CCNode*> nodes;
    std::vector<void*> datas;
    std::vector<CCObject*> objects;
};

class InstantTest : public ::testing::Test {
protected:
    // The manager goes first, as it may still hold actions that refer to the node and the
    // receiver. The pool is popped last, when the fixture's own references are gone.
    void TearDown() override {
        manager = nullptr;
        node = nullptr;
        receiver = nullptr;
        CCPoolManager::sharedPoolManager()->pop();
    }
    // The length of the step doesn't matter, since an action's first step counts as no time and an
    // instant is complete at that step.
    void runOneFrame(CCAction* action) {
        manager->addAction(action, node, false);
        manager->update(0.25f);
    }

    CCRefPtr<CCActionManager> manager = CCRefPtr<CCActionManager>::adopt(new CCActionManager());
    CCRefPtr<CCNode> node = CCNode::create();
    CCRefPtr<Receiver> receiver = CCRefPtr<Receiver>::adopt(new Receiver());
};

struct StateCase {
    const char* name;
    // A factory rather than a finished action, because the cases are built before the tests run
    // while an autoreleased action must be made inside the test that uses it.
    std::function<CCAction*()> make;
    bool visibleBefore;
    bool visibleAfter;
    CCPoint positionAfter;
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class InstantStates : public InstantTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(InstantStates, actsAtItsFirstStepAndIsDoneThen) {
    const StateCase& c = GetParam();
    // Each case compares the position too, so a visibility action that moved the node would fail.
    node->setPosition(1, 2);
    node->setVisible(c.visibleBefore);
    runOneFrame(c.make());
    EXPECT_EQ(c.visibleAfter, node->isVisible());
    EXPECT_EQ(c.positionAfter, node->getPosition());
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
}

INSTANTIATE_TEST_SUITE_P(
    Instants, InstantStates,
    ::testing::Values(StateCase{"show", [] { return CCShow::create(); }, false, true, {1, 2}},
                      StateCase{"hide", [] { return CCHide::create(); }, true, false, {1, 2}},
                      StateCase{"toggleHidden", [] { return CCToggleVisibility::create(); }, false, true, {1, 2}},
                      StateCase{"toggleShown", [] { return CCToggleVisibility::create(); }, true, false, {1, 2}},
                      StateCase{"place", [] { return CCPlace::create(ccp(-5, 9)); }, true, true, {-5, 9}},
                      StateCase{"showReversed", [] { return CCShow::create()->reverse(); }, true, false, {1, 2}},
                      StateCase{"hideReversed", [] { return CCHide::create()->reverse(); }, false, true, {1, 2}}),
    [](const ::testing::TestParamInfo<StateCase>& p) { return std::string(p.param.name); });

TEST_F(InstantTest, callActionsCallTheirSelectorOnceWithTheNodeAndTheirArguments) {
    int payload = 42;
    CCRefPtr<CCObject> object = CCRefPtr<CCObject>::adopt(new Receiver());
    // A sequence made only of instants has no length, so all four calls happen within one frame
    // and in list order.
    runOneFrame(CCSequence::create(CCCallFunc::create(receiver, callfunc_selector(Receiver::plain)),
                                   CCCallFuncN::create(receiver, callfuncN_selector(Receiver::withNode)),
                                   CCCallFuncND::create(receiver, callfuncND_selector(Receiver::withData), &payload),
                                   CCCallFuncO::create(receiver, callfuncO_selector(Receiver::withObject), object),
                                   nullptr));
    // A further frame shows that nothing is called a second time.
    manager->update(0.25f);
    EXPECT_EQ((std::vector<std::string>{"plain", "node", "data", "object"}), receiver->log);
    EXPECT_EQ((std::vector<CCNode*>{node.get(), node.get()}), receiver->nodes);
    EXPECT_EQ(std::vector<void*>{&payload}, receiver->datas);
    EXPECT_EQ(std::vector<CCObject*>{object.get()}, receiver->objects);
}

TEST_F(InstantTest, aCallActionKeepsItsSelectorTargetAndArgumentObjectAliveUntilItGoes) {
    CCRefPtr<CCObject> object = CCRefPtr<CCObject>::adopt(new Receiver());
    // Building the reference from a plain pointer retains the action, so it survives the pop
    // below, which takes away the pool's hold. What is left is one reference from the fixture or
    // the test and one from the action: two each.
    auto call = CCRefPtr<CCCallFuncO>(CCCallFuncO::create(receiver, callfuncO_selector(Receiver::withObject), object));
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(2u, receiver->retainCount());
    EXPECT_EQ(2u, object->retainCount());

    // The copy arrives already owned, so it is adopted; retaining it as well would keep it, and
    // its hold on the receiver, alive for good.
    CCRefPtr<CCCallFuncO> copy = CCRefPtr<CCCallFuncO>::adopt(static_cast<CCCallFuncO*>(call->copy()));
    EXPECT_EQ(3u, receiver->retainCount());
    EXPECT_EQ(object.get(), copy->getObject());
    call = nullptr;
    copy = nullptr;
    EXPECT_EQ(1u, receiver->retainCount());
    EXPECT_EQ(1u, object->retainCount());
}

TEST_F(InstantTest, aCallWithoutTargetOrSelectorDoesNothing) {
    // Either half may be missing: a selector without a target, then a target without a selector.
    // Both must still count as finished, or the sequence would stay in the manager.
    runOneFrame(CCSequence::create(CCCallFunc::create(nullptr, callfunc_selector(Receiver::plain)),
                                   CCCallFuncN::create(receiver, nullptr), nullptr));
    EXPECT_TRUE(receiver->log.empty());
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
}

}  // namespace
