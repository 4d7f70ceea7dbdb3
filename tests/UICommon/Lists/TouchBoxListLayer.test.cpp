/*
 * Checks a list that lays buttons out in rows of cells, with optional full-width headers that
 * divide it into partitions. The tests build the grid through makeGrid, hand it buttons with
 * refresh or animeIn, and then scroll it, close partitions or run frames. They compare button
 * positions, drawn pixels and the cells reported to the exposure delegate. The expected numbers
 * come from one sum: a margin of 10, then 110 for a row of cells and 50 for a header.
 */
#include "TouchBoxListLayer.h"

#include <gtest/gtest.h>

#include "ListFixture.h"
#include "ScrollLayer.h"

using namespace liststest;

namespace {

// The top edge is at y 600 and the left edge at x 100. Two cells of 110 fit into the width of 300;
// three would need 330.
const CCRect kGridRect(100, 200, 300, 400);
constexpr CCSize kCell(100, 100), kHeader(300, 40);
constexpr ccColor3B kHeaderColour{250, 200, 0};

class GridTest : public ListTest {
protected:
    TouchBoxListLayer* makeGrid() {
        TouchBoxListLayer* grid = TouchBoxListLayer::create();
        grid->setListRect(kGridRect);
        grid->setMarginX(10);
        grid->setMarginY(10);
        scene->addChild(grid);
        return grid;
    }
    // Headers at the given places, cells elsewhere; tags 100 + index.
    CCArray* withHeaders(int n, const std::vector<int>& headers) {
        CCArray* a = CCArray::create();
        for (int i = 0; i < n; ++i) {
            const bool header = std::find(headers.begin(), headers.end(), i) != headers.end();
            a->addObject(header ? TouchSprite::create(kHeaderColour, 255, kHeader, recorder.get(),
                                                      callfuncND_selector(TouchRecorder::onTouch), 100 + i, 1.0f)
                                : row(i, kCell, 100 + i));
        }
        return a;
    }
    // The top of a button in the list's space (world, as the grid stands at the origin).
    static float topOf(TouchBoxListLayer* grid, CCArray* a, int i) { return grid->getButtonRect(at(a, i)).getMaxY(); }
};

TEST_F(GridTest, aGridThatFitsLaysItsRowsOutFromTheTopInsetFromTheLeftWithTheLastRowPartFilled) {
    TouchBoxListLayer* grid = makeGrid();
    CCArray* cells = rows(5, kCell);
    grid->refresh(cells, true);
    EXPECT_FALSE(grid->getScrollLayer()) << "10 + 3 rows of 110 = 340 fits in 400";
    EXPECT_FLOAT_EQ(400, grid->getHeightGap());
    // The first centre is x 10 + 15 + 50 = 75 and y 600 - 10 - 50 = 540. The second column stands
    // 110 to the right, and the rows follow 110 apart.
    const struct {
        float x, y;
    } centres[] = {{75, 540}, {185, 540}, {75, 430}, {185, 430}, {75, 320}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(centres[i].x, at(cells, i)->getPositionX()) << "cell " << i << ": inset 15, list x not added";
        EXPECT_FLOAT_EQ(centres[i].y, at(cells, i)->getPositionY()) << "cell " << i << ": the list's y is added";
    }
    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(185, 320), ccc3(0, 0, 0))) << "the third row holds one cell";
    // Cell 4 spans x 25 to 125 and the list's edge at 100 cuts it, so 110 shows the cell and 90
    // does not.
    EXPECT_TRUE(looksLike(gl.pixelAt(110, 320), rowColour(4)));
    EXPECT_TRUE(looksLike(gl.pixelAt(90, 320), ccc3(0, 0, 0))) << "clipped at the list's left edge";
}

