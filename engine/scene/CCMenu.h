#pragma once
// A layer that holds menu items and presses them with touches: the item under a touch-down is selected,
// it is unselected when the touch leaves it (and the item the touch moves onto is selected instead), and
// the selected item is activated when the touch ends. Disabled or hidden items are never pressed.
//
// The menu covers the window, positioned by its corner at the window's centre, so that an item at (0, 0)
// sits in the middle of the screen.

#include "CCLayer.h"

class CCMenuItem;

// Menus are asked for touches before ordinary layers.
inline constexpr int kCCMenuHandlerPriority = -128;

enum tCCMenuState {
    kCCMenuStateWaiting,
    kCCMenuStateTrackingTouch,
};

class CCMenu : public CCLayer {
public:
    static CCMenu* create();
    // Items up to a terminating null.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithItem(CCMenuItem* item);
    static CCMenu* createWithArray(CCArray* items);
    bool init() override;
    virtual bool initWithArray(CCArray* items);

    // Re-sorts the menu in the touch dispatcher at once when it is registered.
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    virtual bool isEnabled() const { return m_bEnabled; }
    virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
    tCCMenuState getState() const { return m_eState; }
    CCMenuItem* getSelectedItem() { return m_pSelectedItem; }

    void onExit() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    CCMenu() = default;
    // The topmost enabled, visible item whose area holds the touch, or null.
    CCMenuItem* itemForTouch(CCTouch* touch);

    tCCMenuState m_eState = kCCMenuStateWaiting;
    // Retained so that an item removed while pressed is never touched after it is freed; an item that is
    // no longer a child is neither unselected nor activated through the menu.
    CCRefPtr<CCMenuItem> m_pSelectedItem;
    bool m_bEnabled = true;
};
