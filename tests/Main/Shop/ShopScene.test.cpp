// The gem shop's own scene on real GL: the shop opens over it, and once it has closed the scene goes on by
// its kind (the battle kind saves the game first and leads to a new battle, the main kind and any other to
// the main scene), with a cross-fade.

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "CCTransitionScene.h"
#include "CardBattle.h"
#include "MainScene.h"
#include "ShopFixture.h"
#include "ShopScene.h"

namespace {

using namespace shoptest;

template <class Layer>
bool holds(CCScene* scene) {
    if (!scene) return false;
    CCArray* children = scene->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (dynamic_cast<Layer*>(children->objectAtIndex(i))) return true;
    return false;
}

class ShopSceneTest : public ShopScreenTest {};

TEST_F(ShopSceneTest, theShopClosingLeadsOnByTheScenesKind) {
    struct Case {
        int kind;
        bool (*next)(CCScene*);
        bool saves;
    };
    const Case cases[] = {{ShopScene::kKindMain, holds<MainScene>, false},
                          {ShopScene::kKindBattle, holds<CardBattle>, true},
                          {9, holds<MainScene>, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CCScene* made = ShopScene::scene(c.kind);
        ASSERT_NE(nullptr, made);
        auto* layer = dynamic_cast<ShopScene*>(made->getChildren()->objectAtIndex(0));
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.kind, layer->getKind());
        const std::string save = CCFileUtils::sharedFileUtils()->getWritablePath() + GameManager::kSaveFileName;
        unlink(save.c_str());
        CCScene* next = layer->nextScene();
        EXPECT_TRUE(c.next(next));
        struct stat st {};
        EXPECT_EQ(c.saves, stat(save.c_str(), &st) == 0) << "saved before the battle";
        // Neither scene is run by the director: each enters and leaves the stage as a run scene would, so
        // that what it registers on entering goes again.
        for (CCScene* shown : {made, next}) {
            if (!shown) continue;
            shown->onEnter();
            shown->onExit();
            shown->cleanup();
        }
    }
}

TEST_F(ShopSceneTest, theShopOpensOverTheSceneAndItsCloseReplacesTheSceneWithAFade) {
    ShopScene* layer = ShopScene::create(ShopScene::kKindMain);
    ASSERT_NE(nullptr, layer);
    GemShopLayer* gems = layer->getGemShop();
    ASSERT_NE(nullptr, gems);
    EXPECT_FALSE(gems->getProcFooter());
    scene->addChild(layer);
    ShopListLayer* list = listOf(gems);
    ASSERT_NE(nullptr, list) << "the shop came in over the scene";
    EXPECT_EQ(1u, env->gateway().callsTo(kMonth).size());
    list->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] {
        CCScene* next = director()->getNextScene();
        if (!next) next = director()->getRunningScene();
        return dynamic_cast<CCTransitionCrossFade*>(next) != nullptr;
    }));
    layer->removeFromParentAndCleanup(true);
}

}  // namespace
