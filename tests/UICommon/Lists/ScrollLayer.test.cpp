/*
 * Checks how a scroll view 200 points high turns its offset into the place and size of its scroll
 * bar's thumb. Both tests build the view through makeScroll, set offsets and read the bar's
 * sprites by tag; the first also reads drawn pixels and counts the reports to a delegate. The
 * offset at the top is the view height less the content height, and 0 shows the content's end.
 */
#include "ScrollLayer.h"

#include <gtest/gtest.h>

#include "CCSprite.h"
#include "ListFixture.h"

using namespace liststest;

namespace {

// Hears every scroll the layer passes on.
struct ScrollCounter : ScrollLayerDidScrollDelegate {
    void scrollViewDidScroll(CCScrollView*) override { ++calls; }
    int calls = 0;
};

class ScrollLayerTest : public ListTest {
protected:
    // A 300 × 200 view at (50, 100) over content of that height.
    ScrollLayer* makeScroll(float contentHeight) {
        CCLayer* content = CCLayer::create();
        content->setContentSize(CCSize(300, contentHeight));
        ScrollLayer* scroll = ScrollLayer::create(CCSize(300, 200), content);
        scroll->setScrollViewPosition(CCPoint(50, 100));
        scene->addChild(scroll);
        return scroll;
    }
    static CCSprite* thumb(ScrollLayer* s) { return static_cast<CCSprite*>(s->getChildByTag(ScrollLayer::kThumbTag)); }
    static CCSprite* track(ScrollLayer* s) { return static_cast<CCSprite*>(s->getChildByTag(ScrollLayer::kTrackTag)); }
};

TEST_F(ScrollLayerTest, theThumbShowsTheShareInViewAndFollowsTheOffsetFromTopToBottom) {
    ScrollLayer* scroll = makeScroll(800);
    ScrollCounter counter;
    scroll->setDidScrollDelegate(&counter);
    EXPECT_EQ(CCPoint(0, -600), scroll->getScrollViewOffset()) << "a new content starts at its top";
    EXPECT_FLOAT_EQ(2, track(scroll)->getScaleY()) << "the 100-point track stretched over the view";
    EXPECT_EQ(CCPoint(345, 200), track(scroll)->getPosition()) << "at the view's right edge";
    // The thumb takes 200 / 800 of the 200-point view, which is 50 points, or half of its
    // 100-point picture.
    EXPECT_FLOAT_EQ(0.5f, thumb(scroll)->getScaleY()) << "a quarter of the content is in view";

    // With 50 points of thumb in a view from y 100 to 300, the centre runs from 275 at the top
    // down to 125.
    const struct {
        float offset, thumbY;
    } cases[] = {{-600, 275}, {-300, 200}, {0, 125}, {100, 125}, {-900, 275}};  // past the ends: held
    for (const auto& c : cases) {
        scroll->setScrollViewOffset(CCPoint(0, c.offset));
        EXPECT_FLOAT_EQ(c.thumbY, thumb(scroll)->getPositionY()) << "offset " << c.offset;
    }
    // Five sets give five reports, including the first, which repeats the present offset, and
    // those past the ends.
    EXPECT_EQ(5, counter.calls);

    scroll->setScrollViewOffset(CCPoint(0, -600));
    gl.drawNode(scene);
    EXPECT_TRUE(looksLike(gl.pixelAt(345, 280), ccc3(230, 230, 240))) << "the thumb at the top";
    EXPECT_TRUE(looksLike(gl.pixelAt(345, 150), ccc3(70, 70, 80))) << "the track below it";

    scroll->setScrollViewOffset(CCPoint(0, -100));
    scroll->setScrollViewPosition(CCPoint(60, 100));
    EXPECT_EQ(CCPoint(0, -600), scroll->getScrollViewOffset()) << "moving the view returns to the top";
    // The counter is a local of this test while the layer stays in the scene, so the pointer is
    // taken back before it dangles.
    scroll->setDidScrollDelegate(nullptr);
}

TEST_F(ScrollLayerTest, contentShorterThanTheViewKeepsAFullThumbAtTheTopWhateverTheOffset) {
    ScrollLayer* scroll = makeScroll(150);
    EXPECT_FLOAT_EQ(2, thumb(scroll)->getScaleY());
    // 50 is 200 less 150, the offset that puts the content's top at the view's top.
    for (float offset : {50.f, 0.f, -30.f}) {
        scroll->setScrollViewOffset(CCPoint(0, offset));
        EXPECT_FLOAT_EQ(200, thumb(scroll)->getPositionY()) << "offset " << offset;
    }
    scroll->setScrollBarVisible(false);
    EXPECT_FALSE(thumb(scroll)->isVisible());
    EXPECT_FALSE(track(scroll)->isVisible());
}

}  // namespace
