/*
 * Keeps handlers sorted by priority and routes each touch through them. touchBegan offers a touch
 * and records a claim in each handler that accepts it; moves, ends and cancels then go only to
 * handlers holding that claim. Callbacks may change the handler list, so every dispatch walks a
 * copy and checks the removed flag before each call. Handlers are shared pointers, so one taken
 * off the list stays valid for the walks still holding it.
 */
#include "CCTouchDispatcher.h"

#include "CCLog.h"
#include "CCTouch.h"
#include "CCTouchDelegate.h"

#include <algorithm>

struct CCTouchDispatcher::Handler {
    CCTouchDelegate* delegate = nullptr;
    CCObject* object = nullptr;  // the delegate as an engine object, retained; null for plain delegates
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    unsigned long sequence = 0;  // registration order, the tie-breaker among equal priorities
    std::vector<CCRefPtr<CCTouch>> claimed;  // retained so that a claim never outlives its touch

    bool claims(const CCTouch* t) const {
        return std::find_if(claimed.begin(), claimed.end(), [t](const CCRefPtr<CCTouch>& c) { return c.get() == t; }) !=
               claimed.end();
    }
    // Erases one claim at most, which is enough because touchBegan never records the same touch
    // twice.
    void unclaim(const CCTouch* t) {
        auto it = std::find_if(claimed.begin(), claimed.end(), [t](const CCRefPtr<CCTouch>& c) { return c.get() == t; });
        if (it != claimed.end()) claimed.erase(it);
    }
};

CCTouchDispatcher::~CCTouchDispatcher() {
    for (const HandlerPtr& h : m_handlers) detach(*h);
}

CCTouchDispatcher::HandlerPtr CCTouchDispatcher::find(const CCTouchDelegate* delegate) const {
    for (const HandlerPtr& h : m_handlers) {
        if (h->delegate == delegate) return h;
    }
    return nullptr;
}

// std::sort is not stable, so the sequence settles ties. Priority 5 with sequence 2, priority 0
// with sequence 3 and priority 5 with sequence 0 end up in the sequence order 3, 0, 2.
void CCTouchDispatcher::sortHandlers() {
    std::sort(m_handlers.begin(), m_handlers.end(), [](const HandlerPtr& a, const HandlerPtr& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->sequence < b->sequence;
    });
}

void CCTouchDispatcher::detach(Handler& handler) {
    // Set before the release below, which may destroy the delegate; a walk that still holds this
    // handler must not use its delegate pointer afterwards.
    handler.removed = true;
    handler.claimed.clear();
    CC_SAFE_RELEASE_NULL(handler.object);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) {
        CCLogError("CCTouchDispatcher", "addTargetedDelegate: null delegate ignored");
        return;
    }
    if (HandlerPtr existing = find(delegate)) {
        CCLogError("CCTouchDispatcher",
                   "addTargetedDelegate: delegate %p is already registered at priority %d; remove it first",
                   static_cast<void*>(delegate), existing->priority);
        return;
    }
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->object = dynamic_cast<CCObject*>(delegate);
    CC_SAFE_RETAIN(h->object);
    h->priority = priority;
    h->swallows = swallowsTouches;
    h->sequence = m_nextSequence++;
    m_handlers.push_back(std::move(h));
    sortHandlers();
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate) {
    if (!delegate) return;
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                           [delegate](const HandlerPtr& h) { return h->delegate == delegate; });
    if (it == m_handlers.end()) return;
    // This copy keeps the handler alive once erase has dropped the list's own pointer.
    HandlerPtr h = *it;
    m_handlers.erase(it);
    detach(*h);
}

void CCTouchDispatcher::removeAllDelegates() {
    std::vector<HandlerPtr> old;
    // Releasing a delegate may run a destructor that calls back here; it then meets an empty list,
    // not the one being walked.
    old.swap(m_handlers);
    for (const HandlerPtr& h : old) detach(*h);
}

void CCTouchDispatcher::setPriority(int priority, CCTouchDelegate* delegate) {
    HandlerPtr h = find(delegate);
    if (!h) {
        CCLogError("CCTouchDispatcher", "setPriority: delegate %p is not registered (priority %d)",
                   static_cast<void*>(delegate), priority);
        return;
    }
    if (h->priority == priority) return;
    h->priority = priority;
    // The sequence is kept, so among its new equals the handler stands by when it registered, not
    // by when its priority changed.
    sortHandlers();
}

bool CCTouchDispatcher::isRegistered(const CCTouchDelegate* delegate) const { return find(delegate) != nullptr; }

