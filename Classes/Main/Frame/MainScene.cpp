#include "MainScene.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCScene.h"
#include "CCTransitionFade.h"
#include "MainLayer.h"
#include "TitleScene.h"
#include "TouchDisableDialogLayer.h"

namespace {
constexpr const char* kTag = "MainScene";
constexpr float kSceneFadeSeconds = 0.5f;
}  // namespace

CCScene* MainScene::scene() {
    CCScene* scene = CCScene::create();
    MainScene* main = MainScene::create();
    if (!scene || !main) return nullptr;
    scene->addChild(main, 0);
    return scene;
}

MainScene* MainScene::create() {
    auto* scene = new MainScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    scene->release();
    return nullptr;
}

bool MainScene::init() {
    if (!CCLayer::init()) return false;
    m_switching = true;
    TouchDisableDialogLayer* blocker = TouchDisableDialogLayer::create();
    if (!blocker) return false;
    blocker->setTouchEnabled(false);
    addChild(blocker, kZTouchBlocker, kTagTouchBlocker);
    return true;
}

void MainScene::addDialog(CCLayer* layer) {
    if (layer) addChild(layer, kZDialog, kTagDialog);
}

CCLayer* MainScene::getDialog() { return dynamic_cast<CCLayer*>(getChildByTag(kTagDialog)); }

void MainScene::removeDialog() { removeChildByTag(kTagDialog, true); }

void MainScene::setAllTouchEnabled(bool enabled) {
    m_allTouchEnabled = enabled;
    if (auto* blocker = dynamic_cast<CCLayer*>(getChildByTag(kTagTouchBlocker))) blocker->setTouchEnabled(!enabled);
}

void MainScene::setFooterEnabled(bool enabled, bool dim) {
    m_footerEnabled = enabled;
    m_footerDimmed = !enabled && dim;
}

MainLayer* MainScene::getMainLayer() { return dynamic_cast<MainLayer*>(getChildByTag(kTagMainLayer)); }

void MainScene::runAfterSwitchDelay(SEL_CallFuncN selector) {
    const auto delay = static_cast<float>(kSwitchDelayFrames * CCDirector::sharedDirector()->getAnimationInterval());
    runAction(CCSequence::createWithTwoActions(CCDelayTime::create(delay), CCCallFuncN::create(this, selector)));
}

void MainScene::prepareMainLayer(int number, bool force) {
    if (number == m_currentLayer && !force) return;
    m_previousLayer = m_currentLayer;
    m_currentLayer = number;
    m_switching = true;
    if (MainLayer* shown = getMainLayer()) {
        shown->animeOut();
        runAfterSwitchDelay(callfuncN_selector(MainScene::loadMainLayerAfterDelay));
    } else {
        loadMainLayer();
    }
    setAllTouchEnabled(false);
}

void MainScene::loadMainLayerAfterDelay(CCNode*) { loadMainLayer(); }

void MainScene::loadMainLayer() {
    setAllTouchEnabled(true);
    setHeaderEnabled(true);
    setFooterEnabled(true, true);
    if (getMainLayer()) removeChildByTag(kTagMainLayer, true);
    m_switching = false;
}

void MainScene::prepareChangeScene(int kind) {
    m_sceneType = kind;
    if (MainLayer* shown = getMainLayer()) shown->animeOut();
    runAfterSwitchDelay(callfuncN_selector(MainScene::changeScene));
}

void MainScene::changeScene(CCNode*) {
    CCScene* next = nullptr;
    if (m_sceneType == kSceneTitle) {
        next = TitleScene::scene();
    } else {
        CCLogError(kTag, "scene kind %d cannot be entered yet", m_sceneType);
        return;
    }
    if (next) CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kSceneFadeSeconds, next));
}
