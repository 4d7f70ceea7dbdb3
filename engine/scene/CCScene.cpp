/*
 * Builds the autoreleased root node, reading its size from the director once, during init.
 */
#include "CCScene.h"

#include "CCDirector.h"

CCScene::CCScene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCScene* CCScene::create() {
    CCScene* scene = new CCScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    // Not autoreleased yet, so the creation reference is dropped here.
    scene->release();
    return nullptr;
}

bool CCScene::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}
