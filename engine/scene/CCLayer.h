#pragma once
// A full-window node that can take touches and the back key.
//
// Touches: with touch enabled, the layer registers with the director's touch dispatcher when it enters
// the scene, with the priority it holds then, swallowing the touches it claims; it unregisters when it
// leaves, before its children leave. Changing the priority of a registered layer re-sorts the
// dispatcher at once. Only one-by-one touch delivery exists.
//
// Keys: with the keypad enabled, the layer receives keyBackClicked / keyMenuClicked while it is on the
// stage; layers get the key in the order they registered.

#include "CCKeypadDelegate.h"
#include "CCNode.h"
#include "CCTouchDelegate.h"

enum ccTouchesMode {
    kCCTouchesAllAtOnce,
    kCCTouchesOneByOne,
};

class CCLayer : public CCNode, public CCTargetedTouchDelegate, public CCKeypadDelegate {
public:
    static CCLayer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Registers this layer with the touch dispatcher; subclasses override it to register differently.
    virtual void registerWithTouchDispatcher();

    virtual bool isTouchEnabled() const { return m_bTouchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    // Only kCCTouchesOneByOne is delivered; asking for all-at-once is refused with a message.
    virtual void setTouchMode(ccTouchesMode mode);
    virtual ccTouchesMode getTouchMode() const { return kCCTouchesOneByOne; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_nTouchPriority; }

    virtual bool isKeypadEnabled() const { return m_bKeypadEnabled; }
    virtual void setKeypadEnabled(bool enabled);

    // A layer that does not override this claims nothing.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    CCLayer();

private:
    bool m_bTouchEnabled = false;
    bool m_bKeypadEnabled = false;
    int m_nTouchPriority = 0;
};
