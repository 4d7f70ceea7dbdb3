/*
 * Checks how layers take part in touch and keypad input and what size they start with. LogLayer
 * writes what it receives into the shared EventLog, so a test can compare the exact order of calls
 * with a list. LayerTest puts an empty scene on stage first; tests then add layers to it, which
 * makes them enter, and send a tap or a back key through the director. Registration follows the
 * stage: a layer enabled beforehand is registered on entering, one already on stage as soon as it
 * is enabled.
 */
#include "CCLayer.h"

#include "CCKeypadDispatcher.h"
#include "CCLayerColor.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using scenetest::DirectorTest;
using scenetest::EventLog;

namespace {

// A layer that logs touches and keys under its name and claims touches when told to.
class LogLayer : public CCLayer {
public:
    // Returns a layer owned by the autorelease pool, so a test must add it to a parent or hold it
    // if it should outlive the next frame. A failed init() gives up the creation reference and
    // yields null.
    static LogLayer* make(EventLog* log, std::string name, bool claims = false) {
        auto* l = new LogLayer();
        l->m_log = log;
        l->m_name = std::move(name);
        l->m_claims = claims;
        if (!l->init()) {
            l->release();
            return nullptr;
        }
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        // Logged before the claim is answered, so a layer that declines still shows that it was
        // asked.
        m_log->push_back(m_name + " began");
        lastLocation = touch->getLocation();
        return m_claims;
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override { m_log->push_back(m_name + " ended"); }
    void keyBackClicked() override { m_log->push_back(m_name + " back"); }
    CCPoint lastLocation;

private:
    EventLog* m_log = nullptr;
    std::string m_name;
    bool m_claims = false;
};

class LayerTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = CCScene::create();
        director()->runWithScene(scene);
        // After this step the scene is running, which the tests count on: a layer added later
        // enters within addChild().
        step(1);
    }
    CCTouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    // Design points to the frame pixels the host reports (the frame equals the design size here).
    void tap(float x, float y) {
        // Host y grows downwards and design y upwards. tap(100, 200) reports y 896, which has to
        // come back to the layer as 200.
        director()->touchesBegan(1, x, 1096 - y);
        director()->touchesEnded(1, x, 1096 - y);
    }
    CCScene* scene = nullptr;
    EventLog log;
};

TEST_F(LayerTest, ATouchLayerRegistersWhenItEntersWithThePriorityItHoldsThenAndLeavesOnExit) {
    LogLayer* layer = LogLayer::make(&log, "layer");
    layer->setTouchEnabled(true);
    layer->setTouchPriority(-5);
    EXPECT_FALSE(touches()->isRegistered(layer));
    scene->addChild(layer);
    EXPECT_TRUE(touches()->isRegistered(layer));
    EXPECT_EQ(touches()->getPriority(layer), -5);
    // Without this reference the layer could not be inspected after the step below. Removal drops
    // the scene's reference and the drained pool drops the creation's, leaving a count of 1.
    CCRefPtr<LogLayer> keep = layer;
    layer->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(layer));
    step(1);  // the frame drains the creation's autorelease reference
    EXPECT_EQ(keep->retainCount(), 1u);
}

TEST_F(LayerTest, TurningTouchOffAndOnWhileOnStageUnregistersAndRegisters) {
    LogLayer* layer = LogLayer::make(&log, "layer");
    scene->addChild(layer);
    EXPECT_FALSE(touches()->isRegistered(layer));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(touches()->isRegistered(layer));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(touches()->isRegistered(layer));
}

TEST_F(LayerTest, LayersOfEqualPriorityAreAskedInTheOrderTheyEnteredAndAPriorityChangeResorts) {
    LogLayer* parent = LogLayer::make(&log, "parent");
    LogLayer* child = LogLayer::make(&log, "child");
    LogLayer* other = LogLayer::make(&log, "other");
    for (LogLayer* l : {parent, child, other}) l->setTouchEnabled(true);
    // The child is attached before its parent is on stage, so it enters right after the parent,
    // and both follow "other". Nobody claims, so the touch travels down the whole list and no
    // "ended" appears.
    parent->addChild(child);
    scene->addChild(other);
    scene->addChild(parent);
    tap(10, 10);
    EXPECT_EQ(log, (EventLog{"other began", "parent began", "child began"}));
    log.clear();
    // -1 sorts before the 0 of the other two, which keep their relative order.
    child->setTouchPriority(-1);
    tap(10, 10);
    EXPECT_EQ(log, (EventLog{"child began", "other began", "parent began"}));
}

TEST_F(LayerTest, AClaimingLayerSwallowsTheTouchAndGetsItInDesignPoints) {
    LogLayer* front = LogLayer::make(&log, "front", true);
    LogLayer* back = LogLayer::make(&log, "back", true);
    front->setTouchEnabled(true);
    front->setTouchPriority(-1);
    back->setTouchEnabled(true);
    scene->addChild(back);
    // Added last, but asked first because of priority -1. It claims the touch, so "back" is never
    // asked although it would claim too, and the end goes to the claimer.
    scene->addChild(front);
    tap(100, 200);
    EXPECT_EQ(log, (EventLog{"front began", "front ended"}));
    EXPECT_EQ(front->lastLocation, CCPoint(100, 200));
}

TEST_F(LayerTest, TheBackKeyReachesKeypadLayersOnStageInTheOrderTheyEnabledIt) {
    LogLayer* a = LogLayer::make(&log, "a");
    LogLayer* b = LogLayer::make(&log, "b");
    LogLayer* offStage = LogLayer::make(&log, "off");
    // Never added to the scene, so "off back" must not show up in the log.
    offStage->setKeypadEnabled(true);
    scene->addChild(a);
    scene->addChild(b);
    // Enabled in the reverse of the order they entered, to tell the two orders apart.
    b->setKeypadEnabled(true);
    a->setKeypadEnabled(true);
    EXPECT_TRUE(director()->handleKeyBackClicked());
    EXPECT_EQ(log, (EventLog{"b back", "a back"}));
    log.clear();
    b->setKeypadEnabled(false);
    a->removeFromParent();
    // One layer has switched the keypad off and the other has left the stage, so nobody handles
    // the key and the director reports false.
    EXPECT_FALSE(director()->handleKeyBackClicked());
    EXPECT_TRUE(log.empty());
}

TEST_F(LayerTest, OnlyOneByOneTouchesAreDelivered) {
    CCLayer* layer = CCLayer::create();
    layer->setTouchMode(kCCTouchesAllAtOnce);
    EXPECT_EQ(layer->getTouchMode(), kCCTouchesOneByOne);
}

TEST_F(LayerTest, LayersAndColourLayersCoverTheWindowByDefault) {
    CCLayer* layer = CCLayer::create();
    EXPECT_EQ(layer->getContentSize(), CCSize(640, 1096));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    CCLayerColor* colour = CCLayerColor::create(ccc4(10, 20, 30, 40));
    EXPECT_EQ(colour->getContentSize(), CCSize(640, 1096));
    EXPECT_EQ(colour->getColor(), ccc3(10, 20, 30));
    EXPECT_EQ(colour->getOpacity(), 40);
    CCLayerColor* sized = CCLayerColor::create(ccc4(0, 0, 0, 255), 100, 50);
    sized->changeWidth(70);
    EXPECT_EQ(sized->getContentSize(), CCSize(70, 50));
    sized->changeWidthAndHeight(5, 6);
    EXPECT_EQ(sized->getContentSize(), CCSize(5, 6));
}

}  // namespace
