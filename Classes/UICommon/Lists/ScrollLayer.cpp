/*
 * Wraps a vertical scroll view and draws a track and thumb beside its content. Setting new content
 * aligns it to the top and refits the bar, while each scroll event moves only the thumb and is
 * then passed to the did-scroll delegate. The view and both sprites are found by tag, so their
 * tags must stay distinct among this layer's children. Thumb length comes from refreshScrollBar,
 * and scrollViewDidScroll relies on that scale when placing it.
 */
#include "ScrollLayer.h"

#include <algorithm>

#include "CCLog.h"
#include "CCSprite.h"

namespace {

constexpr const char* kTag = "ScrollLayer";

// A missing picture leaves an empty sprite, so the list still scrolls without its bar.
CCSprite* barPicture(const char* file) {
    if (CCSprite* s = CCSprite::create(file)) return s;
    CCLogError(kTag, "scroll bar picture \"%s\" missing; the bar is left empty", file);
    return CCSprite::create();
}

}  // namespace

ScrollLayer::~ScrollLayer() {
    // The base class releases the children after this body, so the view can still be reached. A
    // view retained elsewhere must not keep a pointer to this layer.
    if (CCScrollView* view = getScrollView()) view->setDelegate(nullptr);
}

ScrollLayer* ScrollLayer::create(const CCSize& viewSize, CCNode* content) {
    auto* layer = new ScrollLayer();
    if (layer->initWithViewSize(viewSize, content)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ScrollLayer::initWithViewSize(const CCSize& viewSize, CCNode* content) {
    if (!CCLayer::init()) return false;
    createLayer(viewSize);
    // createLayer reports failure only by adding no view, hence this lookup. Null content is
    // logged by recreateLayer and does not fail the init.
    if (!getScrollView()) return false;
    recreateLayer(content);
    return true;
}

void ScrollLayer::createLayer(const CCSize& viewSize) {
    CCScrollView* view = CCScrollView::create(viewSize, nullptr);
    if (!view) {
        CCLogError(kTag, "no scroll view of %g x %g", static_cast<double>(viewSize.width),
                   static_cast<double>(viewSize.height));
        return;
    }
    view->setDirection(CCScrollViewDirection::Vertical);
    view->setDelegate(this);
    view->setTouchPriority(kScrollTouchPriority);
    // The z orders draw the thumb over the track and the track over the content.
    addChild(view, 0, kScrollViewTag);
    addChild(barPicture(kTrackPicture), 1, kTrackTag);
    addChild(barPicture(kThumbPicture), 2, kThumbTag);
}

CCScrollView* ScrollLayer::getScrollView() { return dynamic_cast<CCScrollView*>(getChildByTag(kScrollViewTag)); }
// The unchecked cast relies on createLayer putting a sprite under this tag. A missing child stays
// null, so callers test the result.
CCSprite* ScrollLayer::track() { return static_cast<CCSprite*>(getChildByTag(kTrackTag)); }
CCSprite* ScrollLayer::thumb() { return static_cast<CCSprite*>(getChildByTag(kThumbTag)); }

void ScrollLayer::recreateLayer(CCNode* node) {
    CCScrollView* view = getScrollView();
    if (!view || !node) {
        CCLogError(kTag, "recreateLayer: %s", view ? "no content node" : "no scroll view");
        return;
    }
    view->setContainer(node);
    // A 400-high view with 1000-high content starts at y -600, which shows the top of the content.
    view->setContentOffset(CCPoint(0, view->getViewSize().height - node->getContentSize().height), false);
    view->setContentSize(node->getContentSize());
    // Fitted to the new content: fitted before it, a new list's thumb would keep the old content's length.
    refreshScrollBar();
}

CCNode* ScrollLayer::getContainer() {
    CCScrollView* view = getScrollView();
    return view ? view->getContainer() : nullptr;
}

void ScrollLayer::setScrollViewPosition(const CCPoint& position) {
    CCScrollView* view = getScrollView();
    if (!view) return;
    view->setPosition(position);
    // Passing the same container again refits the bar at the new place, and also returns the
    // content to its top.
    recreateLayer(view->getContainer());
}

CCPoint ScrollLayer::getScrollViewPosition() {
    CCScrollView* view = getScrollView();
    return view ? view->getPosition() : CCPointZero;
}

void ScrollLayer::setScrollViewSize(const CCSize& size) {
    CCScrollView* view = getScrollView();
    if (!view) return;
    // The size given is that of the scrolled content, not of the visible window. The thumb's
    // length depends on it, so the bar is refitted afterwards.
    view->setContentSize(size);
    refreshScrollBar();
}

CCSize ScrollLayer::getScrollViewSize() {
    CCNode* container = getContainer();
    return container ? container->getContentSize() : CCSizeZero;
}

CCPoint ScrollLayer::getScrollViewOffset() {
    CCScrollView* view = getScrollView();
    return view ? view->getContentOffset() : CCPointZero;
}

void ScrollLayer::setScrollViewOffset(const CCPoint& offset) {
    if (CCScrollView* view = getScrollView()) view->setContentOffset(offset, false);
}

void ScrollLayer::setScrollViewTouchPriority(int priority) {
    if (CCScrollView* view = getScrollView()) view->setTouchPriority(priority);
}

void ScrollLayer::setScrollViewTouchEnabled(bool enabled) {
    if (CCScrollView* view = getScrollView()) view->setTouchEnabled(enabled);
}

void ScrollLayer::setScrollBarVisible(bool visible) {
    m_scrollBarVisible = visible;
    if (CCSprite* t = track()) t->setVisible(visible);
    if (CCSprite* t = thumb()) t->setVisible(visible);
}

// Stretches the track to the view's height and shortens the thumb by the visible share of the
// content. With a 400-high view, 200-high pictures and 1000-high content, the track scale is 2 and
// the thumb scale 0.8, making the thumb 160 high. The thumb is placed at the top, and the next
// scroll event moves it to match the offset.
void ScrollLayer::refreshScrollBar() {
    CCScrollView* view = getScrollView();
    CCSprite* bar = track();
    CCSprite* knob = thumb();
    if (!view || !bar || !knob) return;
    const CCPoint at = view->getPosition();
    const CCSize& size = view->getViewSize();
    const float trackHeight = bar->getContentSize().height;
    const float contentHeight = view->getContentSize().height;
    const float x = at.x + size.width - bar->getContentSize().width / 2;
    // An empty replacement sprite can have no height, so the scale falls back to 1 instead of
    // dividing by zero.
    float scale = trackHeight > 0 ? size.height / trackHeight : 1;
    bar->setScaleY(scale);
    bar->setPosition(CCPoint(x, at.y + size.height / 2));
    // Content that fits in the view skips this step and leaves the thumb as long as the track,
    // given pictures of equal height.
    if (size.height < contentHeight) scale *= size.height / contentHeight;
    knob->setScaleY(scale);
    knob->setPosition(CCPoint(x, at.y + size.height - knob->getContentSize().height * scale / 2));
}

void ScrollLayer::scrollViewDidScroll(CCScrollView* view) {
    CCSprite* knob = thumb();
    if (view && knob) {
        const CCPoint at = view->getPosition();
        const float viewHeight = view->getViewSize().height;
        const float range = view->getContentSize().height - viewHeight;
        const float half = knob->getContentSize().height * knob->getScaleY() / 2;
        const float top = at.y + viewHeight - half;
        const float bottom = at.y + half;
        // Without a scrollable range the offset says nothing about a place.
        float y = top;
        if (range > 0) {
            // The offset runs from -range at the top to 0 at the bottom. For a view at y 0, 400
            // high, with a range of 600 and a 160-high thumb, offsets -600, -300 and 0 give y 320,
            // 200 and 80.
            y = top - (top - bottom) * (range + view->getContentOffset().y) / range;
            // Bouncing can carry the offset past either end: 50 would give y 60 and is held at 80.
            // The bounds are sorted because a thumb taller than the view puts bottom above top,
            // and std::clamp needs them in order.
            y = std::clamp(y, std::min(bottom, top), std::max(bottom, top));
        }
        knob->setPositionY(y);
    }
    // Forwarded after the thumb has moved, and also when there is no thumb to move.
    if (m_didScrollDelegate) m_didScrollDelegate->scrollViewDidScroll(view);
}

// Zooming neither changes the bar nor reaches the did-scroll delegate.
void ScrollLayer::scrollViewDidZoom(CCScrollView*) {}
