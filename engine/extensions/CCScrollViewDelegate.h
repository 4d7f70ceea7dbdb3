#pragma once
// What a scroll view tells its owner. The view holds its delegate as a plain pointer; the owner clears it
// (setDelegate(nullptr)) before it goes away, or outlives the view.

class CCScrollView;

class CCScrollViewDelegate {
public:
    // The view's default deceleration: each frame after a drag keeps this share of the last move.
    static constexpr float kDefaultDeaccelRate = 0.95f;

    virtual ~CCScrollViewDelegate() = default;

    // After every setContentOffset (a drag step, a deceleration or animation step, a call from code),
    // also when the value did not change.
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    // For a zoom of the container. Touches reach the view one at a time, so it has no pinch zoom and does
    // not call this; owners implement it because they are written against the full interface.
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
    // Once per drag, when the content has come to rest: after the deceleration has ended and the view's
    // relocation (the bounce back into range) has arrived. Offsets set by code do not end in this call.
    virtual void scrollViewEndScroll(CCScrollView* view) { (void)view; }
    // Asked at every deceleration step; values are used within 0..0.99.
    virtual float getDeaccelRate() { return kDefaultDeaccelRate; }
    // At every touch-down the view takes, after it has stopped a running deceleration or animated scroll
    // and before it records the container position: the moment to finish a scroll that was cut short.
    virtual void adjustPageOffset(CCScrollView* view) { (void)view; }
};
