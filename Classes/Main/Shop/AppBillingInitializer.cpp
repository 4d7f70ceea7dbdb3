#include "AppBillingInitializer.h"

int AppBillingInitializer::initializeAppBilling(CCNode*, SEL_CallFuncN, bool) { return 0; }
