#pragma once
// A vertical scroll view over a content node, with a scroll bar (a track and a thumb picture) at the
// view's right edge. The thumb's length shows how much of the content is in view and its place how far
// the content has scrolled; every scroll is passed on to an optional did-scroll delegate.
//
// Children: tag 0 the scroll view (vertical, priority −132), tag 1 the track, tag 2 the thumb.

#include "CCLayer.h"
#include "CCScrollView.h"

class CCSprite;

class ScrollLayerDidScrollDelegate {
public:
    virtual ~ScrollLayerDidScrollDelegate() = default;
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
};

class ScrollLayer : public CCLayer, public CCScrollViewDelegate {
public:
    static constexpr const char* kTrackPicture = "png/dialog/popup_scrollbar01.png";
    static constexpr const char* kThumbPicture = "png/dialog/popup_scrollbar02.png";
    static constexpr int kScrollViewTag = 0, kTrackTag = 1, kThumbTag = 2;
    static constexpr int kScrollTouchPriority = -132;

    // Null when the view cannot be built.
    static ScrollLayer* create(const CCSize& viewSize, CCNode* content);
    [[nodiscard]] bool initWithViewSize(const CCSize& viewSize, CCNode* content);

    // Not retained; the owner clears it before it goes.
    virtual ScrollLayerDidScrollDelegate* getDidScrollDelegate() { return m_didScrollDelegate; }
    virtual void setDidScrollDelegate(ScrollLayerDidScrollDelegate* delegate) { m_didScrollDelegate = delegate; }
    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;

    // The node becomes the content, scrolled to its top.
    void recreateLayer(CCNode* node);
    CCNode* getContainer();
    CCScrollView* getScrollView();
    // Moves the view and returns the content to its top.
    void setScrollViewPosition(const CCPoint& position);
    CCPoint getScrollViewPosition();
    // The content's size (the scrollable area).
    void setScrollViewSize(const CCSize& size);
    CCSize getScrollViewSize();
    CCPoint getScrollViewOffset();
    void setScrollViewOffset(const CCPoint& offset);
    void setScrollViewTouchPriority(int priority);
    void setScrollViewTouchEnabled(bool enabled);
    void setScrollBarVisible(bool visible);
    bool isScrollBarVisible() const { return m_scrollBarVisible; }

    // Fits the track to the view and the thumb to the share of the content in view, at the top.
    void refreshScrollBar();

protected:
    ScrollLayer() = default;
    ~ScrollLayer() override;

private:
    void createLayer(const CCSize& viewSize);
    CCSprite* track();
    CCSprite* thumb();

    ScrollLayerDidScrollDelegate* m_didScrollDelegate = nullptr;
    bool m_scrollBarVisible = true;
};
