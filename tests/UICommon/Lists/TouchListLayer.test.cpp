/*
 * Checks a vertical list of buttons: its layout, clipping, scrolling and slide animations, and the
 * reports that tell a screen which rows to fill and which to empty. Four tests get their list from
 * makeList; the clipping and slide tests build theirs by hand. Rows hang from the top with a
 * margin before each, so 20 rows of 90 make 2010 points. In the 300-point list the plain offset is
 * then -1710 at the top and 0 at the end.
 */
#include "TouchListLayer.h"

#include <gtest/gtest.h>

#include "ClippingCCLayer.h"
#include "ListFixture.h"
#include "ScrollLayer.h"

using namespace liststest;

namespace {

constexpr ccColor3B kBlack{0, 0, 0};
const CCRect kListRect(100, 200, 400, 300);
constexpr float kMargin = 10;
constexpr CCSize kRow(380, 90);
constexpr int kRows = 20;  // 10 + 20 × 100 = 2010 points, taller than the list's 300

class TouchListTest : public ListTest {
protected:
    TouchListLayer* makeList(CCArray* buttons, bool scrollBar = true, bool withDelegate = true) {
        TouchListLayer* list = TouchListLayer::create();
        list->setListRect(kListRect);
        list->setMargin(kMargin);
        // The delegate goes in before refresh, as that call already reports the rows in view at
        // the start.
        if (withDelegate) list->setWasExposedDelegate(&exposure);
        scene->addChild(list);
        list->refresh(buttons, scrollBar);
        return list;
    }
    // The design point at the middle of the list's column, y points below the list's top.
    static CCPoint belowTop(float y) { return CCPoint(kListRect.getMidX() - 7.5f, kListRect.getMaxY() - y); }
    bool filledAt(float belowListTop) {
        // The 7.5 points in belowTop follow the rows, which stand that much left of the middle
        // when there is a scroll bar.
        const CCPoint p = belowTop(belowListTop);
        return looksLike(drawAndRead(p.x, p.y), kFilled);
    }
};

TEST_F(TouchListTest, rowsAreFilledAsADragBringsThemIntoViewAndLetGoOnceTheyAreFarAway) {
    // Makes the delegate put a filling into a reported row; a row reported hidden is emptied
    // again.
    exposure.fill = true;
    CCArray* buttons = rows(kRows, kRow);
    TouchListLayer* list = makeList(buttons);
    ASSERT_TRUE(list->getScrollLayer()) << "2010 points of rows in 300 scroll";
    EXPECT_EQ((std::vector<int>{0, 1, 2}), exposure.exposedIndices()) << "the rows in view at the top";
    EXPECT_TRUE(filledAt(55)) << "row 0 (10 .. 100 below the top) is filled";
    EXPECT_TRUE(filledAt(255)) << "row 2";

    // A finger pulls the content up by 300 points without letting go.
    drag(300, 210, 0, 300, 10);
    // The view now shows 300 to 600, which adds rows 3 to 5. The record is not cleared in this
    // test, so rows 0 to 2 are still in it.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), exposure.exposedIndices());
    EXPECT_TRUE(exposure.hiddenIndices().empty()) << "row 0 is less than a list height away";
    EXPECT_TRUE(filledAt(255)) << "row 5, 510 .. 600 from the content's top, now 210 .. 300 below the list's";

    // 540 more: the view shows 840 .. 1140 of the content.
    for (int i = 1; i <= 18; ++i) {
        // The finger is still down at y 510, where the drag ended, and goes on from there in steps
        // of 30.
        move(300, 510 + 30.f * i);
        step(1);
    }
    // The view begins at 840, so a row stays filled if it reaches below 840 - 300 = 540. Row 5
    // ends at 600 and stays, row 4 ends at 500 and is let go. Row 11 starts at 1110 and is the
    // last one in view.
    const std::vector<bool>& flags = list->getExposedFlags();
    ASSERT_EQ(static_cast<std::size_t>(kRows), flags.size());
    for (int i = 0; i < kRows; ++i)
        EXPECT_EQ(i >= 5 && i <= 11, flags[i]) << "row " << i
                                               << ": shown rows and rows within a list height above stay filled";
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), exposure.hiddenIndices());
    EXPECT_EQ(0u, at(buttons, 0)->getChildrenCount()) << "the screen emptied the hidden row";
    EXPECT_TRUE(filledAt(30)) << "row 8 (810 .. 900) under the list's top";
    // 65 below the top is 905 in the content, between the end of row 8 at 900 and the start of row
    // 9 at 910.
    EXPECT_TRUE(looksLike(drawAndRead(belowTop(65).x, belowTop(65).y), kBlack)) << "the margin below it";
    EXPECT_TRUE(filledAt(115)) << "row 9";
    up(300, 1050);
}

