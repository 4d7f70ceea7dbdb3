/*
 * Runs a scroll view under a real director, one fixed frame at a time, and checks its offsets, its
 * delegate calls and the scissor it draws with. Touches enter through the director, the view moves
 * its container, and the delegate records each change. Glides, bounces and animated offsets
 * advance only while frames are stepped, so a test has to step or settle before it reads a resting
 * position. Offsets are container positions: with 1000 points of content in a 200-point view, -800
 * shows the top and 0 the bottom.
 */
#include "CCScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLayer.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "ControlFixture.h"

namespace {

// Serves as both the director's interval and the time passed to its loop, so one step is one frame
// of animation.
constexpr float kFrame = 1.0f / 30;

// Records every delegate call with the content offset at that moment.
struct RecordingDelegate : CCScrollViewDelegate {
    std::vector<std::string> calls;
    std::vector<CCPoint> scrolledTo;
    float rate = kDefaultDeaccelRate;
    CCPoint pageTarget{-1, -1};  // when set, adjustPageOffset jumps there

    void scrollViewDidScroll(CCScrollView* view) override {
        calls.push_back("scroll");
        scrolledTo.push_back(view->getContentOffset());
    }
    void scrollViewDidZoom(CCScrollView*) override { calls.push_back("zoom"); }
    void scrollViewEndScroll(CCScrollView* view) override {
        calls.push_back("end");
        endedAt = view->getContentOffset();
    }
    float getDeaccelRate() override { return rate; }
    void adjustPageOffset(CCScrollView* view) override {
        calls.push_back("adjust");
        // Moves the view from inside its own callback, which records a scroll right after the
        // adjust.
        if (pageTarget.x >= 0) view->setContentOffset(pageTarget);
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Lies outside every offset used here, so an end call that never came cannot pass for an end
    // at zero.
    CCPoint endedAt{-999, -999};
};

using controltest::Claimer;

class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        // The director and the GL view are singletons; purging both keeps scenes, touches and
        // scissor state of an earlier test out of this one.
        CCDirector::purgeDirector();
        CCEGLView::purgeSharedOpenGLView();
        CCEGLView* glView = CCEGLView::sharedOpenGLView();
        glView->setFrameSize(640, 1096);
        glView->setDesignResolutionSize(640, 1096, kResolutionShowAll);
        director()->setOpenGLView(glView);
        director()->setAnimationInterval(kFrame);

        scene = CCScene::create();
        content = CCLayer::create();
        content->setContentSize(CCSize(300, 1000));
        view = CCScrollView::create(CCSize(300, 200), content);
        view->setPosition(100, 300);
        view->setDirection(CCScrollViewDirection::Vertical);
        view->setTouchPriority(-132);
        view->setDelegate(&delegate);
        scene->addChild(view);
        director()->runWithScene(scene);
        // The scene passed to runWithScene goes on stage in the first frame, and the view has to
        // be there before it can receive touches.
        step(1);
        // Starts with the top of the content in sight. This reports a scroll itself, so the
        // records are cleared afterwards.
        view->setContentOffset(CCPoint(0, -800));
        delegate.calls.clear();
        delegate.scrolledTo.clear();
    }
    void TearDown() override {
        // The delegate is a fixture member and has to be detached before the scene is destroyed.
        if (view) view->setDelegate(nullptr);
        CCDirector::purgeDirector();
        CCEGLView::purgeSharedOpenGLView();
        CCPoolManager::sharedPoolManager()->pop();
    }
    static CCDirector* director() { return CCDirector::sharedDirector(); }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(kFrame);
    }
    // Touches in design points (y up); the frame equals the design size, so only y flips.
    static void down(float x, float y, int id = 1) { director()->touchesBegan(id, x, 1096 - y); }
    static void move(float x, float y, int id = 1) { director()->touchesMoved(id, x, 1096 - y); }
    static void up(float x, float y, int id = 1) { director()->touchesEnded(id, x, 1096 - y); }
    // A drag from (x, y) by (dx, dy) in equal steps, one frame each.
    static void drag(float x, float y, float dx, float dy, int steps) {
        // The finger stays down when the drag returns; the caller ends it with up or a cancel,
        // which lets a test look at the view in mid-drag.
        down(x, y);
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing makes the last move land on x + dx and y + dy without
            // rounding drift. One frame per move also makes the last step the speed per frame at
            // release.
            move(x + dx * i / steps, y + dy * i / steps);
            step(1);
        }
    }
    // Steps frames until the view is at rest (bounded).
    void settle() {
        // Watches the fixture's own view, so tests with another view need their own loop. The
        // bound turns a scroll that never rests into a failure instead of a hang.
        for (int i = 0; i < 1000 && view->isScrolling(); ++i) step(1);
        ASSERT_FALSE(view->isScrolling());
    }

    RecordingDelegate delegate;
    CCScene* scene = nullptr;
    CCLayer* content = nullptr;
    CCScrollView* view = nullptr;
};

