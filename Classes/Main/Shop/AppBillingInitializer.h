#pragma once
// The mix-in of the screens that start the host's purchase set-up and settle purchases paid but not yet
// delivered (the download screen, the gem shop). One initialisation is pending for the whole program: its
// node and callback are kept (the node held) until the callback has run.

#include "CCNode.h"
#include "CCSelectors.h"

class AppBillingInitializer {
public:
    // 30000 when the callback comes later with an engine integer (the set-up's or the last repair's
    // code); 0 when nothing had to be done and a negative host code when the query for unfinished
    // purchases failed, in both cases without a callback. With showIndicator the host's busy indicator
    // shows until the callback.
    static int initializeAppBilling(CCNode* target, SEL_CallFuncO callback, bool showIndicator);

    // Whether an initialisation waits for its callback.
    static bool isPending();

protected:
    ~AppBillingInitializer() = default;
};
