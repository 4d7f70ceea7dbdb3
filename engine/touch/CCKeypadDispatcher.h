#pragma once
// Delivers the back and menu keys to every registered delegate, in the order they registered.
// A delegate removed during delivery is skipped; one added during delivery gets the next key.

#include "CCObject.h"

#include <vector>

class CCKeypadDelegate;

enum ccKeypadMSGType {
    kTypeBackClicked = 1,
    kTypeMenuClicked,
};

class CCKeypadDispatcher : public CCObject {
public:
    CCKeypadDispatcher() = default;

    // A delegate that is also an engine object is retained while registered; a second registration of
    // the same delegate is ignored.
    void addDelegate(CCKeypadDelegate* delegate);
    void removeDelegate(CCKeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const CCKeypadDelegate* delegate) const;
    // False when nobody was registered to receive the key.
    bool dispatchKeypadMSG(ccKeypadMSGType type);

protected:
    ~CCKeypadDispatcher() override;

private:
    struct Entry {
        CCKeypadDelegate* delegate;
        CCObject* object;  // retained, null for plain delegates
    };
    std::vector<Entry> m_delegates;
};