int CCTouchDispatcher::getPriority(const CCTouchDelegate* delegate) const {
    HandlerPtr h = find(delegate);
    if (!h) {
        CCLogError("CCTouchDispatcher", "getPriority: delegate %p is not registered",
                   static_cast<const void*>(delegate));
        return 0;
    }
    return h->priority;
}

void CCTouchDispatcher::touchBegan(CCTouch* touch) {
    if (!touch || !m_bDispatchEvents) return;
    // The touch and each handler's object are held across a callback: a handler may release its last
    // reference (remove itself, leave the scene) inside its own callback.
    CCRefPtr<CCTouch> keepTouch(touch);
    // Handlers registered, removed or re-prioritised by a callback must not disturb this walk.
    const std::vector<HandlerPtr> snapshot = m_handlers;
    // With A at priority -1 not swallowing, B at 0 swallowing and C at 1, all willing to claim, A
    // and B get the touch and C is never asked.
    for (const HandlerPtr& h : snapshot) {
        if (h->removed) continue;
        CCRefPtr<CCObject> keep(h->object);
        bool claimed = h->delegate->ccTouchBegan(touch, nullptr);
        if (!claimed) continue;
        // A handler that removed itself in the callback was already detached; a claim added now
        // would be of no use and keep the touch retained.
        if (!h->removed && !h->claims(touch)) h->claimed.emplace_back(touch);
        // Applies even if the handler has just removed itself: its answer still ends the offer.
        if (h->swallows) break;
    }
}

// The depth picks the list: an outer dispatch uses list 0, and a touch dispatched from inside one
// of its callbacks uses list 1. Snapshots are scoped, so they end in reverse order and the
// destructor's decrement always gives back the innermost list.
CCTouchDispatcher::Snapshot::Snapshot(CCTouchDispatcher& d) : m_dispatcher(d) {
    if (d.m_snapshotDepth == d.m_snapshots.size()) d.m_snapshots.emplace_back();
    m_list = &d.m_snapshots[d.m_snapshotDepth++];
    m_list->assign(d.m_handlers.begin(), d.m_handlers.end());
}

CCTouchDispatcher::Snapshot::~Snapshot() {
    m_list->clear();  // lets go of the handlers, keeps the storage
    --m_dispatcher.m_snapshotDepth;
}

void CCTouchDispatcher::deliverToClaimers(CCTouch* touch, Phase phase) {
    if (!touch) return;
    CCRefPtr<CCTouch> keepTouch(touch);
    const Snapshot snapshot(*this);
    for (const HandlerPtr& h : snapshot.handlers()) {
        // Tested at each step and not once up front, since an earlier callback may have removed
        // this handler or dropped its claim.
        if (h->removed || !h->claims(touch)) continue;
        CCRefPtr<CCObject> keep(h->object);
        switch (phase) {
            case Phase::Moved:
                h->delegate->ccTouchMoved(touch, nullptr);
                break;
            case Phase::Ended:
                // The claim goes before the callback, so a cancelAllTouches made inside it does
                // not finish this touch a second time. keepTouch holds the touch, as the claim may
                // have been its last reference.
                h->unclaim(touch);
                h->delegate->ccTouchEnded(touch, nullptr);
                break;
            case Phase::Cancelled:
                h->unclaim(touch);
                h->delegate->ccTouchCancelled(touch, nullptr);
                break;
        }
    }
}

void CCTouchDispatcher::touchMoved(CCTouch* touch) { deliverToClaimers(touch, Phase::Moved); }

void CCTouchDispatcher::touchEnded(CCTouch* touch) { deliverToClaimers(touch, Phase::Ended); }

void CCTouchDispatcher::touchCancelled(CCTouch* touch) { deliverToClaimers(touch, Phase::Cancelled); }

void CCTouchDispatcher::cancelAllTouches() {
    const std::vector<HandlerPtr> snapshot = m_handlers;
    for (const HandlerPtr& h : snapshot) {
        // The handler's callbacks may add claims elsewhere; only the claims present now are cancelled.
        std::vector<CCRefPtr<CCTouch>> claimed;
        claimed.swap(h->claimed);
        for (const CCRefPtr<CCTouch>& t : claimed) {
            // A callback may remove its own handler; the remaining touches are then forgotten
            // without a call.
            if (h->removed) break;
            CCRefPtr<CCObject> keep(h->object);
            h->delegate->ccTouchCancelled(t, nullptr);
        }
    }
}
