/*
 * Checks how the view fits the 640 by 1096 design area into a window frame and converts between
 * frame pixels and design points. Scale and letter-box offset follow from the frame size, so tests
 * set that first; viewport, touches and scissor all pass through the same mapping. Scissors can be
 * set directly or pushed and popped as a stack. The last group uses a headless GL context to check
 * that kept state reaches GL only once the context is marked active.
 */
#include "CCEGLView.h"

#include "CCGL.h"
#include "CCGLContext.h"
#include "CCTouch.h"
#include "CCTouchDelegate.h"
#include "CCTouchDispatcher.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using scenetest::DirectorTest;

namespace {

// The scale is the smaller of the two ratios of frame to design size. For 720 by 1280 these are
// 1.125 and about 1.168, so 1.125 is used. The height becomes 1096 * 1.125 = 1233, and the 47
// spare pixels are split into bars of 23.5.
struct ShowAllCase {
    const char* name;
    CCSize frame;
    float scale;
    CCRect viewport;  // frame pixels, origin bottom left
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const ShowAllCase& c, std::ostream* os) { *os << c.name; }

class ShowAllTest : public DirectorTest, public ::testing::WithParamInterface<ShowAllCase> {
protected:
    CCEGLView* view() { return director()->getOpenGLView(); }
};

TEST_P(ShowAllTest, TheDesignAreaIsScaledToFitAndCentredWithItsAspectKept) {
    const ShowAllCase& c = GetParam();
    view()->setFrameSize(c.frame.width, c.frame.height);
    EXPECT_FLOAT_EQ(view()->getScaleX(), c.scale) << c.name;
    EXPECT_FLOAT_EQ(view()->getScaleY(), c.scale) << c.name;
    const CCRect& vp = view()->getViewPortRect();
    EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 1e-3) << c.name;
    EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 1e-3) << c.name;
    EXPECT_NEAR(vp.size.width, c.viewport.size.width, 1e-3) << c.name;
    EXPECT_NEAR(vp.size.height, c.viewport.size.height, 1e-3) << c.name;
    // The design size does not follow the frame: scene code keeps the same coordinates whatever
    // the window measures.
    EXPECT_EQ(director()->getWinSize(), CCSize(640, 1096)) << c.name;
    EXPECT_EQ(director()->getVisibleSize(), CCSize(640, 1096)) << c.name;
    EXPECT_EQ(director()->getVisibleOrigin(), CCPointZero) << c.name;
}

TEST_P(ShowAllTest, FramePixelsMapToDesignPointsWithYUp) {
    const ShowAllCase& c = GetParam();
    view()->setFrameSize(c.frame.width, c.frame.height);
    const CCRect& vp = c.viewport;
    // The window reports y downward; the design area's top-left corner is at the top letter-box edge.
    const float top = c.frame.height - vp.getMaxY();
    struct Probe {
        CCPoint pixel;
        CCPoint point;
    };
    // Two opposite corners, the centre and one point inside. The last tells a flipped axis from a
    // correct one: 96 points below the top edge is 1096 - 96 = 1000.
    const Probe probes[] = {
        {{vp.origin.x, top}, {0, 1096}},
        {{vp.getMaxX(), top + vp.size.height}, {640, 0}},
        {{vp.getMidX(), top + vp.size.height / 2}, {320, 548}},
        {{vp.origin.x + 100 * c.scale, top + 96 * c.scale}, {100, 1000}},
    };
    for (const Probe& p : probes) {
        CCPoint got = view()->convertFramePixelToPoint(p.pixel.x, p.pixel.y);
        EXPECT_NEAR(got.x, p.point.x, 1e-2) << c.name;
        EXPECT_NEAR(got.y, p.point.y, 1e-2) << c.name;
    }
}

