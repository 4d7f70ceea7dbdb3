/*
 * Keeps a control's list of target-action pairs and calls them when an event is sent, besides the
 * hit tests and touch registration that concrete controls build on. An event mask is split into
 * single bits when a pair is added, and sending and removing both match against those bits.
 */
#include "CCControl.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

bool CCControl::init() {
    if (!CCLayer::init()) return false;
    // A control is as big as its pictures make it, not the whole window like a plain layer.
    setContentSize(CCSizeZero);
    // Position then refers to the anchor point, set to the centre on the next line.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

// Only stores the flag: sendActionsForControlEvents does not look at it, so a subclass has to test
// isEnabled before it acts on input.
void CCControl::setEnabled(bool enabled) { m_bEnabled = enabled; }

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent events) {
    if (!target || !action) return;
    // One entry is stored per event bit: TouchDown | ValueChanged is 0x101, so bits 0 and 8 give
    // two entries. Removing one event later leaves the other in place.
    for (unsigned bit = 0; bit < 32; ++bit) {
        const CCControlEvent e = 1u << bit;
        if (!(events & e)) continue;
        const bool present = std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& h) {
            return h.target == target && h.action == action && h.event == e;
        });
        if (!present) m_handlers.push_back({target, action, e});
    }
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent events) {
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [&](const Handler& h) {
                                        return h.target == target && (events & h.event) &&
                                               (!action || h.action == action);
                                    }),
                     m_handlers.end());
}

void CCControl::sendActionsForControlEvents(CCControlEvent events) {
    // A handler may remove itself or the control; the walk uses a copy and keeps the control alive.
    const std::vector<Handler> handlers = m_handlers;
    CCRefPtr<CCControl> keep(this);
    for (const Handler& h : handlers) {
        if (!(events & h.event)) continue;
        // Looks the pair up in the live list again, because an earlier handler in this walk may
        // have removed it and, targets not being retained, its target may be gone. Pairs added
        // during the walk are not in the copy and wait for the next send.
        const bool stillThere = std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& c) {
            return c.target == h.target && c.action == h.action && c.event == h.event;
        });
        // The handler gets the single bit it was registered for, not the whole mask that was sent.
        if (stillThere) (h.target->*h.action)(this, h.event);
    }
}

bool CCControl::isTouchInside(CCTouch* touch) {
    if (!touch || !getParent()) return false;
    const CCPoint p = getParent()->convertToNodeSpace(touch->getLocation());
    return boundingBox().containsPoint(p);
}

// Unlike isTouchInside this does not check for null; the touch must exist.
CCPoint CCControl::getTouchLocation(CCTouch* touch) { return convertToNodeSpace(touch->getLocation()); }

// The walk starts at the control itself, so its own hidden state counts too.
bool CCControl::hasVisibleParents() {
    for (CCNode* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

void CCControl::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}
