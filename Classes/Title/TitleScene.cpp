/*
 * Keeps one title layer on the screen and swaps it on request. init picks the first type and adds
 * the touch blocker, onEnter builds the layer, and later swaps come from title layers that call
 * loadTitleLayer. The layer and the blocker are not held in members but looked up by their child
 * tags, so those tags must stay distinct.
 */
#include "TitleScene.h"

#include "AppStartLayer.h"
#include "CommonFunctions.h"
#include "DownloadLayer.h"
#include "FinalConfirmationLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "InputInvitationCodeLayer.h"
#include "InputLayer.h"
#include "InputPlayerNameLayer.h"
#include "TopLayer.h"
#include "TouchDisableDialogLayer.h"

CCScene* TitleScene::scene() { return sceneHolding(TitleScene::create()); }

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
    TouchDisableDialogLayer* blocker = TouchDisableDialogLayer::create();
    if (!blocker) return false;
    blocker->setTouchEnabled(false);
    addChild(blocker, kTouchBlockerZ, kTouchBlockerTag);
    return true;
}

void TitleScene::onEnter() {
    CCLayer::onEnter();
    // The layer is built here rather than in init. Entering the scene again replaces it with a new
    // one, so whatever the old layer held is lost.
    loadTitleLayer(m_titleLayerType);
}

TitleLayer* TitleScene::getTitleLayer() { return dynamic_cast<TitleLayer*>(getChildByTag(kTitleLayerTag)); }

void TitleScene::setAllTouchEnabled(bool enabled) {
    // The flag is turned round: enabling the scene's touch means switching the blocker's own touch
    // off.
    if (auto* blocker = dynamic_cast<CCLayer*>(getChildByTag(kTouchBlockerTag))) blocker->setTouchEnabled(!enabled);
}

bool TitleScene::isAllTouchEnabled() const {
    auto* blocker = dynamic_cast<CCLayer*>(const_cast<TitleScene*>(this)->getChildByTag(kTouchBlockerTag));
    // A missing blocker counts as touch enabled, since nothing then stands over the layer.
    return !blocker || !blocker->isTouchEnabled();
}

void TitleScene::loadTitleLayer(int type) {
    GameTrace::titleLayer(type);
    m_titleLayerType = type;
    // The old layer goes before the new one is created, so the two never share the tag. The caller
    // can be that old layer, which then must not use its members after this call.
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
        case kTitleLayerInput:
            layer = InputLayer::create(this);
            break;
        case kTitleLayerAppStart:
            layer = AppStartLayer::create(this);
            break;
        case kTitleLayerFinalConfirmation:
            layer = FinalConfirmationLayer::create(this);
            break;
        case kTitleLayerInputPlayerName:
            layer = InputPlayerNameLayer::create(this);
            break;
        case kTitleLayerInputInvitationCode:
            layer = InputInvitationCodeLayer::create(this);
            break;
        default:
            break;
    }
    // A create that failed arrives here as null and leaves the scene without a title layer, like
    // an unknown type.
    if (layer) addChild(layer, 0, kTitleLayerTag);
}