// The "wide" case is the one limited by height: the ratios are 2 and 1, so the scale is 1 and the
// bars of 320 pixels stand left and right.
INSTANTIATE_TEST_SUITE_P(
    Frames, ShowAllTest,
    ::testing::Values(ShowAllCase{"design", {640, 1096}, 1.0f, {0, 0, 640, 1096}},
                      ShowAllCase{"hd", {720, 1280}, 1.125f, {0, 23.5f, 720, 1233}},
                      ShowAllCase{"fullhd", {1080, 1920}, 1.6875f, {0, 35.25f, 1080, 1849.5f}},
                      ShowAllCase{"wide", {1280, 1096}, 1.0f, {320, 0, 640, 1096}},
                      ShowAllCase{"halfsize", {320, 548}, 0.5f, {0, 0, 320, 548}}),
    [](const ::testing::TestParamInfo<ShowAllCase>& param) { return std::string(param.param.name); });

// Records what a touch looked like at each event.
class RecordingDelegate : public CCTargetedTouchDelegate {
public:
    // Returning true claims the touch; without that the moved and ended events would not be
    // delivered to this delegate.
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        locations.push_back(touch->getLocation());
        return true;
    }
    void ccTouchMoved(CCTouch* touch, CCEvent*) override {
        locations.push_back(touch->getLocation());
        previous.push_back(touch->getPreviousLocation());
    }
    void ccTouchEnded(CCTouch* touch, CCEvent*) override {
        locations.push_back(touch->getLocation());
        ids.push_back(touch->getID());
    }
    std::vector<CCPoint> locations;
    std::vector<CCPoint> previous;
    std::vector<int> ids;
};

TEST_F(DirectorTest, HostTouchesReachHandlersInDesignPointsWithThePreviousLocation) {
    director()->getOpenGLView()->setFrameSize(720, 1280);
    RecordingDelegate handler;
    director()->getTouchDispatcher()->addTargetedDelegate(&handler, 0, true);
    // At a scale of 1.125 with a 23.5 pixel bar, x is 360 / 1.125 = 320, and y is 1096 - (640 -
    // 23.5) / 1.125 = 548.
    director()->touchesBegan(3, 360, 640);
    // The bottom right corner of the design area: (1256.5 - 23.5) / 1.125 = 1096 points below the
    // top, so y is 0.
    director()->touchesMoved(3, 720, 1256.5f);
    director()->touchesEnded(3, 0, 23.5f);
    ASSERT_EQ(handler.locations.size(), 3u);
    EXPECT_NEAR(handler.locations[0].x, 320, 1e-2);
    EXPECT_NEAR(handler.locations[0].y, 548, 1e-2);
    EXPECT_NEAR(handler.locations[1].x, 640, 1e-2);
    EXPECT_NEAR(handler.locations[1].y, 0, 1e-2);
    ASSERT_EQ(handler.previous.size(), 1u);
    // The previous location of the move is where the touch began.
    EXPECT_NEAR(handler.previous[0].y, 548, 1e-2);
    EXPECT_NEAR(handler.locations[2].x, 0, 1e-2);
    EXPECT_NEAR(handler.locations[2].y, 1096, 1e-2);
    EXPECT_EQ(handler.ids, std::vector<int>{3});
    // A move or end for a touch that is not down reaches nobody.
    director()->touchesMoved(3, 10, 10);
    director()->touchesEnded(9, 10, 10);
    EXPECT_EQ(handler.locations.size(), 3u);
    // The dispatcher was given the address of a local object, which must be taken out before it
    // goes out of scope.
    director()->getTouchDispatcher()->removeDelegate(&handler);
}

