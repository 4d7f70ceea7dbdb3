#pragma once
// A window of a fixed view size onto a larger container node that the player drags.
//
// Offsets: the content offset is the container's position in the view. The maximum is (0, 0) (the
// container's bottom-left corner at the view's); the minimum is the view size less the container's
// scaled size, which puts the container's top-right corner at the view's. A container smaller than the
// view on an axis sits at the view's left or top edge on that axis.
//
// Touches: the view takes a touch that begins inside its rectangle (and only one at a time) without
// swallowing it, so buttons in the content still see it. Moves drag the container along the allowed
// direction; with bounce off the container never leaves the range, with it on it follows the finger past
// the edge. When a drag ends the container keeps moving by its last step, which shrinks each frame by the
// delegate's deceleration rate, until the step is under one point, the container stops moving or it is
// more than a fifth of the view past an edge; then relocateContainer(true) brings it back into range
// (animated), and when it has arrived the delegate hears scrollViewEndScroll. A cancelled drag relocates
// without the glide. A view told not to glide (a paged view, which decides where to go from how the
// finger left) relocates as soon as the drag ends, with the last move still its scroll distance.
//
// Drawing: with clipping on, the view's rectangle is pushed on the GL view's scissor stack while the view
// and its children draw (so it clips within any clip already in force), and popped afterwards.

#include "CCLayer.h"
#include "CCScrollViewDelegate.h"

enum class CCScrollViewDirection { Horizontal = 0, Vertical = 1, Both = 2 };

class CCScrollView : public CCLayer {
public:
    // Seconds of an animated setContentOffset and of the bounce back into range.
    static constexpr float kBounceDuration = 0.15f;
    // How far past an edge, as a share of the view size, a deceleration may carry the container.
    static constexpr float kBounceMargin = 0.2f;

    // A view of the size over the container (a new empty node when null); null when init fails.
    static CCScrollView* create(CCSize viewSize, CCNode* container = nullptr);
    static CCScrollView* create();
    bool init() override;
    [[nodiscard]] virtual bool initWithViewSize(CCSize viewSize, CCNode* container = nullptr);

    // --- content and offsets -------------------------------------------------------------------------
    // Replaces the container (the old one is removed with cleanup); null is refused with a log line.
    void setContainer(CCNode* container);
    CCNode* getContainer() const { return m_pContainer; }
    // The view's own size (the part of the container that shows).
    void setViewSize(CCSize size);
    CCSize getViewSize() const { return m_tViewSize; }
    // The container's content size: the scrollable area.
    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override;

    // Animated: moves there over kBounceDuration, calling the delegate at every step. With bounce off the
    // offset is first limited to the range.
    void setContentOffset(CCPoint offset, bool animated = false);
    void setContentOffsetInDuration(CCPoint offset, float duration);
    CCPoint getContentOffset() const;
    CCPoint minContainerOffset() const;
    CCPoint maxContainerOffset() const;

    void setDirection(CCScrollViewDirection direction) { m_eDirection = direction; }
    CCScrollViewDirection getDirection() const { return m_eDirection; }
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    bool isBounceable() const { return m_bBounceable; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_bClippingToBounds; }
    void setGlidesAfterDrag(bool glides) { m_bGlidesAfterDrag = glides; }
    bool glidesAfterDrag() const { return m_bGlidesAfterDrag; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    CCScrollViewDelegate* getDelegate() const { return m_pDelegate; }

    // A finger is down on the view.
    bool isDragging() const { return m_bDragging; }
    // The current touch has moved the container.
    bool isTouchMoved() const { return m_bTouchMoved; }
    // The last drag or deceleration step, in the view's space.
    CCPoint getScrollDistance() const { return m_tScrollDistance; }
    // Where the container was when the current (or last) touch came down.
    CCPoint getTouchBeganContainerPosition() const { return m_tTouchBeganContainerPosition; }
    // True while a deceleration or an animated scroll runs.
    bool isScrolling() const { return m_bDecelerating || m_bAnimating; }

    // Brings the container back into range (animated or at once), then tells the delegate the scroll has
    // ended (on arrival when animated). Subclasses replace it to snap somewhere else; they then send
    // scrollViewEndScroll themselves.
    virtual void relocateContainer(bool animated);

    // --- touches and drawing ---------------------------------------------------------------------------
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void onExit() override;
    void visit() override;

    // The view's rectangle in world (design) points.
    CCRect getViewRect();

protected:
    CCScrollView() = default;
    ~CCScrollView() override;

    void deceleratingScrollView(float dt);
    void performedAnimatedScroll(float dt);
    void stopScrolling();
    CCPoint clampToRange(CCPoint offset) const;
    bool isShownOnStage();

    CCNode* m_pContainer = nullptr;               // also a child; retained through the child list
    CCScrollViewDelegate* m_pDelegate = nullptr;  // not retained
    CCSize m_tViewSize;
    CCScrollViewDirection m_eDirection = CCScrollViewDirection::Both;
    bool m_bBounceable = true;
    bool m_bClippingToBounds = true;
    bool m_bGlidesAfterDrag = true;

    CCTouch* m_pTouch = nullptr;  // the claimed touch; the dispatcher keeps it alive while it lasts
    bool m_bDragging = false;
    bool m_bTouchMoved = false;
    CCPoint m_tTouchPoint;  // last touch location in the view's space
    CCPoint m_tScrollDistance;
    CCPoint m_tTouchBeganContainerPosition;

    bool m_bDecelerating = false;
    bool m_bAnimating = false;
    bool m_bEndScrollOnArrival = false;
    CCPoint m_tAnimationFrom, m_tAnimationTo;
    float m_fAnimationElapsed = 0, m_fAnimationDuration = 0;
};
