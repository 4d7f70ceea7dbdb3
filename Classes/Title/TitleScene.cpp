#include "TitleScene.h"

#include "CCScene.h"
#include "DownloadLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "TopLayer.h"

CCScene* TitleScene::scene() {
    CCScene* scene = CCScene::create();
    TitleScene* title = TitleScene::create();
    if (!scene || !title) return nullptr;
    scene->addChild(title);
    return scene;
}

TitleScene* TitleScene::create() {
    auto* scene = new TitleScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    scene->release();
    return nullptr;
}

bool TitleScene::init() {
    if (!CCLayer::init()) return false;
    const int wanted = GameManager::sharedGameManager()->getPrevTitleLayer();
    m_titleLayerType = wanted == 0 ? kTitleLayerTop : wanted;
    return true;
}

void TitleScene::onEnter() {
    CCLayer::onEnter();
    loadTitleLayer(m_titleLayerType);
}

TitleLayer* TitleScene::getTitleLayer() { return dynamic_cast<TitleLayer*>(getChildByTag(kTitleLayerTag)); }

void TitleScene::loadTitleLayer(int type) {
    GameTrace::titleLayer(type);
    m_titleLayerType = type;
    if (getTitleLayer()) removeChildByTag(kTitleLayerTag, true);
    TitleLayer* layer = nullptr;
    switch (type) {
        case kTitleLayerTop:
            layer = TopLayer::create(this);
            break;
        case kTitleLayerDownloadResources:
            layer = DownloadLayer::create(this, DownloadProcedure::kDownloadResources);
            break;
        case kTitleLayerDownloadVoices:
            layer = DownloadLayer::create(this, DownloadProcedure::kDownloadVoices);
            break;
        default:
            break;
    }
    if (layer) addChild(layer, 0, kTitleLayerTag);
}