TEST_F(ScrollView, theOffsetRangeRunsFromTheContentsTopToItsBottomAndBounceOffClampsToIt) {
    // View height minus content height: 200 - 1000 = -800.
    EXPECT_EQ(CCPoint(0, -800), view->minContainerOffset());
    EXPECT_EQ(CCPointZero, view->maxContainerOffset());
    EXPECT_EQ(CCSize(300, 1000), view->getContentSize()) << "the content size is the container's";
    EXPECT_EQ(CCSize(300, 200), view->getViewSize());

    struct Case {
        bool bounce;
        CCSize contentSize;
        CCPoint asked, result;
    };
    // The lower limit on each axis is view size minus content size: 300 - 900 = -600 for the wide
    // content. Content shorter than the view gets one fixed place: 200 - 120 = 80 lifts it to the
    // top, and narrow content stays at x = 0.
    const Case cases[] = {
        {true, {300, 1000}, {0, 50}, {0, 50}},  // bounce: free to go past the edge
        {false, {300, 1000}, {0, 50}, {0, 0}},
        {false, {300, 1000}, {0, -900}, {0, -800}},
        {false, {300, 1000}, {-20, -300}, {0, -300}},  // the view is as wide as the content
        {false, {300, 120}, {0, -50}, {0, 80}},        // short content stays at the top
        {false, {900, 1000}, {-700, 0}, {-600, 0}},
        {false, {100, 1000}, {50, 0}, {0, 0}},  // narrow content stays at the left
    };
    for (const Case& c : cases) {
        // The offset is set last, so that it is clamped with this row's bounce setting and content
        // size.
        view->setBounceable(c.bounce);
        view->setContentSize(c.contentSize);
        view->setContentOffset(c.asked);
        EXPECT_EQ(c.result, view->getContentOffset())
            << "bounce " << c.bounce << " content " << c.contentSize.width << "x" << c.contentSize.height;
    }
}

TEST_F(ScrollView, theDelegateHearsEveryOffsetChangeAndAnAnimatedOffsetArrivesExactly) {
    view->setContentOffset(CCPoint(0, -400));
    EXPECT_EQ((std::vector<std::string>{"scroll"}), delegate.calls);

    delegate.calls.clear();
    delegate.scrolledTo.clear();
    view->setContentOffset(CCPoint(0, -100), true);
    EXPECT_TRUE(view->isScrolling());
    settle();
    EXPECT_EQ(CCPoint(0, -100), view->getContentOffset());
    // 0.15 s at 1/30 s a frame is 4.5 frames, so at least four offsets are reported. The first has
    // to lie strictly between start and target, which rules out a jump.
    ASSERT_GE(delegate.scrolledTo.size(), 4u) << "0.15 s at 30 frames per second";
    EXPECT_GT(delegate.scrolledTo.front().y, -400);
    EXPECT_LT(delegate.scrolledTo.front().y, -100);
    EXPECT_EQ(CCPoint(0, -100), delegate.scrolledTo.back());
    EXPECT_EQ(0, delegate.count("end")) << "offsets set by code do not end a scroll";
}

TEST_F(ScrollView, aDragMovesTheContainerAlongItsDirectionAndRecordsWhereItStarted) {
    // Three moves of (10, 20). The offset sums them to -800 + 60 = -740, while the scroll distance
    // holds the last move alone, with the sideways 10 dropped.
    drag(250, 400, 30, 60, 3);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(CCPoint(0, -740), view->getContentOffset()) << "a vertical view ignores the sideways part";
    EXPECT_EQ(CCPoint(0, 20), view->getScrollDistance());
    EXPECT_EQ(CCPoint(0, -800), view->getTouchBeganContainerPosition());
    EXPECT_EQ(3, delegate.count("scroll"));
    up(280, 460);
    EXPECT_FALSE(view->isDragging());

    view->setDirection(CCScrollViewDirection::Horizontal);
    // Content as wide as the view has no room to move sideways; 900 points allow x from -600 to 0.
    view->setContentSize(CCSize(900, 1000));
    view->setContentOffset(CCPoint(-300, -800));
    drag(250, 400, -40, 60, 2);
    EXPECT_EQ(CCPoint(-340, -800), view->getContentOffset());
    EXPECT_EQ(CCPoint(-300, -800), view->getTouchBeganContainerPosition());
    up(210, 460);
}

