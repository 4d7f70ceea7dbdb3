/*
 * Runs the game frame by frame and holds what a frame needs: scheduler, action manager, touch and
 * key dispatchers, the scene stack and the GL view. The scene calls change the stack and note the
 * next scene; mainLoop then runs the scheduler, makes the switch in setNextScene, draws, and
 * empties the autorelease pool. Touches arrive by id and pixel position, are converted to points
 * and keep one CCTouch object from press to release. Purging the director and ending the main loop
 * share tearDownScenes.
 */
#include "CCDirector.h"

#include "CCActionManager.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCKeypadDispatcher.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCRenderer.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCTransitionScene.h"

#include <algorithm>
#include <cmath>

namespace {
CCDirector* g_director = nullptr;
}

CCDirector* CCDirector::sharedDirector() {
    if (!g_director) g_director = new CCDirector();
    return g_director;
}

void CCDirector::purgeDirector() {
    CCDirector* d = g_director;
    if (!d) return;
    d->tearDownScenes();
    // Objects made during the last frame may hold scenes or handlers; let them go while the services
    // they unregister from still exist.
    CCPoolManager::sharedPoolManager()->pop();
    // Cleared only after the pool was emptied, so destructors running there still reach this
    // director through sharedDirector instead of creating a second one.
    g_director = nullptr;
    d->release();
}

CCDirector::CCDirector() {
    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pKeypadDispatcher = new CCKeypadDispatcher();
    m_pScenesStack = new CCArray();
}

CCDirector::~CCDirector() {
    tearDownScenes();
    CC_SAFE_RELEASE(m_pScenesStack);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    CC_SAFE_RELEASE(m_pKeypadDispatcher);
    // Emptied while both objects still exist, since the action manager is itself one of the
    // scheduler's targets.
    if (m_pScheduler) m_pScheduler->unscheduleAll();
    if (m_pActionManager) m_pActionManager->removeAllActions();
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pOpenGLView);
}

// Drops touches, scenes and input delegates but keeps the services themselves. Containers are
// emptied and pointers set to null, so a second call, such as the destructor's after
// purgeDirector, finds nothing left to release.
void CCDirector::tearDownScenes() {
    for (auto& [id, touch] : m_touches) touch->release();
    m_touches.clear();
    if (m_pRunningScene) {
        CCScene* running = m_pRunningScene;
        // Cleared before the callbacks, so that code they reach no longer finds a running scene
        // and a nested tear-down cannot exit and release it twice.
        m_pRunningScene = nullptr;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    m_pNextScene = nullptr;
    if (m_pScenesStack) m_pScenesStack->removeAllObjects();
    if (m_pTouchDispatcher) m_pTouchDispatcher->removeAllDelegates();
    if (m_pKeypadDispatcher) m_pKeypadDispatcher->removeAllDelegates();
    m_bAnimating = false;
}

// --- scenes ------------------------------------------------------------------------------------------------------

void CCDirector::runWithScene(CCScene* scene) {
    if (!scene) {
        CCLogError("CCDirector", "runWithScene: null scene ignored");
        return;
    }
    // The stack is checked as well, because a scene pushed earlier in the same frame is not yet
    // the running one.
    if (m_pRunningScene || m_pScenesStack->count() > 0) {
        CCLogError("CCDirector", "runWithScene: scene %u refused, a scene already runs; use replaceScene",
                   scene->m_uID);
        return;
    }
    pushScene(scene);
    startAnimation();
}

void CCDirector::replaceScene(CCScene* scene) {
    if (!scene) {
        CCLogError("CCDirector", "replaceScene: null scene ignored");
        return;
    }
    const unsigned int count = m_pScenesStack->count();
    if (count == 0) {
        runWithScene(scene);
        return;
    }
    m_bSendCleanupToScene = true;
    // Only the top is exchanged: with A and B stacked, replacing with C leaves A and C, and a
    // later pop returns to A.
    m_pScenesStack->replaceObjectAtIndex(count - 1, scene);
    m_pNextScene = scene;
}

void CCDirector::pushScene(CCScene* scene) {
    if (!scene) {
        CCLogError("CCDirector", "pushScene: null scene ignored");
        return;
    }
    // The covered scene stays on the stack and can be returned to, so it must exit without
    // cleanup().
    m_bSendCleanupToScene = false;
    m_pScenesStack->addObject(scene);
    m_pNextScene = scene;
}

void CCDirector::popScene() {
    if (m_pScenesStack->count() == 0) {
        CCLogError("CCDirector", "popScene: no scene to pop");
        return;
    }
    m_pScenesStack->removeLastObject();
    if (m_pScenesStack->count() == 0) {
        end();
        return;
    }
    m_bSendCleanupToScene = true;
    m_pNextScene = static_cast<CCScene*>(m_pScenesStack->lastObject());
}

unsigned int CCDirector::getSceneCount() const { return m_pScenesStack->count(); }

// Called between the scheduler's update and the drawing, so no scene is swapped out in the middle
// of its own update. When plain scene B replaces plain scene A, A gets onExitTransitionDidStart,
// onExit and cleanup, B becomes the running scene, the observer hears of B, and B gets onEnter and
// onEnterTransitionDidFinish.
void CCDirector::setNextScene() {
    CCScene* next = m_pNextScene;
    m_pNextScene = nullptr;
    // Covers a push undone by a pop in the same frame: the next scene is the running one again and
    // must not exit and re-enter.
    if (next == m_pRunningScene) return;
    auto* runningTransition = dynamic_cast<CCTransitionScene*>(m_pRunningScene);
    const bool nextIsTransition = dynamic_cast<CCTransitionScene*>(next) != nullptr;
    // A transition coming in over a plain scene takes that scene over and makes it exit when done.
    const bool takenOver = nextIsTransition && !runningTransition;
    // The scene a finished transition hands over to was entered by the transition already. Any other
    // change away from a transition (one that came too early) ends the transition and enters anew.
    const bool enteredByTransition =
        runningTransition && runningTransition->isFinished() && runningTransition->getInScene() == next;
    // The transition's leaving finishes the entering of the scene it hands over to, so that scene is
    // told of first.
    if (enteredByTransition && m_runningSceneObserver) m_runningSceneObserver(next);
    if (m_pRunningScene && !takenOver) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        if (m_bSendCleanupToScene) m_pRunningScene->cleanup();
    }
    // Retained before the release, in case letting the old scene go drops the last other reference
    // to the next one.
    CC_SAFE_RETAIN(next);
    CC_SAFE_RELEASE(m_pRunningScene);
    m_pRunningScene = next;
    if (m_pRunningScene && !nextIsTransition && !enteredByTransition && m_runningSceneObserver)
        m_runningSceneObserver(m_pRunningScene);
    if (m_pRunningScene && !enteredByTransition) {
        m_pRunningScene->onEnter();
        m_pRunningScene->onEnterTransitionDidFinish();
    }
}

