#pragma once
// A scroll view that snaps to whole pages. When a drag ends it predicts where the swipe's inertia would
// carry the content, rounds that to a page, and goes there, but never more than one page from the page
// where the touch began; it does not glide first. Touches that begin outside its touch rectangle (in
// its own space) are not taken.
//
// DestinationPoint is where the last snap went; kNoDestination while none is pending.

#include "CCScrollView.h"

class CCScrollViewPage : public CCScrollView {
public:
    static constexpr CCPoint kNoDestination{-100, -100};
    // The predicted glide: steps above this length keep going, each this share of the one before.
    static constexpr float kPredictStopDistance = 1.0f;
    static constexpr float kPredictRate = 0.95f;

    static CCScrollViewPage* create(const CCSize& viewSize, CCNode* container);

    void relocateContainer(bool animated) override;
    virtual const CCPoint& getDestinationPoint() const { return m_destinationPoint; }
    virtual void setDestinationPoint(const CCPoint& point) { m_destinationPoint = point; }
    virtual const CCRect& getTouchRect() const { return m_touchRect; }
    virtual void setTouchRect(const CCRect& rect) { m_touchRect = rect; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    const CCSize& getPageSize() const { return m_pageSize; }
    void setPageSize(const CCSize& size) { m_pageSize = size; }
    bool isPaging() const { return m_paging; }
    // Snapping decides at the drag's end, so a paged view does not glide.
    void setPaging(bool paging);
    bool hasDestination() const { return !(m_destinationPoint == kNoDestination); }

    // |round(container x / page width)|; 0 without a page width.
    int getPageHorizontal();

protected:
    CCScrollViewPage() = default;
    ~CCScrollViewPage() override = default;

private:
    CCPoint m_destinationPoint = kNoDestination;
    CCSize m_pageSize;
    bool m_paging = false;
    CCRect m_touchRect;
};
