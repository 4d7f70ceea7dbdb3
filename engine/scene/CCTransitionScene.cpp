#include "CCTransitionScene.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGLContext.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "CCLog.h"
#include "CCTouchDispatcher.h"

#include <algorithm>

namespace {
// Frame times summed in float reach a duration a hair late; this keeps a 0.5 s fade at 15 frames of 1/30 s.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

CCTransitionScene* CCTransitionScene::create(float duration, CCScene* scene) {
    auto* t = new CCTransitionScene();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    t->release();
    return nullptr;
}

CCTransitionScene::~CCTransitionScene() {
    CC_SAFE_RELEASE(m_pInScene);
    CC_SAFE_RELEASE(m_pOutScene);
}

bool CCTransitionScene::initWithDuration(float duration, CCScene* scene) {
    if (!scene) {
        CCLogError("CCTransitionScene", "initWithDuration: no scene to change to (duration %g)",
                   static_cast<double>(duration));
        return false;
    }
    CCDirector* director = CCDirector::sharedDirector();
    if (scene == director->getRunningScene()) {
        CCLogError("CCTransitionScene", "initWithDuration: scene %u is already running", scene->m_uID);
        return false;
    }
    if (!CCScene::init()) return false;
    if (duration < 0) {
        CCLogError("CCTransitionScene", "initWithDuration: negative duration %g treated as 0",
                   static_cast<double>(duration));
        duration = 0;
    }
    m_fDuration = duration;
    m_pInScene = scene;
    m_pInScene->retain();
    m_pOutScene = director->getRunningScene();
    if (!m_pOutScene) {
        m_pOutScene = CCScene::create();
        if (!m_pOutScene) return false;
    }
    m_pOutScene->retain();
    sceneOrder();
    return true;
}

float CCTransitionScene::getProgress() const {
    if (m_fDuration <= 0) return m_bFinished ? 1.0f : 0.0f;
    return std::clamp(m_fElapsed / m_fDuration, 0.0f, 1.0f);
}

void CCTransitionScene::onEnter() {
    CCScene::onEnter();
    CCDirector* director = CCDirector::sharedDirector();
    // Whether the out scene is cleaned up follows the change that brought this transition in: a replace
    // cleans it up, a push keeps it for the pop.
    m_bIsSendCleanupToScene = director->isSendCleanupToScene();
    director->getTouchDispatcher()->setDispatchEvents(false);
    m_fElapsed = 0;
    m_bFinished = false;
    m_bScenesReleased = false;
    m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
    onProgress(0);
    scheduleUpdate();
}

void CCTransitionScene::update(float dt) {
    if (m_bFinished) return;
    m_fElapsed += dt;
    onProgress(getProgress());
    if (m_fElapsed + kTimeEpsilon >= m_fDuration) finish();
}

void CCTransitionScene::hideOutShowIn() {
    m_pInScene->setVisible(true);
    m_pOutScene->setVisible(false);
}

void CCTransitionScene::finish() {
    if (m_bFinished) return;
    m_bFinished = true;
    unscheduleUpdate();
    m_pInScene->setVisible(true);
    m_pInScene->setPosition(CCPointZero);
    m_pInScene->setScale(1.0f);
    m_pInScene->setRotation(0.0f);
    m_pOutScene->setVisible(false);
    CCDirector::sharedDirector()->replaceScene(m_pInScene);
}

void CCTransitionScene::onExit() {
    CCScene::onExit();
    // A transition interrupted by another one is the newcomer's out scene and is told to exit again
    // when that one ends; its scenes have gone by then.
    if (m_bScenesReleased) return;
    m_bScenesReleased = true;
    CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
    // The out scene may be shown again later (a pop after a push).
    m_pOutScene->setVisible(true);
    m_pOutScene->onExit();
    if (m_bFinished) {
        m_pInScene->onEnterTransitionDidFinish();
    } else {
        m_pInScene->onExitTransitionDidStart();
        m_pInScene->onExit();
    }
}

void CCTransitionScene::cleanup() {
    CCScene::cleanup();
    if (m_bIsSendCleanupToScene) m_pOutScene->cleanup();
}

namespace {
// The cross-fade draws both scenes into targets of the design size and blends the out scene over the in
// scene with the remaining opacity. The two targets are kept for the next transition of the same size.
bool drawCrossFade(CCScene* in, CCScene* out, float progress) {
    if (!CCGLContext::hasCurrent() || !in || !out) return false;
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    if (w <= 0 || h <= 0) return false;
    static CCRenderTexture* targets[2] = {nullptr, nullptr};
    for (auto*& t : targets) {
        if (t && t->getPixelsWide() == w && t->getPixelsHigh() == h) continue;
        CC_SAFE_RELEASE_NULL(t);
        t = CCRenderTexture::create(w, h);
        if (!t) return false;
        t->retain();
    }
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    bool scissor = view && view->isScissorEnabled();
    if (scissor) view->setScissorEnabled(false);  // the frame's clip means nothing inside a target
    CCScene* scenes[2] = {in, out};
    for (int i = 0; i < 2; ++i) {
        targets[i]->beginWithClear(0, 0, 0, 0);
        scenes[i]->visit();
        targets[i]->end();
    }
    if (scissor) view->setScissorEnabled(true);
    float remaining = std::clamp(1.f - progress, 0.f, 1.f);
    targets[0]->getSprite()->setOpacity(255);
    targets[1]->getSprite()->setOpacity(static_cast<uint8_t>(remaining * 255 + 0.5f));
    targets[0]->visit();
    targets[1]->visit();
    return true;
}
}  // namespace

void CCTransitionScene::draw() {
    CCScene::draw();
    if (dynamic_cast<CCTransitionCrossFade*>(this) && drawCrossFade(m_pInScene, m_pOutScene, getProgress())) return;
    if (m_bIsInSceneOnTop) {
        m_pOutScene->visit();
        m_pInScene->visit();
    } else {
        m_pInScene->visit();
        m_pOutScene->visit();
    }
}

// --- CCTransitionCrossFade -------------------------------------------------------------------------------------

CCTransitionCrossFade* CCTransitionCrossFade::create(float duration, CCScene* scene) {
    auto* t = new CCTransitionCrossFade();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    t->release();
    return nullptr;
}