// --- the frame ---------------------------------------------------------------------------------------------------

void CCDirector::setAnimationInterval(double interval) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(interval > 0)) {
        CCLogError("CCDirector", "setAnimationInterval: interval %g ignored", interval);
        return;
    }
    m_dAnimationInterval = interval;
}

void CCDirector::setMaxFrameSkip(int frames) {
    // With 0 steps, a battle frame longer than the interval would not update the scheduler at all.
    if (frames < 1) {
        CCLogError("CCDirector", "setMaxFrameSkip: %d raised to 1", frames);
        frames = 1;
    }
    m_nMaxFrameSkip = frames;
}

void CCDirector::runScheduler(float dt) {
    const float interval = static_cast<float>(m_dAnimationInterval);
    if (!m_bInBattle || dt <= interval) {
        m_pScheduler->update(dt);
        return;
    }
    float remaining = dt;
    // Time left after the last allowed step is dropped, not carried over, which bounds the
    // catch-up work: with a limit of 2 the last 0.125 of that example never reaches the scheduler.
    for (int step = 0; step < m_nMaxFrameSkip && remaining > 0; ++step) {
        const float slice = std::min(interval, remaining);
        m_pScheduler->update(slice);
        remaining -= slice;
    }
}

void CCDirector::mainLoop(float dt) {
    if (m_bEnded) return;
    // A requested end is carried out at the start of a frame, before any update or drawing.
    // m_bEnded then makes later calls return at once.
    if (m_bEndRequested) {
        tearDownScenes();
        m_bEnded = true;
        CCPoolManager::sharedPoolManager()->pop();
        return;
    }
    if (!m_bAnimating) return;
    // A NaN or infinite time would spread into whatever sums up dt, so the frame still runs but
    // with no time passing.
    if (!std::isfinite(dt) || dt < 0) {
        CCLogError("CCDirector", "mainLoop: frame time %g treated as 0", static_cast<double>(dt));
        dt = 0;
    }
    // Keep the services alive through the frame even if a callback purges the director.
    CCRefPtr<CCDirector> keep(this);
    // Pausing stops only the scheduler; scene changes and drawing go on.
    if (!m_bPaused) runScheduler(dt);
    if (m_pNextScene) setNextScene();
    drawScene();
    ++m_uTotalFrames;
    CCPoolManager::sharedPoolManager()->pop();
}

void CCDirector::drawScene() {
    CCGLContext* gl = CCGLContext::current();
    if (gl && m_pOpenGLView) {
        // The clear and the view set-up below change what the batch would draw into.
        CCRenderer::viewWillChange();
        CCGLStateCache::resetDrawCalls();
        // Marking the context active applies the view's kept viewport and scissor to it.
        m_pOpenGLView->setGLContextActive(true);
        // The whole frame, letter-box bars included, whatever the scissor says.
        glDisable(GL_SCISSOR_TEST);
        // glClear honours the stencil write mask, so a narrower mask left by earlier drawing would
        // keep old stencil bits.
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (m_pOpenGLView->isScissorEnabled()) glEnable(GL_SCISSOR_TEST);
        CCSize win = getWinSize();
        m_pOpenGLView->setViewPortInPoints(0, 0, win.width, win.height);
        ccMatrixMode(CCMatrixMode::Projection);
        ccLoadMatrix(CCMat4::orthographic(0, win.width, 0, win.height, -1024, 1024));
        ccMatrixMode(CCMatrixMode::ModelView);
        ccLoadIdentity();
    }
    // Presenting the frame is the host's part (the runner swaps after the frame), as on a device.
    if (m_pRunningScene) m_pRunningScene->visit();
    CCRenderer::viewWillChange();
}

