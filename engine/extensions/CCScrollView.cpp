/*
 * Moves a container node inside a fixed view by changing the container's position, which is the
 * only record of the scroll offset. A drag adds each finger step to that position; when the finger
 * lifts, the last step feeds a per-frame glide, or relocateContainer runs at once. The glide also
 * finishes in relocateContainer, which starts a timed animation if the container is out of range.
 * Glide and animation are separate scheduled callbacks, each with its own flag, and a new touch
 * stops both before it starts dragging.
 */
#include "CCScrollView.h"

#include <algorithm>
#include <cmath>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLog.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

namespace {

constexpr const char* kTag = "CCScrollView";
// A deceleration step smaller than this (points, on both axes) ends the glide.
constexpr float kStopDistance = 1.0f;

// Within [lo, hi]; when the range is empty (content smaller than the view) the preferred end wins.
float clampAxis(float v, float lo, float hi, float preferred) {
    // The range turns empty when the minimum offset is positive: content 150 wide in a view 200
    // wide gives lo 50 and hi 0.
    if (lo > hi) return preferred;
    return std::min(hi, std::max(lo, v));
}

}  // namespace

CCScrollView::~CCScrollView() = default;

CCScrollView* CCScrollView::create(CCSize viewSize, CCNode* container) {
    auto* view = new CCScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    view->release();
    return nullptr;
}

CCScrollView* CCScrollView::create() { return create(CCSize(200, 200), nullptr); }

bool CCScrollView::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