TEST_F(TouchListTest, rowsAreClippedToTheListAndAListInsideAClippedListClipsWithinItWithoutEndingIt) {
    // Two rows wider than the list that fill its height exactly: no scrolling, clipped.
    const CCRect outerRect(100, 300, 300, 200);
    TouchSprite* a = row(1, CCSize(500, 100), 1);
    TouchSprite* b = row(2, CCSize(500, 100), 2);
    CCArray* buttons = CCArray::create();
    buttons->addObject(a);
    buttons->addObject(b);
    TouchListLayer* outer = TouchListLayer::create();
    outer->setListRect(outerRect);
    scene->addChild(outer);
    outer->refresh(buttons, true);
    EXPECT_FALSE(outer->getScrollLayer()) << "rows exactly as tall as the list do not scroll";
    // A list that does not scroll still needs its clipping holder, as these rows are wider than
    // the list.
    ASSERT_TRUE(dynamic_cast<ClippingCCLayer*>(outer->getChildByTag(TouchListLayer::kHolderTag)));

    // Inside row a (its own space runs 0 .. 500 from the list's left edge less 100): a list whose
    // rectangle reaches past the outer list's right edge, with one row wider still.
    TouchSprite* c = row(3, CCSize(400, 80), 3);
    CCArray* inner = CCArray::create();
    inner->addObject(c);
    TouchListLayer* innerList = TouchListLayer::create();
    // The rectangle is in row a's space. Row a starts at x 0, y 400 of the scene, so the inner
    // list covers x 200 to 450 and y 410 to 490, and shares x 200 to 400 with the outer list.
    innerList->setListRect(CCRect(200, 10, 250, 80));
    a->addChild(innerList);
    innerList->refresh(inner, true);

    // The inner row is centred in its list and would reach from x 125 to 525. So x 150 tests the
    // left edge of the inner clip and x 420 the right edge of the outer one.
    const struct {
        float x, y;
        ccColor3B colour;
        const char* what;
    } probes[] = {
        {50, 450, kBlack, "row a left of the list"},
        {150, 450, rowColour(1), "row a beside the inner list"},
        {300, 450, rowColour(3), "the inner row inside both lists"},
        {420, 450, kBlack, "the inner row inside its own list but outside the outer one"},
        {250, 350, rowColour(2), "row b, drawn after the inner list"},
        {50, 350, kBlack, "row b left of the list: the outer clip outlived the inner one"},
        {450, 350, kBlack, "row b right of the list"},
        {250, 550, kBlack, "above the list"},
    };
    gl.drawNode(scene);
    for (const auto& p : probes) EXPECT_TRUE(looksLike(gl.pixelAt(p.x, p.y), p.colour)) << p.what;
    // The clips pushed while drawing have to be popped again, or the scissor would cut what is
    // drawn next.
    EXPECT_EQ(0u, CCEGLView::sharedOpenGLView()->getScissorDepth());
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isScissorEnabled());
}

TEST_F(TouchListTest, aScrolledListClipsItsRowsAndPlacesThemLeftOfCentreForItsScrollBar) {
    TouchListLayer* list = makeList(rows(kRows, kRow), true, false);
    TouchSprite* first = at(list->getButtons(), 0);
    // A row's position counts from the list's own left edge, here 192.5, while getButtonRect adds
    // the list's corner and gives 292.5.
    EXPECT_FLOAT_EQ(kListRect.size.width / 2 - 7.5f, first->getPositionX());
    const CCRect r = list->getButtonRect(first);
    EXPECT_FLOAT_EQ(kListRect.getMaxY() - kMargin, r.getMaxY()) << "row 0 hangs a margin below the top";
    EXPECT_FLOAT_EQ(kListRect.getMidX() - 7.5f, r.getMidX());
    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(300, 199), kBlack)) << "row 3 continues below the list, clipped";
    EXPECT_TRUE(looksLike(gl.pixelAt(300, 205), rowColour(2)));
    EXPECT_TRUE(looksLike(gl.pixelAt(300, 501), kBlack));

    TouchListLayer* plain = makeList(rows(kRows, kRow), false, false);
    EXPECT_FLOAT_EQ(kListRect.size.width / 2, at(plain->getButtons(), 0)->getPositionX()) << "no bar, no shift";
}

