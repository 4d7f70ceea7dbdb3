/*
 * Swipes across a PageScrollLayer of five pages and checks where it comes to rest and what it
 * reports to its owner. A recorder stands in for the owner and stores the page number passed to
 * each of the two callbacks, one sent at the release and one on arrival. Each swipe starts from a
 * page set without animation, and frames are then stepped until the snap is over.
 */
#include "PageScrollLayer.h"

#include <gtest/gtest.h>

#include "CCLayerColor.h"
#include "CCValue.h"
#include "ListFixture.h"

using namespace liststest;

namespace {

constexpr CCSize kPage(200, 300);
constexpr int kPages = 5;

// The owner's side: every page number each callback was given.
class PageRecorder : public CCObject {
public:
    static CCRefPtr<PageRecorder> make() { return CCRefPtr<PageRecorder>::adopt(new PageRecorder()); }
    // The argument is cast without a check, so these handlers depend on the layer passing a
    // CCInteger.
    void onPage(CCObject* page) { pages.push_back(static_cast<CCInteger*>(page)->getValue()); }
    void onEnd(CCObject* page) { ends.push_back(static_cast<CCInteger*>(page)->getValue()); }
    std::vector<int> pages, ends;
};

class PageScrollTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        CCLayer* content = CCLayer::create();
        content->setContentSize(CCSize(kPage.width * kPages, kPage.height));
        for (int i = 0; i < kPages; ++i) {
            const ccColor3B c = rowColour(i);
            CCLayerColor* page = CCLayerColor::create(ccc4(c.r, c.g, c.b, 255), kPage.width, kPage.height);
            page->setPosition(kPage.width * static_cast<float>(i), 0);
            content->addChild(page);
        }
        pages = PageScrollLayer::create(kPage, content);
        ASSERT_TRUE(pages);
        // The view covers x 100 .. 300 and y 300 .. 600, which puts its middle at (200, 450),
        // where the swipes begin.
        pages->setScrollViewPosition(CCPoint(100, 300));
        pages->m_pageTarget = owner.get();
        pages->m_pageSelector = callfuncO_selector(PageRecorder::onPage);
        pages->m_endScrollTarget = owner.get();
        pages->m_endScrollSelector = callfuncO_selector(PageRecorder::onEnd);
        scene->addChild(pages);
    }
    // The records are cleared after the jump, so whatever the jump itself reported is not counted
    // with the swipe.
    void atPage(int page) {
        pages->setScrollViewOffset(CCPoint(-kPage.width * static_cast<float>(page), 0), false);
        owner->pages.clear();
        owner->ends.clear();
    }
    // A swipe across the view's middle by dx in the given number of one-frame steps, then the release.
    void swipe(float dx, int steps) {
        drag(200, 450, dx, 0, steps);
        up(200 + dx, 450);
    }
    void settle() { step(15); }
    int page() { return pages->getScrollView()->getPageHorizontal(); }

    CCRefPtr<PageRecorder> owner = PageRecorder::make();
    PageScrollLayer* pages = nullptr;
};

TEST_F(PageScrollTest, aSwipeMovesAtMostOnePageDecidedAsTheFingerLeavesAndTheEdgesHold) {
    struct Case {
        const char* what;
        int from;
        float dx;
        int steps;
        int to;
    };
    // The distances stay under half a page of 200, so speed decides: 60 over 30 frames is 2 points
    // a frame and falls back, while 60 over 3 frames is 20 a frame and turns the page.
    const Case cases[] = {
        {"a slow drag of 60 returns to its page", 1, -60, 30, 1},
        {"a fast swipe of 60 moves one page", 1, -60, 3, 2},
        {"a very fast one still moves only one", 1, -90, 1, 2},
        {"back the other way", 2, 60, 3, 1},
        {"the first page holds against a swipe right", 0, 60, 3, 0},
        {"the last page holds against a swipe left", kPages - 1, -60, 3, kPages - 1},
    };
    for (const Case& c : cases) {
        atPage(c.from);
        swipe(c.dx, c.steps);
        // At the release the view is still nearest to the page it started from, so that number is
        // reported even when the swipe goes on to turn the page.
        EXPECT_EQ(std::vector<int>{c.from}, owner->ends) << c.what << ": the end of the scroll comes with the release";
        EXPECT_FALSE(pages->getScrollView()->isDragging());
        settle();
        EXPECT_EQ(c.to, page()) << c.what;
        EXPECT_EQ(CCPoint(-kPage.width * static_cast<float>(c.to), 0), pages->getScrollViewOffset()) << c.what;
        EXPECT_EQ(std::vector<int>{c.to}, owner->pages) << c.what << ": the page is reported on arrival";
        EXPECT_FALSE(pages->getScrollView()->hasDestination()) << c.what;
    }
    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(200, 450), rowColour(kPages - 1)));
}

TEST_F(PageScrollTest, aTouchDuringASnapFinishesItAtOnceAndTouchesOutsideTheTouchRectangleDoNotDrag) {
    atPage(1);
    swipe(-60, 3);
    // One frame leaves the snap unfinished, so the touch that follows interrupts it.
    step(1);
    ASSERT_TRUE(pages->getScrollView()->isScrolling());
    down(200, 450);
    EXPECT_EQ(CCPoint(-400, 0), pages->getScrollViewOffset()) << "the cut-short snap lands";
    EXPECT_EQ(std::vector<int>{2}, owner->pages);
    up(200, 450);

    atPage(1);
    // The rectangle is relative to the view: its y range 0 .. 150 is 300 .. 450 on the stage, so
    // 550 lies outside and 350 inside.
    pages->setTouchRect(CCRect(0, 0, kPage.width, kPage.height / 2));  // the lower half of the view
    drag(200, 550, -60, 0, 3);  // begins in the upper half
    EXPECT_EQ(CCPoint(-200, 0), pages->getScrollViewOffset());
    EXPECT_FALSE(pages->isDragging());
    up(140, 550);
    drag(200, 350, -60, 0, 3);  // the lower half
    EXPECT_TRUE(pages->isDragging());
    // The content follows the finger one to one: -200 - 60 = -260.
    EXPECT_EQ(CCPoint(-260, 0), pages->getScrollViewOffset());
    up(140, 350);
}

}  // namespace
