#pragma once
// Receivers of single touches from the targeted touch dispatcher.

class CCTouch;
class CCEvent;

class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;

    // Returning true claims the touch: the claimer then receives its moves and its end or cancel.
    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) {
        (void)touch;
        (void)event;
        return false;
    }
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) {
        (void)touch;
        (void)event;
    }
};

// The name handlers are registered under with the dispatcher; every touch delegate is a targeted one.
class CCTargetedTouchDelegate : public CCTouchDelegate {};