TEST_F(GridTest, theHeaderOfThePartitionAtTheTopStaysPinnedAndEarlierHeadersStopTakingTouches) {
    TouchBoxListLayer* grid = makeGrid();
    grid->setWasExposedDelegate(&exposure);  // the grid follows its scrolls only for a delegate
    // Header, 4 cells (2 rows), header, 6 cells (3 rows), header, 2 cells: 820 points.
    CCArray* buttons = withHeaders(15, {0, 5, 12});
    grid->refresh(buttons, {0, 5, 12}, true);
    ScrollLayer* scroll = grid->getScrollLayer();
    ASSERT_TRUE(scroll);
    // 10 + 3 headers of 50 + 6 rows of 110 = 820, which puts the top at offset 400 - 820 = -420.
    EXPECT_EQ(CCSize(300, 820), scroll->getScrollViewSize());
    // A partition's height counts its rows of cells and leaves its header out: 2, 3 and 1 rows of
    // 110.
    EXPECT_EQ((std::vector<float>{220, 330, 110}), grid->getPartitionHeights());
    EXPECT_EQ((std::vector<bool>{true, true, true}), grid->getPartitionOpen());
    EXPECT_EQ(-1, grid->getPinnedHeader()) << "at the top every header is in its own place";
    EXPECT_FLOAT_EQ(590, topOf(grid, buttons, 0)) << "a margin below the list's top";

    struct Case {
        float offset;
        int pinned;
        float shift;
        std::vector<bool> headerDisabled;
    };
    // Header 1 lies 10 + 50 + 220 = 280 below the content's top. At -130 the view begins 290 down,
    // so the header is shifted by 10. The last case returns to the top to show that a disabled
    // header takes touches again.
    const Case cases[] = {
        {-320, 0, 90, {false, false, false}},  // 100 down: header 0 would stand 90 above the top
        {-130, 1, 10, {true, false, false}},   // header 1 reaches the top; header 0 behind it is dead
        {-420, -1, 0, {false, false, false}},  // back at the top
    };
    for (const Case& c : cases) {
        grid->setScrollViewOffset(CCPoint(0, c.offset));
        EXPECT_EQ(c.pinned, grid->getPinnedHeader()) << "offset " << c.offset;
        EXPECT_FLOAT_EQ(c.shift, grid->getPinnedShift()) << "offset " << c.offset;
        if (c.pinned >= 0) {
            // Turns the partition number into its header's index among the buttons; these cases
            // pin partitions 0 and 1.
            const int header = c.pinned == 0 ? 0 : 5;
            EXPECT_FLOAT_EQ(kGridRect.getMaxY(), topOf(grid, buttons, header)) << "pinned to the top edge";
        }
        const int headers[] = {0, 5, 12};
        for (int h = 0; h < 3; ++h)
            EXPECT_EQ(c.headerDisabled[h], at(buttons, headers[h])->getTouchDisable()) << "offset " << c.offset;
    }

    // Drawn: the pinned header covers the top of its partition's first row.
    grid->setScrollViewOffset(CCPoint(0, -320));
    // The first row of cells now spans y 540 to 640 and the pinned header 560 to 600. The cell
    // shows below the header, and its part above 600 is clipped.
    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(150, 580), kHeaderColour)) << "the header at the top";
    EXPECT_TRUE(looksLike(gl.pixelAt(150, 550), rowColour(1))) << "the first cell below it";
    EXPECT_TRUE(looksLike(gl.pixelAt(150, 605), ccc3(0, 0, 0))) << "nothing above the list";
}

