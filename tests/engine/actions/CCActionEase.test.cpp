/*
 * Checks the wrappers that bend the time an interval action hands to its inner action. The curve
 * cases skip the action manager: they start an eased action on a node, give update a single time
 * and read the progress from the node's position. The remaining tests run an ease through a
 * manager for its duration and end, and compare each ease with its reverse.
 */
#include "CCActionEase.h"
#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

class EaseTest : public ::testing::Test {
protected:
    // The node reference is dropped before the pool is popped, so that the autoreleased objects of
    // one test are gone before the next begins.
    void TearDown() override {
        node = nullptr;
        CCPoolManager::sharedPoolManager()->pop();
    }
    CCRefPtr<CCNode> node = CCNode::create();
};

struct EaseCase {
    const char* name;
    // Takes a fresh inner action and returns the ease around it. A std::function holds both the
    // lambdas that capture a rate and the plain one without.
    std::function<CCActionInterval*(CCActionInterval*)> wrap;
    float time;
    double progress;
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseCurves : public EaseTest, public ::testing::WithParamInterface<EaseCase> {};

// The inner action moves 1000 points, so the node's x is the eased progress times 1000.
TEST_P(EaseCurves, easesTheProgressItPassesToItsInnerAction) {
    const EaseCase& c = GetParam();
    CCActionInterval* eased = c.wrap(CCMoveBy::create(1, ccp(1000, 0)));
    // Started by hand, the action takes the time below as it is; under a manager its first step
    // would count as zero.
    eased->startWithTarget(node);
    eased->update(c.time);
    EXPECT_NEAR(c.progress * 1000, node->getPositionX(), 1e-3);
}

// The rate is captured by value, so the returned lambda stays valid after this call.
auto easeIn(float rate) {
    return [rate](CCActionInterval* a) -> CCActionInterval* { return CCEaseIn::create(a, rate); };
}
auto easeOut(float rate) {
    return [rate](CCActionInterval* a) -> CCActionInterval* { return CCEaseOut::create(a, rate); };
}
auto easeInOut(float rate) {
    return [rate](CCActionInterval* a) -> CCActionInterval* { return CCEaseInOut::create(a, rate); };
}

// The in-out rows join two half-size curves. With rate 2, time 0.25 gives 0.5 × 0.5² = 0.125, and
// time 0.75 gives 1 - 0.5 × 0.5² = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurves,
    ::testing::Values(EaseCase{"inSquareAtHalf", easeIn(2), 0.5f, 0.25},
                      EaseCase{"inCubeAtHalf", easeIn(3), 0.5f, 0.125},
                      EaseCase{"inStartsAtZero", easeIn(2.5f), 0, 0},
                      EaseCase{"inEndsAtOne", easeIn(2.5f), 1, 1},
                      EaseCase{"outSquareAtHalf", easeOut(2), 0.5f, 0.75},
                      // 1 - (1 - t)^r, which differs from t^(1/r) = 0.5 here.
                      EaseCase{"outSquareAtQuarter", easeOut(2), 0.25f, 0.4375},
                      EaseCase{"outRateOneAndAHalfAtHalf", easeOut(1.5f), 0.5f, 1 - std::pow(0.5, 1.5)},
                      EaseCase{"outEndsAtOne", easeOut(1.5f), 1, 1},
                      EaseCase{"inOutFirstQuarter", easeInOut(2), 0.25f, 0.125},
                      EaseCase{"inOutMiddle", easeInOut(3), 0.5f, 0.5},
                      EaseCase{"inOutThirdQuarter", easeInOut(2), 0.75f, 0.875},
                      EaseCase{"inOutEndsAtOne", easeInOut(2), 1, 1},
                      EaseCase{"plainEaseIsLinear", [](CCActionInterval* a) -> CCActionInterval* {
                                   return CCActionEase::create(a);
                               }, 0.3f, 0.3}),
    [](const ::testing::TestParamInfo<EaseCase>& p) { return std::string(p.param.name); });

TEST_F(EaseTest, anEasedActionKeepsItsInnerDurationAndFinishesOnTime) {
    auto manager = CCRefPtr<CCActionManager>::adopt(new CCActionManager());
    CCEaseOut* eased = CCEaseOut::create(CCMoveBy::create(2, ccp(100, 0)), 1.5f);
    EXPECT_FLOAT_EQ(2.0f, eased->getDuration());
    manager->addAction(eased, node, false);
    // This step starts the action and counts as no time. The next one reaches 1 s of 2 s, so the
    // time passed in is 0.5 and x is about 64.6.
    manager->update(0);
    manager->update(1);
    EXPECT_NEAR(100 * (1 - std::pow(0.5, 1.5)), node->getPositionX(), 1e-3);
    manager->update(1);
    EXPECT_FLOAT_EQ(100.0f, node->getPositionX());
    EXPECT_EQ(0u, manager->numberOfRunningActionsInTarget(node));
}

TEST_F(EaseTest, theReverseOfAnEaseRetracesThePathBackwardsInTime) {
    struct Case {
        const char* name;
        CCActionInterval* forward;
    };
    const Case cases[] = {
        {"in", CCEaseIn::create(CCMoveBy::create(1, ccp(100, 0)), 2)},
        {"out", CCEaseOut::create(CCMoveBy::create(1, ccp(100, 0)), 3)},
        {"inOut", CCEaseInOut::create(CCMoveBy::create(1, ccp(100, 0)), 2)},
    };
    for (const Case& c : cases) {
        // For "in" at t = 0.2 the forward action is read at 0.8, giving 0.8² × 100 = 64. The
        // reverse starts from 100 and must have gone back 36 by then, which is an ease-out: 1 -
        // 0.8² = 0.36.
        for (float t : {0.2f, 0.5f, 0.7f}) {
            node->setPosition(0, 0);
            c.forward->startWithTarget(node);
            c.forward->update(1 - t);
            const float forwardAt = node->getPositionX();
            // The forward action is brought to its end because the reverse moves relative to where
            // the node stands when it starts.
            c.forward->update(1);
            CCActionInterval* back = c.forward->reverse();
            ASSERT_NE(nullptr, back) << c.name;
            back->startWithTarget(node);
            back->update(t);
            EXPECT_NEAR(forwardAt, node->getPositionX(), 1e-3) << c.name << " at " << t;
        }
    }
    EXPECT_NE(nullptr, dynamic_cast<CCEaseOut*>(cases[0].forward->reverse()));
    EXPECT_FLOAT_EQ(2.0f, static_cast<CCEaseOut*>(cases[0].forward->reverse())->getRate());
}

}  // namespace
