#pragma once
// Content laid out in pages side by side, snapping to whole pages: a swipe moves at most one page from
// where the touch began, the swipe's speed choosing the neighbour. The owner hears the page number (a
// CCInteger) when a snap has arrived and at the end of every scroll, through two callbacks it sets in
// the public fields. The view does not clip; the owner places it inside its own clip.
//
// Child: tag 0 the CCScrollViewPage (horizontal, no bounce, priority −132).

#include "CCLayer.h"
#include "CCScrollViewPage.h"

class PageScrollLayer : public CCLayer, public CCScrollViewDelegate {
public:
    static constexpr int kScrollViewTag = 0;
    static constexpr int kScrollTouchPriority = -132;

    // Not retained: the owner outlives the layer.
    CCObject* m_endScrollTarget = nullptr;
    SEL_CallFuncO m_endScrollSelector = nullptr;
    CCObject* m_pageTarget = nullptr;
    SEL_CallFuncO m_pageSelector = nullptr;

    // Null when the view cannot be built.
    static PageScrollLayer* create(const CCSize& viewSize, CCNode* content);
    [[nodiscard]] bool initWithViewSize(const CCSize& viewSize, CCNode* content);

    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;
    void scrollViewEndScroll(CCScrollView* view) override;
    // A touch-down that cuts a snap short finishes it at once.
    void adjustPageOffset(CCScrollView* view) override;

    // The node becomes the content, at its top.
    void recreateLayer(CCNode* node);
    void setScrollViewPosition(const CCPoint& position);
    // Moves the view and resets the offset, content size and clipping without setting the container.
    void setScrollViewPosition_notCallRecreateLayer(const CCPoint& position);
    CCPoint getScrollViewPosition();
    void setScrollViewSize(const CCSize& size);
    CCSize getScrollViewSize();
    CCPoint getScrollViewOffset();
    void setScrollViewOffset(const CCPoint& offset, bool animated);
    void setScrollViewTouchPriority(int priority);
    void setScrollViewTouchEnabled(bool enabled);
    void setTouchRect(const CCRect& rect);
    bool isDragging();

    CCScrollViewPage* getScrollView();

protected:
    PageScrollLayer() = default;
    ~PageScrollLayer() override;

private:
    void createLayer(const CCSize& viewSize);
    void resetContent(CCScrollViewPage* view, CCNode* node);
    void report(CCObject* target, SEL_CallFuncO selector);
};