TEST_F(GridTest, closingAPartitionHidesItsCellsClosesTheGapAndOpeningItRestoresTheLayout) {
    TouchBoxListLayer* grid = makeGrid();
    grid->setWasExposedDelegate(&exposure);
    CCArray* buttons = withHeaders(15, {0, 5, 12});
    grid->refresh(buttons, {0, 5, 12}, true);
    ScrollLayer* scroll = grid->getScrollLayer();
    ASSERT_TRUE(scroll);
    std::vector<float> laidOut;
    // Taken at the top, where no header is pinned away from its own place.
    for (int i = 0; i < 15; ++i) laidOut.push_back(at(buttons, i)->getPositionY());

    grid->setScrollViewOffset(CCPoint(0, -320));  // header 0 pinned, 90 down
    // Header 1 moves from 280 to 60 below the content's top, as the 220 points of cells between
    // the two headers go.
    grid->setPartitionVisibled(0, false);
    EXPECT_EQ((std::vector<bool>{false, true, true}), grid->getPartitionOpen());
    EXPECT_FLOAT_EQ(600, scroll->getScrollViewSize().height) << "820 less the partition's 220";
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(at(buttons, i)->isVisible()) << "cell " << i;
    EXPECT_TRUE(at(buttons, 6)->isVisible());
    EXPECT_FLOAT_EQ(kGridRect.getMaxY(), topOf(grid, buttons, 0))
        << "scrolled back by the pinned shift: header 0 stands at the top in its own place";
    EXPECT_FLOAT_EQ(0, grid->getPinnedShift());
    EXPECT_FLOAT_EQ(topOf(grid, buttons, 0) - kHeader.height - 10, topOf(grid, buttons, 5))
        << "the next header follows at once";

    // Partitions that do not exist change nothing.
    const CCPoint offset = grid->getScrollViewOffset();
    // The three partitions are numbered 0 to 2, so 3 is the first past the end.
    for (int p : {3, -1, 99}) grid->setPartitionVisibled(p, false);
    EXPECT_EQ(offset, grid->getScrollViewOffset());
    EXPECT_EQ((std::vector<bool>{false, true, true}), grid->getPartitionOpen());

    // Opening works on the same buttons without a refresh and gives back the 220 points.
    grid->setPartitionVisibled(0, true);
    EXPECT_FLOAT_EQ(820, scroll->getScrollViewSize().height);
    for (int i = 0; i < 15; ++i) {
        EXPECT_TRUE(at(buttons, i)->isVisible()) << i;
        EXPECT_FLOAT_EQ(laidOut[i], at(buttons, i)->getPositionY()) << "button " << i << " back in its place";
    }

    // Without a scroll layer the buttons below a closed partition move up by its height.
    TouchBoxListLayer* small = makeGrid();
    // 10 + 50 + 110 + 50 + 110 = 330 fits in 400. Cells 1 and 2 share the one row of partition 0,
    // so closing it moves cell 4 by 110.
    CCArray* few = withHeaders(5, {0, 3});
    small->refresh(few, {0, 3}, true);
    ASSERT_FALSE(small->getScrollLayer());
    const float before = at(few, 4)->getPositionY();
    small->setPartitionVisibled(0, false);
    EXPECT_FLOAT_EQ(before + 110, at(few, 4)->getPositionY());
    EXPECT_FALSE(at(few, 1)->isVisible());

    TouchBoxListLayer* plain = makeGrid();
    CCArray* cells = rows(4, kCell);
    plain->refresh(cells, true);
    plain->setPartitionVisibled(0, false);  // a grid without headers has no partitions
    EXPECT_TRUE(at(cells, 0)->isVisible());
}

