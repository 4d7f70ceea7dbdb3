#include "CCApplication.h"

#include "CCLog.h"

namespace {
CCApplication* g_shared = nullptr;
}

CCApplication::CCApplication() {
    if (g_shared) {
        CCLogError("CCApplication", "a second application object was created; the first stays the shared one");
        return;
    }
    g_shared = this;
}

CCApplication::~CCApplication() {
    if (g_shared == this) g_shared = nullptr;
}

CCApplication* CCApplication::sharedApplication() { return g_shared; }

bool CCApplication::run() { return applicationDidFinishLaunching(); }
