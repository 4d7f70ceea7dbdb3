#include "ShopScene.h"

#include "CardBattle.h"
#include "CommonFunctions.h"

CCScene* ShopScene::scene(int kind) {
    if (kind == kKindBattle) return CardBattle::scene();
    return sceneHolding(ShopScene::create());
}
