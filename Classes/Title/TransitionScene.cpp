/*
 * Builds a scene around one layer and leaves it again in two steps. The end of the entering
 * transition empties the caches and arms a timer; the timer then reads the destination stored at
 * creation and replaces the scene.
 */
#include "TransitionScene.h"

#include "CCDirector.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTextureCache.h"
#include "CCTransitionFade.h"
#include "MainScene.h"

CCScene* TransitionScene::scene(DestinationSceneTypes destination) {
    CCScene* scene = CCScene::create();
    TransitionScene* layer = TransitionScene::create(destination);
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

TransitionScene* TransitionScene::create(DestinationSceneTypes destination) {
    auto* layer = new TransitionScene();
    if (layer->init(destination)) {
        layer->autorelease();
        return layer;
    }
    // After a failed init the reference from new is the sole one, so this release destroys the
    // layer.
    layer->release();
    return nullptr;
}

bool TransitionScene::init(DestinationSceneTypes destination) {
    if (!CCLayer::init()) return false;
    m_destination = destination;
    return true;
}

void TransitionScene::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCLabelBMFont::purgeCachedData();
    // The two zeros are the repeat count and the extra delay, so leave runs once, after one 0.1 s
    // interval.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(TransitionScene::leave), this,
                                                                   kLeaveDelay, 0, 0, false);
}

void TransitionScene::leave(float) {
    // An unknown destination leaves this scene on screen, since the timer does not fire again.
    if (m_destination != kDestinationMain) {
        CCLogError("TransitionScene", "destination %d names no scene", m_destination);
        return;
    }
    if (CCScene* next = MainScene::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kFadeSeconds, next));
}