TEST_F(DirectorTest, TheScissorIsKeptInPixelsAndReportedBackInPoints) {
    CCEGLView* view = director()->getOpenGLView();
    view->setFrameSize(720, 1280);
    // In pixels, x is 10 * 1.125 = 11.25 and y is 20 * 1.125 = 22.5 plus the 23.5 of the bar.
    // Width and height are scaled only and get no offset.
    view->setScissorInPoints(10, 20, 300, 400);
    const CCRect& px = view->getScissorRectInPixels();
    EXPECT_NEAR(px.origin.x, 11.25f, 1e-3);
    EXPECT_NEAR(px.origin.y, 23.5f + 22.5f, 1e-3);
    EXPECT_NEAR(px.size.width, 337.5f, 1e-3);
    EXPECT_NEAR(px.size.height, 450, 1e-3);
    CCRect pt = view->getScissorRect();
    EXPECT_NEAR(pt.origin.x, 10, 1e-3);
    EXPECT_NEAR(pt.origin.y, 20, 1e-3);
    EXPECT_NEAR(pt.size.width, 300, 1e-3);
    EXPECT_NEAR(pt.size.height, 400, 1e-3);
    // Setting the rectangle does not switch the test on; the two are separate state.
    EXPECT_FALSE(view->isScissorEnabled());
    view->setScissorEnabled(true);
    EXPECT_TRUE(view->isScissorEnabled());
    view->setScissorEnabled(false);
    EXPECT_FALSE(view->isScissorEnabled());
}

TEST_F(DirectorTest, PushedScissorsNarrowWithinEachOtherAndEachPopRestoresWhatWasInForce) {
    CCEGLView* view = director()->getOpenGLView();
    view->setFrameSize(720, 1280);  // a scale of 1.125 and a letter-box offset: kept exact in pixels
    ASSERT_FALSE(view->isScissorEnabled());
    // The lambda returns a copy, so the outer rectangle is kept while later pushes change the one
    // in the view.
    const CCRect outerPixels = [&] {
        view->pushScissor(CCRect(100, 200, 300, 400));
        return view->getScissorRectInPixels();
    }();
    EXPECT_TRUE(view->isScissorEnabled()) << "a push with the test off clips to the rectangle alone";
    // Points are computed back from pixels in floating point, so they are compared with a small
    // tolerance.
    auto near = [](const CCRect& a, const CCRect& b) {
        return std::abs(a.origin.x - b.origin.x) < 1e-3f && std::abs(a.origin.y - b.origin.y) < 1e-3f &&
               std::abs(a.size.width - b.size.width) < 1e-3f && std::abs(a.size.height - b.size.height) < 1e-3f;
    };
    EXPECT_TRUE(near(CCRect(100, 200, 300, 400), view->getScissorRect()));

    // The outer clip spans x 100 to 400 and y 200 to 600, this one x 350 to 550 and y 100 to 300.
    // What they share is 50 wide and 100 high, starting at (350, 200).
    view->pushScissor(CCRect(350, 100, 200, 200));  // sticks out right and below
    EXPECT_TRUE(near(CCRect(350, 200, 50, 100), view->getScissorRect())) << "the overlap of the two";
    view->pushScissor(CCRect(0, 900, 50, 50));  // misses the clip in force
    // The product is zero if either side is, so the test does not prescribe which one an empty
    // clip collapses.
    EXPECT_EQ(0, view->getScissorRect().size.width * view->getScissorRect().size.height);
    EXPECT_EQ(3u, view->getScissorDepth());
    // An empty clip still takes a level on the stack and needs its own pop.
    view->popScissor();
    view->popScissor();
    EXPECT_EQ(outerPixels, view->getScissorRectInPixels()) << "an inner clip does not end the outer one";
    EXPECT_TRUE(view->isScissorEnabled());
    view->popScissor();
    EXPECT_FALSE(view->isScissorEnabled()) << "the test goes back off";
    EXPECT_EQ(0u, view->getScissorDepth());

    // Under a scissor set by hand the first push already intersects, and the pop gives it back.
    view->setScissorInPoints(0, 0, 320, 1096);
    view->setScissorEnabled(true);
    const CCRect byHand = view->getScissorRectInPixels();
    view->pushScissor(CCRect(300, 500, 100, 100));
    // The scissor set by hand ends at x 320, which leaves 20 of the 100 points of width.
    EXPECT_TRUE(near(CCRect(300, 500, 20, 100), view->getScissorRect()));
    view->popScissor();
    EXPECT_EQ(byHand, view->getScissorRectInPixels());
    // The pop restores whether the test was on as well as the rectangle; it was on before the
    // push, so it stays on.
    EXPECT_TRUE(view->isScissorEnabled());
    view->popScissor();  // nothing pushed: ignored
    EXPECT_EQ(byHand, view->getScissorRectInPixels());
    EXPECT_TRUE(view->isScissorEnabled());
    view->setScissorEnabled(false);
}