TEST_F(ScrollView, afterADragTheContentGlidesSlowerEachFrameAndTheEndOfScrollComesOnceItRests) {
    // Three moves of 20 points bring the content to -740. The glide then adds 20, 19, 18.05 and so
    // on, nearly 20 / (1 - 0.95) = 400 in total, which stops short of the edge at 0, so no bounce
    // takes part.
    drag(250, 350, 0, 60, 3);
    up(250, 410);
    const float released = view->getContentOffset().y;
    step(1);
    const float first = view->getContentOffset().y - released;
    step(1);
    const float second = view->getContentOffset().y - released - first;
    EXPECT_FLOAT_EQ(20, first) << "the first glide step is the last drag step";
    EXPECT_FLOAT_EQ(20 * 0.95f, second);
    EXPECT_EQ(0, delegate.count("end"));
    settle();
    EXPECT_EQ(1, delegate.count("end"));
    EXPECT_EQ(view->getContentOffset(), delegate.endedAt);
    EXPECT_GT(view->getContentOffset().y, released + 300) << "20 points a frame shrinking by 5 % goes far";
    const CCPoint rest = view->getContentOffset();
    // Extra frames show that a view at rest neither creeps on nor reports its end twice.
    step(10);
    EXPECT_EQ(rest, view->getContentOffset());
    EXPECT_EQ(1, delegate.count("end"));
}

TEST_F(ScrollView, theDelegatesDecelerationRateShortensTheGlide) {
    struct Case {
        float rate;
        float glideAtMost, glideAtLeast;
    };
    // 20 + 20r + 20r² + ... up to the first step of a point or less (0.3: 20 + 6 + 1.8); rates are kept
    // below 1, so even a nonsensical one ends.
    const Case cases[] = {
        {0.f, 20.f, 20.f}, {0.3f, 27.9f, 27.7f}, {0.95f, 400.f, 300.f}, {7.f, 2000.f, 1500.f}};
    for (const Case& c : cases) {
        delegate.rate = c.rate;
        // The content is long enough that the edge does not cut a glide short: from -4740 even the
        // upper bound of 2000 points stays below 0. The offset is set again so that each rate
        // starts from the same place.
        view->setContentSize(CCSize(300, 5000));
        view->setContentOffset(CCPoint(0, -4800));
        drag(250, 350, 0, 60, 3);
        up(250, 410);
        // Read after the finger lifts and before any frame runs, so the drag's own 60 points are
        // not counted as glide.
        const float released = view->getContentOffset().y;
        settle();
        const float glide = view->getContentOffset().y - released;
        EXPECT_LE(glide, c.glideAtMost) << "rate " << c.rate;
        EXPECT_GE(glide, c.glideAtLeast) << "rate " << c.rate;
    }
}

TEST_F(ScrollView, pastTheEdgeTheContentBouncesBackAndTheEndOfScrollWaitsForTheBounce) {
    view->setContentOffset(CCPoint(0, -30));
    // -30 + 90 = 60, which is 60 points past the upper limit of 0. Without bounce the same drag
    // stops at 0.
    drag(250, 350, 0, 90, 3);
    EXPECT_EQ(CCPoint(0, 60), view->getContentOffset()) << "a bouncing view follows the finger past the edge";
    up(250, 440);
    // After one frame the content is still on its way back, so an end reported on lifting the
    // finger would show up here.
    step(1);
    EXPECT_EQ(0, delegate.count("end"));
    settle();
    EXPECT_EQ(CCPointZero, view->getContentOffset());
    EXPECT_EQ(1, delegate.count("end"));
    EXPECT_EQ(CCPointZero, delegate.endedAt) << "the end comes when the bounce has arrived";

    delegate.calls.clear();
    view->setBounceable(false);
    view->setContentOffset(CCPoint(0, -30));
    drag(250, 350, 0, 90, 3);
    EXPECT_EQ(CCPointZero, view->getContentOffset()) << "without bounce the edge holds";
    up(250, 440);
    settle();
    EXPECT_EQ(CCPointZero, view->getContentOffset());
    EXPECT_EQ(1, delegate.count("end"));
}

TEST_F(ScrollView, aCancelledDragReturnsIntoRangeWithoutGliding) {
    view->setContentOffset(CCPoint(0, -30));
    drag(250, 350, 0, 90, 3);
    // The content is 60 points past the edge when the touch is cancelled, so it still has to
    // return to 0 before the single end call.
    director()->touchesCancelled(1, 250, 1096 - 440);
    EXPECT_FALSE(view->isDragging());
    settle();
    EXPECT_EQ(CCPointZero, view->getContentOffset());
    EXPECT_EQ(1, delegate.count("end"));
}

