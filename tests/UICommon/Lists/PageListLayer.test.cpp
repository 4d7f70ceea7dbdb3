/*
 * Drives a PageListLayer of three buttons through page changes, checking which button is visible,
 * which accepts touches and where the buttons stand. Each test builds the pages, requests a page
 * by index and steps frames until the move ends.
 */
#include "PageListLayer.h"

#include <gtest/gtest.h>

#include "ListFixture.h"

using namespace liststest;

namespace {

constexpr CCSize kWindow(200, 100), kButton(180, 80);

class PageListTest : public ListTest {
protected:
    // The size and the buttons are given before setup(), which lays the pages out one window width
    // apart.
    PageListLayer* makePages(CCArray* buttons) {
        PageListLayer* pages = PageListLayer::create();
        pages->setContentSize(kWindow);
        pages->setPosition(CCPoint(200, 450));  // a layer places its corner: 200 .. 400 by 450 .. 550
        pages->setButtons(buttons);
        scene->addChild(pages);
        pages->setup();
        return pages;
    }
    void settle() { step(10); }
};

TEST_F(PageListTest, onlyTheCurrentPageShowsAndTakesTouchesAndADisabledButtonStaysDisabled) {
    CCArray* buttons = rows(3, kButton);
    // Disabled ahead of setup() so that the list can tell the owner's choice from its own
    // disabling of pages out of view.
    at(buttons, 2)->setTouchDisable();
    PageListLayer* pages = makePages(buttons);
    EXPECT_FLOAT_EQ(200, pages->getPageWidth());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(100 + 200.f * i, at(buttons, i)->getPositionX()) << i;
    EXPECT_EQ((std::vector<bool>{false, true, true}),
              (std::vector<bool>{at(buttons, 0)->getTouchDisable(), at(buttons, 1)->getTouchDisable(),
                                 at(buttons, 2)->getTouchDisable()}));

    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(300, 500), rowColour(0)));
    // Button 1 is centred at x 500 and covers 410 .. 590, so black at 450 can come from clipping
    // alone. The window ends at 400.
    EXPECT_TRUE(looksLike(gl.pixelAt(450, 500), ccc3(0, 0, 0))) << "the next page is clipped away";

    pages->setAndUpdatePagePosition(1);
    settle();
    EXPECT_EQ(1, pages->getPage());
    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(300, 500), rowColour(1)));
    EXPECT_TRUE(looksLike(gl.pixelAt(150, 500), ccc3(0, 0, 0))) << "page 0 is clipped away on the left";
    tap(300, 500);
    step(5);
    ASSERT_FALSE(recorder->reports.empty());
    EXPECT_EQ(at(buttons, 1), recorder->reports.front().sender);
    EXPECT_TRUE(at(buttons, 0)->getTouchDisable());

    pages->setAndUpdatePagePosition(2);
    settle();
    EXPECT_TRUE(at(buttons, 2)->getTouchDisable()) << "disabled before setup, so not even on its own page";
    EXPECT_TRUE(at(buttons, 1)->getTouchDisable());
}

TEST_F(PageListTest, aNewMoveReplacesARunningOneFromWhereTheButtonsAre) {
    CCArray* buttons = rows(3, kButton);
    PageListLayer* pages = makePages(buttons);
    pages->setAndUpdatePagePosition(2);
    step(4);
    // Moving to page 2 carries button 0 from 100 to 100 - 400 = -300. A value strictly between
    // them proves the move is still under way.
    const float midway = at(buttons, 0)->getPositionX();
    ASSERT_LT(midway, 100);
    ASSERT_GT(midway, -300);
    pages->setAndUpdatePagePosition(0);
    EXPECT_FLOAT_EQ(midway, at(buttons, 0)->getPositionX()) << "no jump";
    step(2);  // the first step of a new action counts no time
    EXPECT_GT(at(buttons, 0)->getPositionX(), midway) << "heading back";
    settle();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(100 + 200.f * i, at(buttons, i)->getPositionX()) << i;
    EXPECT_EQ(0u, at(buttons, 0)->numberOfRunningActions()) << "the replaced move does not run on";
}

}  // namespace
