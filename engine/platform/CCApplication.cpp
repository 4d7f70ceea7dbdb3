/*
 * Keeps the process-wide pointer to the application object, set by the constructor and cleared by
 * the destructor, and runs the rebuild sequence after a lost GL context.
 */
#include "CCApplication.h"

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCShaderCache.h"
#include "CCTextureCache.h"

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
    // Destroying a second, refused object leaves the shared one in place.
    if (g_shared == this) g_shared = nullptr;
}

CCApplication* CCApplication::sharedApplication() { return g_shared; }

bool CCApplication::run() { return applicationDidFinishLaunching(); }

void CCApplication::rebuildGLObjects(CCApplication* application) {
    // Comes first because the steps below set GL state, and stale cached values could make them
    // skip needed calls.
    CCGLStateCache::invalidate();
    CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
    if (application) application->applicationDidRecreateGLContext();
    CCGLProgram::rebuildAllForNewContext();
    CCTextureCache::sharedTextureCache()->reloadAllTextures();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    CCDirector::sharedDirector()->setGLDefaultValues();
}