TEST_F(ScrollView, onlyTouchesThatBeginInsideAShownEnabledViewAreTakenAndOtherHandlersStillSeeThem) {
    Claimer* behind = Claimer::make(0);
    scene->addChild(behind);
    struct Case {
        const char* what;
        CCPoint at;
        bool taken;
    };
    // The view covers x 100 to 400 and y 300 to 500 with its edges included, so 99, 299 and 501
    // miss by one point while (400, 500) counts as inside.
    const Case cases[] = {{"inside", {250, 400}, true},
                          {"left of it", {99, 400}, false},
                          {"above it", {250, 501}, false},
                          {"below it", {250, 299}, false},
                          {"on its edge", {400, 500}, true}};
    for (const Case& c : cases) {
        behind->began = 0;
        down(c.at.x, c.at.y);
        EXPECT_EQ(c.taken, view->isDragging()) << c.what;
        EXPECT_EQ(1, behind->began) << "the view does not swallow: " << c.what;
        up(c.at.x, c.at.y);
    }

    // Finger 1 owns the drag and holds still, so any movement of the content could come only from
    // finger 2.
    down(250, 400, 1);
    down(260, 420, 2);
    move(260, 480, 2);
    EXPECT_EQ(CCPoint(0, -800), view->getContentOffset()) << "a second finger does not drag";
    up(260, 480, 2);
    up(250, 400, 1);

    view->setTouchEnabled(false);
    down(250, 400);
    EXPECT_FALSE(view->isDragging());
    up(250, 400);
    view->setTouchEnabled(true);

    CCNode* holder = CCNode::create();
    // Holds the view while it changes parents, since the removal could drop its last reference.
    // The new parent sits at the origin, so the view stays at the same place on screen.
    view->retain();
    view->removeFromParentAndCleanup(false);
    holder->addChild(view);
    view->release();
    scene->addChild(holder);
    // The view itself stays visible, so it has to look at its ancestors to refuse the touch.
    holder->setVisible(false);
    down(250, 400);
    EXPECT_FALSE(view->isDragging()) << "a view under a hidden parent takes no touch";
    up(250, 400);
}

TEST_F(ScrollView, touchDownStopsAScrollAndLetsTheDelegateAdjustBeforeTheStartIsRecorded) {
    view->setContentOffset(CCPoint(0, -100), true);
    // Two frames into an animation of about 4.5, so the view is somewhere between -800 and -100
    // when the finger comes down.
    step(2);
    ASSERT_TRUE(view->isScrolling());
    delegate.pageTarget = CCPoint(0, -100);
    delegate.calls.clear();
    down(250, 400);
    EXPECT_FALSE(view->isScrolling());
    ASSERT_FALSE(delegate.calls.empty());
    EXPECT_EQ("adjust", delegate.calls.front());
    // The recorded start is the delegate's target and not the halfway position, so adjusting has
    // to come before recording.
    EXPECT_EQ(CCPoint(0, -100), view->getTouchBeganContainerPosition());
    step(5);
    EXPECT_EQ(CCPoint(0, -100), view->getContentOffset()) << "the stopped animation does not resume";
    up(250, 400);
    step(5);
    EXPECT_EQ(0, delegate.count("end")) << "a tap is not a scroll";
}

// A subclass that snaps to multiples of 100 instead of the plain bounce.
struct SnappingView : CCScrollView {
    static SnappingView* make(CCNode* container) {
        auto* v = new SnappingView();
        // A failed init gives up the reference from new; on success the pool takes it, so callers
        // get a pointer they do not own.
        if (!v->initWithViewSize(CCSize(300, 200), container)) {
            v->release();
            return nullptr;
        }
        v->autorelease();
        return v;
    }
    void relocateContainer(bool animated) override {
        ++relocations;
        // Taken before the offset is set, so the new scroll cannot influence the distance
        // recorded.
        distanceSeen = getScrollDistance();
        CCPoint p = getContentOffset();
        // Rounds to the nearest hundred: -740 / 100 = -7.4 becomes -7 and gives -700, while -755
        // gives -800.
        p.y = std::round(p.y / 100) * 100;
        setContentOffset(p, animated);
    }
    int relocations = 0;
    CCPoint distanceSeen;
};

