#pragma once
// Starts the purchase set-up and the repair of purchases paid but not yet delivered. While purchases are
// not built there is nothing to set up: the answer is always that it has finished at once.

#include "CCNode.h"
#include "CCSelectors.h"

class AppBillingInitializer {
public:
    // A positive answer means the set-up runs on and calls (node->*callback)(node) when done; 0 that it
    // has already finished and the callback will not come.
    static int initializeAppBilling(CCNode* node, SEL_CallFuncN callback, bool restore);
};
