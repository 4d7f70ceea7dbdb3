/*
 * Decides where a paged scroll view comes to rest after a drag. The relocation sums the predicted
 * glide, rounds it to the page grid, holds it near the page where the touch began and then inside
 * the container's range. The result is kept as the destination, which a delegate can compare with
 * the current offset to recognise the arrival.
 */
#include "CCScrollViewPage.h"

#include <algorithm>
#include <cmath>

#include "CCTouch.h"

namespace {

// With a step of 320, -500 becomes -1.5625 steps, rounds to -2 and gives -640. A zero step returns
// v unchanged, which avoids a division by zero.
float roundTo(float v, float step) { return step > 0 ? std::round(v / step) * step : v; }

// Into [lo, hi]; an empty range (content smaller than the view) gives hi, the container's rest place.
float limit(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

}  // namespace

CCScrollViewPage* CCScrollViewPage::create(const CCSize& viewSize, CCNode* container) {
    auto* view = new CCScrollViewPage();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    view->release();
    return nullptr;
}

void CCScrollViewPage::setPaging(bool paging) {
    m_paging = paging;
    setGlidesAfterDrag(!paging);
}

int CCScrollViewPage::getPageHorizontal() {
    if (!(m_pageSize.width > 0) || !m_pContainer) return 0;
    // The container moves left as pages advance, so x is negative: -640 over a width of 320 gives
    // -2, hence page 2.
    return static_cast<int>(std::fabs(std::round(m_pContainer->getPositionX() / m_pageSize.width)));
}

bool CCScrollViewPage::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (!touch || !m_touchRect.containsPoint(convertTouchToNodeSpace(touch))) return false;
    return CCScrollView::ccTouchBegan(touch, event);
}

void CCScrollViewPage::relocateContainer(bool animated) {
    if (!m_pContainer) return;
    const CCPoint current = m_pContainer->getPosition();
    const CCPoint lo = minContainerOffset(), hi = maxContainerOffset();
    const bool horizontal = m_eDirection != CCScrollViewDirection::Vertical;
    const bool vertical = m_eDirection != CCScrollViewDirection::Horizontal;
    CCPoint target = current;
    if (m_paging) {
        CCPoint v = getScrollDistance();
        // Both axes keep adding until neither step is longer than the stop distance. A first step
        // of 10 adds up to about 180.
        while (std::fabs(v.x) > kPredictStopDistance || std::fabs(v.y) > kPredictStopDistance) {
            target = target + v;
            v = v * kPredictRate;
        }
        CCPoint start = getTouchBeganContainerPosition();
        const float w = m_pageSize.width, h = m_pageSize.height;
        if (horizontal) {
            target.x = roundTo(target.x, w);
            start.x = roundTo(start.x, w);
        }
        if (vertical) {
            target.y = roundTo(target.y, h);
            start.y = roundTo(start.y, h);
        }
        // With 320-wide pages and a start at -320, a prediction of -1000 rounds to -960 and is
        // held at -640.
        target.x = std::clamp(target.x, start.x - w, start.x + w);
        target.y = std::clamp(target.y, start.y - h, start.y + h);
    }
    if (horizontal) target.x = limit(target.x, lo.x, hi.x);
    if (vertical) target.y = limit(target.y, lo.y, hi.y);

    // Recorded before the move, so that the arrival (at once or at the animation's end) is recognised.
    m_destinationPoint = target;
    const bool moves = !(target == current);
    if (moves) setContentOffset(target, animated);
    if (!m_pDelegate) return;
    // No offset is set when the content already rests on the target, so the delegate is told here;
    // otherwise it could not notice the arrival.
    if (!moves) m_pDelegate->scrollViewDidScroll(this);
    m_pDelegate->scrollViewEndScroll(this);
}