bool CCScrollView::initWithViewSize(CCSize viewSize, CCNode* container) {
    if (!CCLayer::init()) return false;
    if (!container) container = CCNode::create();
    if (!container) return false;
    // The container goes in first, so from here on the size calls that go through this class reach
    // it and not the view.
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// --- content and offsets -----------------------------------------------------------------------------

void CCScrollView::setContainer(CCNode* container) {
    if (!container) {
        CCLogError(kTag, "setContainer: null container refused (view id %u)", m_uID);
        return;
    }
    // Without this check, setting the same container again would remove it with cleanup, and might
    // free it, before adding it back.
    if (container == m_pContainer) return;
    if (m_pContainer) removeChild(m_pContainer, true);
    m_pContainer = container;
    // Together with the zero anchor, this makes the container's position its bottom-left corner,
    // which the offset arithmetic relies on.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(CCPointZero);
    addChild(container);
}

void CCScrollView::setViewSize(CCSize size) {
    m_tViewSize = size;
    // The node's own size is the view; getContentSize answers for the container.
    CCLayer::setContentSize(size);
}

void CCScrollView::setContentSize(const CCSize& size) {
    if (m_pContainer) {
        m_pContainer->setContentSize(size);
    } else {
        // Without a container the size goes to the node itself.
        CCLayer::setContentSize(size);
    }
}

const CCSize& CCScrollView::getContentSize() const {
    return m_pContainer ? m_pContainer->getContentSize() : CCLayer::getContentSize();
}

CCPoint CCScrollView::maxContainerOffset() const { return CCPointZero; }

CCPoint CCScrollView::minContainerOffset() const {
    if (!m_pContainer) return CCPointZero;
    const CCSize& s = m_pContainer->getContentSize();
    // With a view 200 wide and content 500 wide, the minimum is -300 at scale 1 and -800 at scale
    // 2.
    return CCPoint(m_tViewSize.width - s.width * m_pContainer->getScaleX(),
                   m_tViewSize.height - s.height * m_pContainer->getScaleY());
}

CCPoint CCScrollView::clampToRange(CCPoint offset) const {
    const CCPoint lo = minContainerOffset(), hi = maxContainerOffset();
    // A short container keeps its top edge at the view's top; a narrow one its left edge at the left.
    return CCPoint(clampAxis(offset.x, lo.x, hi.x, hi.x), clampAxis(offset.y, lo.y, hi.y, lo.y));
}

CCPoint CCScrollView::getContentOffset() const {
    return m_pContainer ? m_pContainer->getPosition() : CCPointZero;
}

void CCScrollView::setContentOffset(CCPoint offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!m_pContainer) return;
    // Only a view without bounce is limited here; with bounce on, the offset may lie outside the
    // range until relocateContainer runs.
    if (!m_bBounceable) offset = clampToRange(offset);
    m_pContainer->setPosition(offset);
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::setContentOffsetInDuration(CCPoint offset, float duration) {
    if (!m_pContainer) return;
    if (!m_bBounceable) offset = clampToRange(offset);
    // Written as a negation so that NaN also takes the immediate path and never becomes the
    // divisor in the animation.
    if (!(duration > 0)) {
        m_bEndScrollOnArrival = false;
        setContentOffset(offset, false);
        return;
    }
    // A call during a running animation starts again from where the container is now, and the
    // callback is not scheduled a second time.
    m_tAnimationFrom = m_pContainer->getPosition();
    m_tAnimationTo = offset;
    m_fAnimationElapsed = 0;
    m_fAnimationDuration = duration;
    m_bEndScrollOnArrival = false;
    if (!m_bAnimating) schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    m_bAnimating = true;
}

void CCScrollView::performedAnimatedScroll(float dt) {
    if (!m_bAnimating || !m_pContainer) {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        m_bAnimating = false;
        return;
    }
    m_fAnimationElapsed += dt;
    // Moving from 40 to 0 over 0.15 seconds, 0.06 elapsed gives t = 0.4 and a position of 24. The
    // cap at 1 keeps a long frame from overshooting.
    const float t = std::min(1.f, m_fAnimationElapsed / m_fAnimationDuration);
    const bool arrived = t >= 1.f;
    // On arrival the stored target is used as it is, so rounding in the interpolation cannot leave
    // the container slightly off.
    const CCPoint p = arrived ? m_tAnimationTo : m_tAnimationFrom + (m_tAnimationTo - m_tAnimationFrom) * t;
    // Read before the flags are cleared below. The state is reset before the delegate is called,
    // so a callback can start a new animation without this step cancelling it.
    const bool endScroll = arrived && m_bEndScrollOnArrival;
    if (arrived) {
        m_bAnimating = false;
        m_bEndScrollOnArrival = false;
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    }
    m_pContainer->setPosition(p);
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
    if (endScroll && m_pDelegate) m_pDelegate->scrollViewEndScroll(this);
}

void CCScrollView::relocateContainer(bool animated) {
    if (!m_pContainer) return;
    const CCPoint current = m_pContainer->getPosition();
    const CCPoint target = clampToRange(current);
    // Already in range, so there is nothing to wait for and the end is reported at once.
    if (target == current) {
        if (m_pDelegate) m_pDelegate->scrollViewEndScroll(this);
        return;
    }
    if (animated) {
        setContentOffsetInDuration(target, kBounceDuration);
        // Must follow the call above, which clears this flag; set earlier, the end of the scroll
        // would never be reported.
        m_bEndScrollOnArrival = true;
    } else {
        setContentOffset(target, false);
        if (m_pDelegate) m_pDelegate->scrollViewEndScroll(this);
    }
}

void CCScrollView::deceleratingScrollView(float dt) {
    (void)dt;  // the glide is counted in frames, like the drag steps it continues
    if (m_bDragging || !m_pContainer) {
        unschedule(schedule_selector(CCScrollView::deceleratingScrollView));
        m_bDecelerating = false;
        return;
    }
    float rate = m_pDelegate ? m_pDelegate->getDeaccelRate() : CCScrollViewDelegate::kDefaultDeaccelRate;
    if (!(rate >= 0)) rate = 0;  // also NaN
    // A rate of 1 or more would keep the step from shrinking; below 1 it eventually falls under
    // the stop distance.
    rate = std::min(rate, 0.99f);

    const CCPoint before = m_pContainer->getPosition();
    setContentOffset(before + m_tScrollDistance, false);
    const CCPoint after = m_pContainer->getPosition();
    // The step shrinks after it is applied, and the tests below see the smaller one. With a rate
    // of 0.5, a step of 10 moves the container by 10, 5, 2.5 and 1.25, then stops because the next
    // step would be 0.625.
    m_tScrollDistance = m_tScrollDistance * rate;

    // The ends of the range as clampToRange sees them (a short container has a one-point range).
    const CCPoint lo = minContainerOffset(), hi = maxContainerOffset();
    // The axes differ because clampToRange keeps short content at lo.y and narrow content at hi.x.
    // With content 150 by 150 in a view of 200 by 200, y collapses to 50 and x to 0.
    const float xLo = std::min(lo.x, hi.x), xHi = hi.x, yLo = lo.y, yHi = std::max(lo.y, hi.y);
    const float mx = m_tViewSize.width * kBounceMargin, my = m_tViewSize.height * kBounceMargin;
    const bool slow =
        std::fabs(m_tScrollDistance.x) <= kStopDistance && std::fabs(m_tScrollDistance.y) <= kStopDistance;
    // With bounce off, a container pressed against an edge is clamped back to the same place,
    // which ends the glide here.
    const bool stuck = after == before;
    const bool farOut = after.x > xHi + mx || after.x < xLo - mx || after.y > yHi + my || after.y < yLo - my;
    if (slow || stuck || farOut) {
        unschedule(schedule_selector(CCScrollView::deceleratingScrollView));
        m_bDecelerating = false;
        relocateContainer(true);
    }
}

// Halts both kinds of motion where they are, without moving the container into range or telling
// the delegate that the scroll ended.
void CCScrollView::stopScrolling() {
    if (m_bDecelerating) unschedule(schedule_selector(CCScrollView::deceleratingScrollView));
    if (m_bAnimating) unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    m_bDecelerating = false;
    m_bAnimating = false;
    m_bEndScrollOnArrival = false;
}

// --- touches -------------------------------------------------------------------------------------------

void CCScrollView::registerWithTouchDispatcher() {
    // Not swallowing: the buttons inside the content must see the same touch.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

CCRect CCScrollView::getViewRect() {
    const CCPoint a = convertToWorldSpace(CCPointZero);
    const CCPoint b = convertToWorldSpace(CCPoint(m_tViewSize.width, m_tViewSize.height));
    // The minimum and absolute values keep the rectangle's size positive when a parent's negative
    // scale swaps the corners.
    return CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool CCScrollView::isShownOnStage() {
    // One hidden ancestor hides the view, so its own flag is not enough to decide whether it may
    // take a touch.
    for (CCNode* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (!touch || m_pTouch || !m_pContainer || !isShownOnStage()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    stopScrolling();
    // Comes after the motion has stopped and before the position is recorded, so any move the
    // delegate makes here counts as part of the drag's starting point.
    if (m_pDelegate) m_pDelegate->adjustPageOffset(this);
    m_tTouchBeganContainerPosition = m_pContainer->getPosition();
    m_tTouchPoint = convertTouchToNodeSpace(touch);
    m_tScrollDistance = CCPointZero;
    m_bTouchMoved = false;
    m_bDragging = true;
    m_pTouch = touch;
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch || !m_bDragging || !m_pContainer) return;
    // Measured in the view's space, not the container's, because the container moves with the
    // finger and would distort the next difference.
    const CCPoint p = convertTouchToNodeSpace(touch);
    CCPoint d = p - m_tTouchPoint;
    // Stores the full point even when one axis is locked, so movement across the allowed direction
    // does not build up.
    m_tTouchPoint = p;
    if (m_eDirection == CCScrollViewDirection::Vertical) d.x = 0;
    if (m_eDirection == CCScrollViewDirection::Horizontal) d.y = 0;
    m_tScrollDistance = d;
    m_bTouchMoved = true;
    setContentOffset(m_pContainer->getPosition() + d, false);
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    m_pTouch = nullptr;
    m_bDragging = false;
    const bool moved = m_bTouchMoved;
    m_bTouchMoved = false;
    // A tap without movement neither glides nor relocates, so it sends no scrollViewEndScroll.
    if (!moved) return;
    if (!m_bGlidesAfterDrag) {
        relocateContainer(true);
        return;
    }
    // The glide starts from the step the last ccTouchMoved left in m_tScrollDistance.
    m_bDecelerating = true;
    schedule(schedule_selector(CCScrollView::deceleratingScrollView));
}

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    const bool moved = m_bTouchMoved;
    m_pTouch = nullptr;
    m_bDragging = false;
    m_bTouchMoved = false;
    // Unlike a normal end, a cancelled touch leaves no last step for relocateContainer to read.
    m_tScrollDistance = CCPointZero;
    if (moved) relocateContainer(true);
}

void CCScrollView::onExit() {
    // The dispatcher forgets this view's claim when it unregisters, without telling it.
    m_pTouch = nullptr;
    m_bDragging = false;
    m_bTouchMoved = false;
    // Unschedules the glide and the animation, so neither resumes if the view enters the stage
    // again.
    stopScrolling();
    CCLayer::onExit();
}

// --- drawing -------------------------------------------------------------------------------------------

void CCScrollView::visit() {
    if (!isVisible()) return;
    if (!m_bClippingToBounds) {
        CCLayer::visit();
        return;
    }
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    // The push and the pop must stay paired around the drawing; an early return between them would
    // leave the clip on for whatever is drawn next.
    glView->pushScissor(getViewRect());
    CCLayer::visit();
    glView->popScissor();
}
