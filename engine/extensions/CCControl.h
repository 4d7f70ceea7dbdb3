#pragma once
// Base of the input controls (slider, edit box): enabled / selected / highlighted states, touch
// registration (swallowing the touches it claims, at its touch priority) and the target-action pairs
// that hear the control's events.
//
// Targets are not retained: a target removes itself (removeTargetWithActionForControlEvents) or outlives
// the control. A handler may add or remove handlers; the change applies from the next event.

#include <vector>

#include "CCLayer.h"

using CCControlEvent = unsigned int;
inline constexpr CCControlEvent CCControlEventTouchDown = 1u << 0;
inline constexpr CCControlEvent CCControlEventTouchDragInside = 1u << 1;
inline constexpr CCControlEvent CCControlEventTouchDragOutside = 1u << 2;
inline constexpr CCControlEvent CCControlEventTouchUpInside = 1u << 5;
inline constexpr CCControlEvent CCControlEventTouchUpOutside = 1u << 6;
inline constexpr CCControlEvent CCControlEventTouchCancel = 1u << 7;
inline constexpr CCControlEvent CCControlEventValueChanged = 1u << 8;

typedef void (CCObject::*SEL_CCControlHandler)(CCObject* sender, CCControlEvent event);
#define cccontrol_selector(SEL) static_cast<SEL_CCControlHandler>(&SEL)

class CCControl : public CCLayer {
public:
    bool init() override;

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_bEnabled; }
    virtual void setSelected(bool selected) { m_bSelected = selected; }
    virtual bool isSelected() const { return m_bSelected; }
    virtual void setHighlighted(bool highlighted) { m_bHighlighted = highlighted; }
    virtual bool isHighlighted() const { return m_bHighlighted; }

    // Each event bit of `events` gets the pair; adding the same pair for the same event twice is a no-op.
    void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                             CCControlEvent events);
    // A null action removes every pair of the target for those events.
    void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                CCControlEvent events);
    // Calls every pair registered for any of the events, in the order they were added.
    virtual void sendActionsForControlEvents(CCControlEvent events);

    // Whether the touch lies in the control's bounding box (in its parent's space).
    virtual bool isTouchInside(CCTouch* touch);
    // The touch in the control's own space.
    CCPoint getTouchLocation(CCTouch* touch);
    // The control and every ancestor are visible.
    bool hasVisibleParents();

    void registerWithTouchDispatcher() override;

protected:
    CCControl() = default;
    ~CCControl() override = default;

    struct Handler {
        CCObject* target;  // not retained
        SEL_CCControlHandler action;
        CCControlEvent event;
    };
    std::vector<Handler> m_handlers;
    bool m_bEnabled = true;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
};
