/*
 * Hosts the gem shop outside the main scene and picks the scene that follows it. init opens the
 * shop; once that has closed, closeFinishCallback replaces the running scene with the one
 * nextScene makes for the kind. While the layer is on stage it also ticks the billing every frame.
 */
#include "ShopScene.h"

#include "AppBilling.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCTransitionScene.h"
#include "CardBattle.h"
#include "CommonFunctions.h"
#include "GameManager.h"
#include "GemShopLayer.h"
#include "MainScene.h"

namespace {
constexpr const char* kTag = "ShopScene";
}

CCScene* ShopScene::scene(int kind) {
    ShopScene* layer = ShopScene::create(kind);
    return layer ? sceneHolding(layer) : nullptr;
}

ShopScene* ShopScene::create(int kind) {
    // new gives one reference: autorelease passes it to the pool on success, release destroys the
    // half-built layer on failure.
    auto* layer = new ShopScene();
    if (layer->init(kind)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ShopScene::init(int kind) {
    if (!CCLayer::init()) return false;
    m_kind = kind;
    GemShopLayer* shop = GemShopLayer::create();
    if (!shop) {
        CCLogError(kTag, "the gem shop cannot be made");
        return false;
    }
    // No main screen here: there is no footer to switch off.
    shop->setProcFooter(false);
    addChild(shop, 1, kTagGemShop);
    shop->animeIn();
    return true;
}

GemShopLayer* ShopScene::getGemShop() { return dynamic_cast<GemShopLayer*>(getChildByTag(kTagGemShop)); }

void ShopScene::onEnter() {
    CCLayer::onEnter();
    schedule(schedule_selector(ShopScene::tick));
}

void ShopScene::onExit() {
    unschedule(schedule_selector(ShopScene::tick));
    CCLayer::onExit();
}

void ShopScene::tick(float) { AppBilling::getInstance()->tick(); }

CCScene* ShopScene::nextScene() const {
    if (m_kind == kKindBattle) {
        // Saved before the battle scene is made, because that scene restores the battle from the
        // save. A failed save is logged and does not stop the change of scene.
        if (!GameManager::sharedGameManager()->serialize())
            CCLogError(kTag, "the game could not be saved before the battle goes on");
        return CardBattle::scene();
    }
    // A kind with no scene of its own goes back to the main scene, so the player is never left here.
    if (m_kind != kKindMain) CCLogError(kTag, "scene kind %d has no scene of its own; going to the main scene", m_kind);
    return MainScene::scene();
}

void ShopScene::closeFinishCallback(CCNode*) {
    // However often the close is reported, the scene is replaced only once.
    if (m_leaving) return;
    m_leaving = true;
    CCScene* next = nextScene();
    if (!next) {
        CCLogError(kTag, "the scene after the shop cannot be made");
        return;
    }
    if (CCScene* fade = CCTransitionCrossFade::create(kFadeSeconds, next))
        CCDirector::sharedDirector()->replaceScene(fade);
    else
        CCDirector::sharedDirector()->replaceScene(next);
}
