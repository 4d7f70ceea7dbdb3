/*
 * Checks that a mask layer lets touches through to the handlers below only inside its own
 * rectangle or that of its mask child. The Below layer claims and counts whatever gets to it, and
 * the mask at priority -50 is asked before it. passes() makes one tap and returns the growth of
 * that count: 1 for let through, 0 for blocked.
 */
#include "TouchMaskLayer.h"

#include <gtest/gtest.h>

#include "../UiKitFixture.h"

using namespace uikittest;

namespace {

class Below : public CCLayer {
public:
    static Below* make() {
        auto* l = new Below();
        (void)l->init();
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

TEST(TouchMaskLayerAlone, setsTheSameMaskChildOnceAndReleasesItWhenItGoes) {
    TouchMaskLayer* child = TouchMaskLayer::create();
    // This reference keeps the child alive past the block, so its count can still be read once the
    // mask is gone.
    child->retain();
    {
        CCRefPtr<TouchMaskLayer> mask = TouchMaskLayer::create();
        const unsigned int before = child->retainCount();
        mask->setMaskChild(child);
        mask->setMaskChild(child);
        EXPECT_EQ(child->retainCount(), before + 1);
        EXPECT_EQ(mask->getMaskChild(), child);
        // Draining the pool drops the references left by create(). The mask is then held by its
        // CCRefPtr alone and dies at the end of the block. The child goes from 3 to 2 here and to
        // 1 when the mask releases it.
        CCPoolManager::sharedPoolManager()->finalize();
    }
    EXPECT_EQ(child->retainCount(), 1u);
    child->release();
}

class TouchMaskLayerTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        below = Below::make();
        scene->addChild(below);
        // The window x 100 .. 300, y 200 .. 600, and a second one x 400 .. 500, y 100 .. 150.
        mask = TouchMaskLayer::create();
        mask->setContentSize(CCSize(200, 400));
        mask->setPosition(CCPoint(100, 200));
        mask->setTouchPriority(-50);
        scene->addChild(mask);
        TouchMaskLayer* second = TouchMaskLayer::create();
        second->setContentSize(CCSize(100, 50));
        second->setPosition(CCPoint(400, 100));
        // The second window is not added to the scene; the mask alone holds it. Its position is
        // not relative to the mask: 450, 120 passes, while an offset from 100, 200 would put the
        // window at x 500 .. 600, y 300 .. 350.
        mask->setMaskChild(second);
    }
    int passes(float x, float y) {
        const int before = below->touches;
        tap(x, y);
        return below->touches - before;
    }
    Below* below = nullptr;
    TouchMaskLayer* mask = nullptr;
};

TEST_F(TouchMaskLayerTest, onlyTouchesInsideOneOfTheWindowsReachTheHandlersBelow) {
    struct Case {
        float x, y;
        bool passes;
    } cases[] = {{150, 300, true},  {299, 599, true},  {450, 120, true},  {50, 300, false},
                 {150, 650, false}, {450, 160, false}, {600, 1000, false}};
    for (const Case& c : cases) EXPECT_EQ(passes(c.x, c.y), c.passes ? 1 : 0) << c.x << ", " << c.y;
    mask->setSelfMaskCheck(false);
    EXPECT_EQ(passes(50, 300), 1) << "with its check off every touch passes";
    mask->setSelfMaskCheck(true);
    mask->setMaskChild(nullptr);
    EXPECT_EQ(passes(450, 120), 0) << "without the second window";
    mask->removeFromParentAndCleanup(true);
    EXPECT_EQ(passes(50, 300), 1) << "off the stage it blocks nothing";
}

}  // namespace
