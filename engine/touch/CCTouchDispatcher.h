#pragma once
// Offers each touch to targeted handlers, one touch at a time.
//
// Order: lower priority numbers are asked first; among equal priorities the handler registered earlier
// is asked first. A handler claims a touch by returning true from ccTouchBegan; only claimers receive
// the touch's moves, end and cancel. A claim by a swallowing handler ends the offer: no later handler
// sees the touch at all.
//
// Changes while a touch is being dispatched: a removed handler is not asked again, even later in the
// same dispatch; an added handler is first asked for the next touch event; a priority change re-sorts
// at once and governs the next event.

#include "CCObject.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

class CCTouch;
class CCTouchDelegate;

class CCTouchDispatcher : public CCObject {
public:
    CCTouchDispatcher() = default;

    // A delegate that is also an engine object is retained while registered. Registering a delegate a
    // second time is refused with a message.
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    // Drops the delegate and its claims without telling it (it is leaving).
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, CCTouchDelegate* delegate);
    bool isRegistered(const CCTouchDelegate* delegate) const;
    // Priority of a registered delegate, or 0 with a message when it is not registered.
    int getPriority(const CCTouchDelegate* delegate) const;

    // While off, new touches are offered to nobody; touches already claimed still reach their claimers,
    // so that no handler is left half-pressed (a transition turns dispatch off while it runs).
    bool isDispatchEvents() const { return m_bDispatchEvents; }
    void setDispatchEvents(bool dispatch) { m_bDispatchEvents = dispatch; }

    void touchBegan(CCTouch* touch);
    void touchMoved(CCTouch* touch);
    void touchEnded(CCTouch* touch);
    void touchCancelled(CCTouch* touch);
    // Sends ccTouchCancelled for every claimed touch and forgets the claims.
    void cancelAllTouches();

protected:
    ~CCTouchDispatcher() override;

private:
    struct Handler;
    using HandlerPtr = std::shared_ptr<Handler>;
    enum class Phase { Moved, Ended, Cancelled };

    HandlerPtr find(const CCTouchDelegate* delegate) const;
    void sortHandlers();
    void deliverToClaimers(CCTouch* touch, Phase phase);
    void detach(Handler& handler);

    // The handlers as they stand, in storage kept from one dispatch to the next (one per nesting depth,
    // as a handler may dispatch a touch itself), so that a steady drag allocates nothing.
    class Snapshot {
    public:
        explicit Snapshot(CCTouchDispatcher& d);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<HandlerPtr>& handlers() const { return *m_list; }

    private:
        CCTouchDispatcher& m_dispatcher;
        std::vector<HandlerPtr>* m_list;
    };

    std::vector<HandlerPtr> m_handlers;
    std::deque<std::vector<HandlerPtr>> m_snapshots;  // a deque: growing it leaves outer snapshots in place
    std::size_t m_snapshotDepth = 0;
    unsigned long m_nextSequence = 0;
    bool m_bDispatchEvents = true;
};
