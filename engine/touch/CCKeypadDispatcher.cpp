/*
 * Keeps the delegates in registration order and passes each key to all of them. Delivery walks a
 * retained copy of the list and asks isRegistered before each call, so handlers may add or remove
 * delegates while it runs.
 */
#include "CCKeypadDispatcher.h"

#include "CCKeypadDelegate.h"
#include "CCLog.h"

#include <algorithm>

CCKeypadDispatcher::~CCKeypadDispatcher() { removeAllDelegates(); }

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate) {
    if (!delegate) {
        CCLogError("CCKeypadDispatcher", "addDelegate: null delegate ignored");
        return;
    }
    if (isRegistered(delegate)) return;
    // The delegate interface is no CCObject, so the cast succeeds only for classes that derive
    // from both. Other delegates are not retained and have to be removed before they are freed.
    Entry e{delegate, dynamic_cast<CCObject*>(delegate)};
    CC_SAFE_RETAIN(e.object);
    m_delegates.push_back(e);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate) {
    auto it = std::find_if(m_delegates.begin(), m_delegates.end(),
                           [delegate](const Entry& e) { return e.delegate == delegate; });
    if (it == m_delegates.end()) return;
    CCObject* object = it->object;
    // Erased before the release: releasing may destroy the delegate, and its destructor may call
    // back into this list.
    m_delegates.erase(it);
    CC_SAFE_RELEASE(object);
}

void CCKeypadDispatcher::removeAllDelegates() {
    std::vector<Entry> old;
    old.swap(m_delegates);
    for (const Entry& e : old) CC_SAFE_RELEASE(e.object);
}

bool CCKeypadDispatcher::isRegistered(const CCKeypadDelegate* delegate) const {
    return std::any_of(m_delegates.begin(), m_delegates.end(),
                       [delegate](const Entry& e) { return e.delegate == delegate; });
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType type) {
    if (m_delegates.empty()) return false;
    const std::vector<Entry> snapshot = m_delegates;
    // Hold every delegate of the walk: a handler may remove (and free) a later one.
    for (const Entry& e : snapshot) CC_SAFE_RETAIN(e.object);
    for (const Entry& e : snapshot) {
        if (!isRegistered(e.delegate)) continue;
        switch (type) {
            case kTypeBackClicked:
                e.delegate->keyBackClicked();
                break;
            case kTypeMenuClicked:
                e.delegate->keyMenuClicked();
                break;
        }
    }
    for (const Entry& e : snapshot) CC_SAFE_RELEASE(e.object);
    // True even if the delegates left the key's handler empty.
    return true;
}