TEST_F(TouchListTest, offsetsCountFromTheTopGoToAButtonByIndexWithinTheButtonsAndAnInitialOffsetServesOneBuild) {
    TouchListLayer* list = makeList(rows(kRows, kRow), true, false);
    const float top = kListRect.size.height - 2010;  // the content's top in view
    EXPECT_EQ(CCPoint(0, top), list->getScrollViewOffset());
    EXPECT_EQ(CCPoint(0, 300), list->getScrollViewOffsetFromTop()) << "the view height at the top";
    // The count from the top is the plain offset plus 2010. So 300 gives -1710, and 5000 would
    // give 2990, which is cut to 0.
    list->setScrollViewOffsetFromTop(CCPoint(0, 300));
    EXPECT_EQ(CCPoint(0, top), list->getScrollViewOffset());
    list->setScrollViewOffsetFromTop(CCPoint(0, 5000));
    EXPECT_EQ(CCPointZero, list->getScrollViewOffset()) << "limited to the end of the list";

    const struct {
        int index;
        float y;
    } byIndex[] = {
        {0, top + 10},               // the first row's top at the view's top
        {3, top + 310 - 10},         // a margin above row 3
        {19, 0},                     // the last rows cannot reach the top: the end of the list
        {99, 0},                     // past the buttons: the last one
        {-5, top + 10},              // before them: the first one
    };
    // For row 19 the target would be -1710 + 1910 - 10 = 190, past the end, so it becomes 0.
    for (const auto& c : byIndex) {
        list->setScrollViewOffsetByIndex(c.index);
        EXPECT_FLOAT_EQ(c.y, list->getScrollViewOffset().y) << "index " << c.index;
    }

    // Set before the build that uses it. The getter still gives the value after that build,
    // although a further refresh no longer applies it.
    list->setInitialScrollViewOffset(CCPoint(0, -500));
    list->refresh(rows(kRows, kRow), true);
    EXPECT_EQ(CCPoint(0, -500), list->getScrollViewOffset());
    EXPECT_EQ(CCPoint(0, -500), list->getInitialOffset());
    list->refresh(rows(kRows, kRow), true);
    EXPECT_EQ(CCPoint(0, top), list->getScrollViewOffset()) << "the next build starts at the top again";
}

TEST_F(TouchListTest, theSlideInStaggersTheFirstShownRowsReportsThemAndCallsBackAfterItsFrames) {
    CCArray* buttons = rows(kRows, CCSize(380, 30));  // ten rows of 40 show in the 300 points
    TouchListLayer* list = TouchListLayer::create();
    list->setListRect(kListRect);
    list->setMargin(kMargin);
    list->setWasExposedDelegate(&exposure);
    scene->addChild(list);
    CCRefPtr<Done> done = Done::make();
    list->animeIn(buttons, done.get(), callfunc_selector(Done::done), true);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), exposure.exposedIndices()) << "the first seven shown";

    const float home = kListRect.size.width / 2 - 7.5f;
    std::vector<int> arrival(8, -1);
    for (int frame = 0; frame < 20; ++frame) {
        // Eight rows are watched, one more than take part in the slide.
        for (int i = 0; i < 8; ++i)
            if (arrival[i] < 0 && std::abs(at(buttons, i)->getPositionX() - home) < 0.01f) arrival[i] = frame;
        // Checked before the first step: rows still at home here would be seen there for a frame
        // before they slide in.
        if (frame == 0) {
            EXPECT_FLOAT_EQ(home + 640, at(buttons, 0)->getPositionX()) << "moved off to the right at once";
        }
        step(1);
    }
    // Row 7 starts 290 below the top and is partly in view, yet it stands at home from the start
    // because seven rows take part.
    EXPECT_EQ(0, arrival[7]) << "the eighth row is not animated";
    // A slide lasts 8 frames and a row starts one frame after the row above it, but waits 4 at the
    // most. The last rows therefore arrive together at the end of the 12 frames.
    const std::vector<int> delays = {0, 1, 2, 3, 4, 4, 4};  // capped at 12 − 8 frames
    for (int i = 0; i < 7; ++i) EXPECT_EQ(delays[i], arrival[i] - arrival[0]) << "row " << i;
    EXPECT_EQ(1, done->calls);

    // The slide-out: rows in view go, the rest are put off the screen at once.
    list->animeOut(done.get(), callfunc_selector(Done::done));
    EXPECT_FLOAT_EQ(home + 640, at(buttons, 7)->getPositionX()) << "beyond the first seven";
    EXPECT_FLOAT_EQ(home, at(buttons, 0)->getPositionX()) << "slides rather than jumps";
    // Row 0 reaches its place off the screen within the same 12 frames in which the callback
    // comes.
    step(12);
    EXPECT_FLOAT_EQ(home + 640, at(buttons, 0)->getPositionX());
    EXPECT_EQ(2, done->calls);
}

TEST_F(TouchListTest, buttonsSetByHandGetOneExposedFlagEachAndNewOnesAreReportedWhenTheyShow) {
    // Three rows need 310 points, so even this short list scrolls, with all three rows in view.
    TouchListLayer* list = makeList(rows(3, kRow));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), exposure.exposedIndices());
    exposure.clear();
    // The screen swaps in a longer array and rebuilds without a refresh.
    list->setButtons(rows(kRows, kRow, 300));
    // setButtons itself brings the flags to the new length, before a layout has run.
    ASSERT_EQ(static_cast<std::size_t>(kRows), list->getExposedFlags().size());
    EXPECT_TRUE(list->getExposedFlags()[0]) << "kept";
    EXPECT_FALSE(list->getExposedFlags()[3]) << "new ones start unexposed";
    // The rebuild comes before the scroll, since the offset below counts on the 2010 points of the
    // new rows.
    list->createList(true);
    // The view begins at 420, inside row 4 (410 .. 500), and ends at 720, inside row 7 (710 ..
    // 800).
    list->setScrollViewOffset(CCPoint(0, 300 - 2010 + 420));
    EXPECT_EQ((std::vector<int>{4, 5, 6, 7}), exposure.exposedIndices());
}

}  // namespace