// --- with a real GL context -------------------------------------------------------------------------------

class EGLViewGLTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        context = CCGLContext::createHeadless(720, 1280);
        // A fatal failure here skips the test body, but TearDown still runs, with view not yet
        // set.
        ASSERT_NE(context, nullptr) << "no headless GL context";
        view = director()->getOpenGLView();
        view->setFrameSize(720, 1280);
    }
    void TearDown() override {
        // The view must stop making GL calls before the context is destroyed, so this comes before
        // the reset.
        if (view) view->setGLContextActive(false);
        context.reset();
        DirectorTest::TearDown();
    }
    static std::vector<GLint> glInts(GLenum what) {
        // Only for state that has four values, such as a viewport or scissor box, since GL writes
        // that many into the vector. The -1 entries show up if nothing was written.
        std::vector<GLint> v(4, -1);
        glGetIntegerv(what, v.data());
        return v;
    }
    std::unique_ptr<CCGLContext> context;
    CCEGLView* view = nullptr;
};

TEST_F(EGLViewGLTest, NoGLCallIsMadeUntilTheContextIsMarkedActiveAndThenTheKeptStateIsApplied) {
    // An unlikely viewport set directly in GL, so that any call made too early by the view would
    // be noticed.
    glViewport(1, 2, 3, 4);
    view->setViewPortInPoints(0, 0, 640, 1096);
    view->setScissorInPoints(0, 0, 320, 548);
    view->setScissorEnabled(true);
    EXPECT_EQ(glInts(GL_VIEWPORT), (std::vector<GLint>{1, 2, 3, 4}));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    view->setGLContextActive(true);
    // GL takes whole pixels, so the 23.5 pixel bar is rounded to 24.
    EXPECT_EQ(glInts(GL_VIEWPORT), (std::vector<GLint>{0, 24, 720, 1233}));
    // Half the design area is 320 * 1.125 = 360 wide and 548 * 1.125 = 616.5 high, rounded to 617.
    EXPECT_EQ(glInts(GL_SCISSOR_BOX), (std::vector<GLint>{0, 24, 360, 617}));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));

    view->setScissorEnabled(false);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    view->setViewPortInPoints(320, 0, 320, 548);
    // With the context active, a new viewport goes to GL at once; its x is 320 * 1.125 = 360.
    EXPECT_EQ(glInts(GL_VIEWPORT), (std::vector<GLint>{360, 24, 360, 617}));
}

TEST_F(EGLViewGLTest, TheScissorClipsDrawingToTheRectangleGivenInPoints) {
    view->setGLContextActive(true);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The left half of the design area.
    view->setScissorInPoints(0, 0, 320, 1096);
    view->setScissorEnabled(true);
    glClearColor(0, 0, 1, 1);
    // glClear respects the scissor box but not the viewport, so only the scissor can limit the
    // blue here.
    glClear(GL_COLOR_BUFFER_BIT);
    view->setScissorEnabled(false);
    // The clip ends at pixel column 360, so column 100 has turned blue and column 600 keeps the
    // red.
    EXPECT_EQ(context->readPixel(100, 640), ccc4(0, 0, 255, 255));
    EXPECT_EQ(context->readPixel(600, 640), ccc4(255, 0, 0, 255));
    // The letter-box bar below the design area is outside the scissor.
    EXPECT_EQ(context->readPixel(100, 10), ccc4(255, 0, 0, 255));
}

}  // namespace