TEST_F(ScrollView, aSubclassReplacesTheRelocationThatEndsADrag) {
    CCLayer* other = CCLayer::create();
    other->setContentSize(CCSize(300, 1000));
    SnappingView* snapping = SnappingView::make(other);
    ASSERT_TRUE(snapping);
    snapping->setPosition(100, 300);
    snapping->setDirection(CCScrollViewDirection::Vertical);
    // It lies exactly over the fixture's view at -132; the lower number puts it first in the touch
    // order.
    snapping->setTouchPriority(-200);
    scene->addChild(snapping);
    snapping->setContentOffset(CCPoint(0, -800));
    drag(250, 350, 0, 45, 3);
    up(250, 395);
    // Lifting the finger at 15 points a frame starts a glide first; relocating now would cut it
    // off.
    EXPECT_EQ(0, snapping->relocations) << "the relocation waits for the glide";
    for (int i = 0; i < 300 && snapping->isScrolling(); ++i) step(1);
    EXPECT_EQ(1, snapping->relocations);
    // The glide stops at the first step of a point or less, and that step is what the relocation
    // sees as distance.
    EXPECT_LE(std::abs(snapping->distanceSeen.y), 1.0f) << "the glide has used up the drag's speed";
    for (int i = 0; i < 300 && snapping->isScrolling(); ++i) step(1);
    EXPECT_EQ(0, static_cast<int>(snapping->getContentOffset().y) % 100);
}

TEST_F(ScrollView, aViewThatDoesNotGlideRelocatesAsTheDragEndsWithTheLastMoveAsItsDistance) {
    CCLayer* other = CCLayer::create();
    other->setContentSize(CCSize(300, 1000));
    SnappingView* snapping = SnappingView::make(other);
    ASSERT_TRUE(snapping);
    snapping->setPosition(100, 300);
    snapping->setDirection(CCScrollViewDirection::Vertical);
    snapping->setTouchPriority(-200);
    snapping->setGlidesAfterDrag(false);
    scene->addChild(snapping);
    snapping->setContentOffset(CCPoint(0, -800));
    drag(250, 350, 0, 60, 3);
    // The drag has brought the content to -740 with the finger still down, so nothing has been
    // relocated yet.
    EXPECT_EQ(0, snapping->relocations);
    up(250, 410);
    EXPECT_EQ(1, snapping->relocations) << "at the drag's end, not after a glide";
    // With no glide to wear it down, the distance is still the last of the three 20-point moves.
    EXPECT_EQ(CCPoint(0, 20), snapping->distanceSeen);
    EXPECT_FALSE(snapping->isDragging());
    for (int i = 0; i < 300 && snapping->isScrolling(); ++i) step(1);
    EXPECT_EQ(CCPoint(0, -700), snapping->getContentOffset()) << "-740 snapped, with no glide in between";
    EXPECT_EQ(1, snapping->relocations);

    down(250, 400);
    up(250, 400);
    EXPECT_EQ(1, snapping->relocations) << "a tap does not relocate";
}

// Records the scissor in force while it is visited.
struct ScissorProbe : CCNode {
    static ScissorProbe* make() {
        auto* p = new ScissorProbe();
        (void)p->init();
        p->autorelease();
        return p;
    }
    void visit() override {
        // Reads the shared GL view's scissor and draws nothing. As a child of the content it is
        // visited while the scroll view's scissor is in force.
        auto* v = CCEGLView::sharedOpenGLView();
        enabled = v->isScissorEnabled();
        rect = v->getScissorRect();
    }
    bool enabled = false;
    CCRect rect;
};

TEST_F(ScrollView, clippingLimitsDrawingToTheViewInsideAnyScissorAlreadyInForce) {
    ScissorProbe* probe = ScissorProbe::make();
    content->addChild(probe);
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    // Visits are made directly from here on, so the test sets the outer scissor state itself
    // before each one.
    glView->setScissorEnabled(false);
    view->visit();
    EXPECT_TRUE(probe->enabled);
    EXPECT_EQ(CCRect(100, 300, 300, 200), probe->rect);
    EXPECT_FALSE(glView->isScissorEnabled()) << "switched off again after the view";

    glView->setScissorInPoints(0, 400, 640, 300);
    glView->setScissorEnabled(true);
    view->visit();
    // The outer scissor spans y 400 to 700 and the view 300 to 500; they share 400 to 500, which
    // leaves a height of 100. Across, the view's 300 points lie wholly within the 640.
    EXPECT_EQ(CCRect(100, 400, 300, 100), probe->rect);
    EXPECT_TRUE(glView->isScissorEnabled());
    EXPECT_EQ(CCRect(0, 400, 640, 300), glView->getScissorRect()) << "the outer scissor comes back";
    glView->setScissorEnabled(false);

    // With clipping off and no outer scissor, the probe has to find scissoring disabled.
    view->setClippingToBounds(false);
    view->visit();
    EXPECT_FALSE(probe->enabled);
}

}  // namespace