void CCDirector::setGLDefaultValues() {
    if (!CCGLContext::hasCurrent()) return;
    // Blending for premultiplied alpha: the source colour is added as it is, and the target is
    // scaled by one minus the source alpha.
    CCGLStateCache::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glCheck(glDisable(GL_DEPTH_TEST));
    glCheck(glClearColor(0, 0, 0, 1));
}

// --- the window --------------------------------------------------------------------------------------------------

void CCDirector::setOpenGLView(CCEGLView* view) {
    if (view == m_pOpenGLView) return;
    CC_SAFE_RETAIN(view);
    CC_SAFE_RELEASE(m_pOpenGLView);
    m_pOpenGLView = view;
}

CCSize CCDirector::getWinSize() const {
    return m_pOpenGLView ? m_pOpenGLView->getDesignResolutionSize() : CCSizeZero;
}

CCSize CCDirector::getWinSizeInPixels() const {
    CCSize s = getWinSize();
    return CCSize(s.width * m_fContentScaleFactor, s.height * m_fContentScaleFactor);
}

CCSize CCDirector::getVisibleSize() const {
    return m_pOpenGLView ? m_pOpenGLView->getVisibleSize() : CCSizeZero;
}

CCPoint CCDirector::getVisibleOrigin() const {
    return m_pOpenGLView ? m_pOpenGLView->getVisibleOrigin() : CCPointZero;
}

void CCDirector::setContentScaleFactor(float scale) {
    if (!(scale > 0)) {
        CCLogError("CCDirector", "setContentScaleFactor: scale %g ignored", static_cast<double>(scale));
        return;
    }
    m_fContentScaleFactor = scale;
}

// --- input ---------------------------------------------------------------------------------------------------------

CCPoint CCDirector::toPoints(float x, float y) const {
    if (!m_pOpenGLView) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            CCLogError("CCDirector", "touch at pixel (%g, %g) before a GL view is attached; passed unchanged",
                       static_cast<double>(x), static_cast<double>(y));
        }
        return CCPoint(x, y);
    }
    return m_pOpenGLView->convertFramePixelToPoint(x, y);
}

CCTouch* CCDirector::findTouch(int id) {
    auto it = m_touches.find(id);
    return it == m_touches.end() ? nullptr : it->second;
}

void CCDirector::forgetTouch(int id) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    CCTouch* touch = it->second;
    m_touches.erase(it);
    touch->release();
}

void CCDirector::touchesBegan(int id, float x, float y) {
    if (findTouch(id)) {
        CCLogError("CCDirector", "touchesBegan: touch %d is already down; ignored", id);
        return;
    }
    auto* touch = new CCTouch();
    CCPoint p = toPoints(x, y);
    touch->setTouchInfo(id, p.x, p.y);
    // The map takes over the reference that new created; forgetTouch or tearDownScenes gives it
    // back.
    m_touches[id] = touch;
    // A second reference for the dispatch, because a handler may end the touch or tear the scenes
    // down, which releases the map's.
    CCRefPtr<CCTouch> keep(touch);
    m_pTouchDispatcher->touchBegan(touch);
}

// Stores the new position in the touch made by touchesBegan. An unknown id yields a null pointer,
// so moves and ends that arrive after a tear-down are dropped by the callers.
CCRefPtr<CCTouch> CCDirector::moveTouch(int id, float x, float y) {
    CCRefPtr<CCTouch> touch(findTouch(id));
    if (!touch) return touch;
    CCPoint p = toPoints(x, y);
    touch->setTouchInfo(id, p.x, p.y);
    return touch;
}

void CCDirector::touchesMoved(int id, float x, float y) {
    if (CCRefPtr<CCTouch> touch = moveTouch(id, x, y)) m_pTouchDispatcher->touchMoved(touch);
}

void CCDirector::touchesEnded(int id, float x, float y) {
    CCRefPtr<CCTouch> touch = moveTouch(id, x, y);
    if (!touch) return;
    // Forgotten before the dispatch, so a handler that begins a touch with the same id is not
    // refused; the local pointer keeps the object alive meanwhile.
    forgetTouch(id);
    m_pTouchDispatcher->touchEnded(touch);
}

void CCDirector::touchesCancelled(int id, float x, float y) {
    CCRefPtr<CCTouch> touch = moveTouch(id, x, y);
    if (!touch) return;
    forgetTouch(id);
    m_pTouchDispatcher->touchCancelled(touch);
}

bool CCDirector::handleKeyBackClicked() { return m_pKeypadDispatcher->dispatchKeypadMSG(kTypeBackClicked); }

bool CCDirector::handleKeyMenuClicked() { return m_pKeypadDispatcher->dispatchKeypadMSG(kTypeMenuClicked); }
