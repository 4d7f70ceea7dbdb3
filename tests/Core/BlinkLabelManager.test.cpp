#include "BlinkLabelManager.h"

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCLabelBMFont.h"
#include "CCScheduler.h"

#include <gtest/gtest.h>

namespace {

// 1/32 s is exact in binary, so phases end on whole frames: 48 frames shown, 8 frames fading.
constexpr float kFrame = 1.0f / 32.0f;

class BlinkLabelManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        CCPoolManager::sharedPoolManager()->finalize();
        CCDirector::purgeDirector();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) CCDirector::sharedDirector()->getScheduler()->update(kFrame);
    }
    static CCArray* labels(int n) {
        CCArray* a = CCArray::create();
        for (int i = 0; i < n; ++i) a->addObject(CCLabelBMFont::create());
        return a;
    }
    static int opacity(CCArray* group, unsigned int i) {
        return static_cast<CCLabelBMFont*>(group->objectAtIndex(i))->getOpacity();
    }
    // The one fully visible label of a group, or -1.
    static int shown(CCArray* group) {
        int found = -1;
        for (unsigned int i = 0; i < group->count(); ++i) {
            if (opacity(group, i) == 255) {
                if (found >= 0) return -2;
                found = static_cast<int>(i);
            } else if (opacity(group, i) != 0) {
                return -3;
            }
        }
        return found;
    }
};

TEST_F(BlinkLabelManagerTest, groupsOfThreeCycleWithAPeriodOfThreeTimesOnePointSevenFiveSeconds) {
    BlinkLabelManager* blink = BlinkLabelManager::create();
    CCArray* group = labels(3);
    blink->addLabelArray(0, group);
    EXPECT_EQ(blink->getLblCount(), 3u);

    frames(1);
    EXPECT_EQ(shown(group), 0);
    frames(46);  // 47 frames: 1.46875 s
    EXPECT_EQ(shown(group), 0);
    EXPECT_FALSE(blink->isFading());
    frames(1);  // 1.5 s: the fade starts
    EXPECT_TRUE(blink->isFading());
    frames(4);  // 0.125 s into the fade: half way
    EXPECT_NEAR(opacity(group, 0), 128, 1);
    EXPECT_NEAR(opacity(group, 1), 128, 1);
    EXPECT_EQ(opacity(group, 2), 0);
    frames(4);  // 0.25 s: the next label is shown
    EXPECT_FALSE(blink->isFading());
    EXPECT_EQ(blink->getIndex(), 1u);
    EXPECT_EQ(shown(group), 1);

    // 1.75 s per label: after 2 × 56 more frames the first label is back.
    frames(56);
    EXPECT_EQ(shown(group), 2);
    frames(56);
    EXPECT_EQ(shown(group), 0);
    EXPECT_EQ(blink->getIndex(), 0u);
    blink->purge();
}

TEST_F(BlinkLabelManagerTest, aGroupOfOneStaysFullyVisibleWhileOthersTurn) {
    BlinkLabelManager* blink = BlinkLabelManager::create();
    CCArray* single = labels(1);
    CCArray* pair = labels(2);
    blink->addLabelArray(1, pair);
    blink->addLabelArray(0, single);
    EXPECT_EQ(blink->getLblCount(), 2u);
    for (int i = 0; i < 200; ++i) {
        frames(1);
        ASSERT_EQ(opacity(single, 0), 255) << "frame " << i;
    }
    EXPECT_NE(opacity(pair, 0) + opacity(pair, 1), 0);
    blink->purge();
}

TEST_F(BlinkLabelManagerTest, indicesWrapAroundAndPurgeStopsTheUpdates) {
    BlinkLabelManager* blink = BlinkLabelManager::create();
    EXPECT_EQ(blink->getLblCount(), 0u);
    frames(100);  // no groups: nothing happens
    EXPECT_EQ(blink->getIndex(), 0u);
    CCRefPtr<CCArray> group = labels(3);
    blink->addLabelArray(2, group);  // groups 0 and 1 are added empty
    EXPECT_EQ(blink->getLblCount(), 3u);
    EXPECT_EQ(blink->getNextIndex(), 1u);
    EXPECT_EQ(blink->getPrevIndex(), 2u);
    frames(56);
    EXPECT_EQ(blink->getNextIndex(), 2u);
    frames(56);
    EXPECT_EQ(blink->getNextIndex(), 0u);
    EXPECT_EQ(blink->getPrevIndex(), 1u);

    blink->retain();
    blink->purge();
    CCPoolManager::sharedPoolManager()->finalize();
    EXPECT_EQ(blink->retainCount(), 1u);  // the scheduler let go of it
    const int before = opacity(group, 0);
    frames(60);  // would have moved the index on
    EXPECT_EQ(opacity(group, 0), before);
    EXPECT_EQ(blink->getIndex(), 0u);
    blink->release();
}

}  // namespace