TEST_F(GridTest, cellsAreReportedAsTheyScrollIntoViewAndARefreshInPlaceKeepsTheScrollAndReportsTheNewCells) {
    TouchBoxListLayer* grid = makeGrid();
    grid->setWasExposedDelegate(&exposure);
    grid->refresh(rows(40, kCell), true);  // 20 rows: 2210 points
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), exposure.exposedIndices()) << "rows 0 to 3 in view";
    exposure.clear();
    // Row r starts 10 + 110 × r from the top: row 9 at 1000, while row 12 ends at 1430. Row 3 ends
    // at 440, more than a list height above the view, so rows 0 to 3 are reported hidden.
    grid->setScrollViewOffset(CCPoint(0, 400 - 2210 + 1000));  // 1000 .. 1400 from the top: rows 9 to 12
    EXPECT_EQ((std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25}), exposure.exposedIndices());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), exposure.hiddenIndices());

    exposure.clear();
    const CCPoint offset = grid->getScrollViewOffset();
    // The offset is tied to the content's end. With ten more rows the unchanged -810 shows 3310 -
    // 400 - 810 = 2100 from the top, which is why other cells come into view although the offset
    // stays.
    grid->refresh(rows(60, kCell), false);  // the same tags: the new cells take the old ones' places
    EXPECT_EQ(offset, grid->getScrollViewOffset()) << "laid out again where it stood";
    // 60 and not 100: the 40 old buttons have left the container.
    EXPECT_EQ(60u, grid->getContainer()->getChildrenCount());
    ASSERT_EQ(60u, grid->getExposedFlags().size());
    // 30 rows (3310 points) seen from 2100 .. 2500: rows 19 to 22.
    EXPECT_EQ((std::vector<int>{38, 39, 40, 41, 42, 43, 44, 45}), exposure.exposedIndices());
    EXPECT_EQ((std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25}), exposure.hiddenIndices());
}

TEST_F(GridTest, theSlideInMovesTheShownCellsInRowByRowAndCallsBackAfterTwelveFrames) {
    TouchBoxListLayer* grid = makeGrid();
    grid->setWasExposedDelegate(&exposure);
    CCArray* cells = rows(40, kCell);
    CCRefPtr<Done> done = Done::make();
    // animeIn takes the buttons itself, so no refresh comes before it. The cells that slide are
    // put 640 to the right of home before the first frame runs.
    grid->animeIn(cells, done.get(), callfunc_selector(Done::done));
    // Rows 0 to 3 lie in the band; 4 and on are left alone.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), exposure.exposedIndices());
    // This grid scrolls and lacks the inset of 15 that a fitting grid has: 10 + 50 = 60, and the
    // second column 110 further.
    const float home0 = 60, home1 = 170;
    EXPECT_FLOAT_EQ(home0 + 640, at(cells, 0)->getPositionX());
    EXPECT_FLOAT_EQ(home0, at(cells, 8)->getPositionX());
    // Holds how many frames had run when a cell was first seen at home; -1 means not yet.
    std::vector<int> arrival(8, -1);
    for (int frame = 0; frame < 14; ++frame) {
        for (int i = 0; i < 8; ++i) {
            const float home = i % 2 ? home1 : home0;
            // Read before the step, so frame 0 is the state that animeIn left behind.
            if (arrival[i] < 0 && std::abs(at(cells, i)->getPositionX() - home) < 0.01f) arrival[i] = frame;
        }
        step(1);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(i / 2, arrival[i] - arrival[0]) << "cell " << i << ": a frame per row";
    EXPECT_EQ(1, done->calls);

    grid->animeOut(done.get(), callfunc_selector(Done::done));
    EXPECT_FLOAT_EQ(home0 + 640, at(cells, 8)->getPositionX()) << "outside the band: at once";
    // Twelve frames are enough for the whole slide out and its callback, which brings the count to
    // 2.
    step(12);
    EXPECT_FLOAT_EQ(home0 + 640, at(cells, 0)->getPositionX());
    EXPECT_EQ(2, done->calls);
}

TEST_F(GridTest, anEmptyGridStillCallsItsOwnerBackAfterTheSlideInTime) {
    TouchBoxListLayer* grid = makeGrid();
    CCRefPtr<Done> done = Done::make();
    grid->animeIn(CCArray::create(), done.get(), callfunc_selector(Done::done));
    // The two checks bracket the twelve frames: no call after 11 and one by 14.
    step(11);
    EXPECT_EQ(0, done->calls);
    step(3);
    EXPECT_EQ(1, done->calls) << "a screen waiting on the slide of an empty box must wake";
}

}  // namespace
