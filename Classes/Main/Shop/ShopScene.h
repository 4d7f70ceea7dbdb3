#pragma once
// The shop's scene. So far only the in-battle gem shop's road: the battle sends a player without gems for
// a continue to it, and it leads back to a new battle scene, which restores the saved battle.

#include "CCLayer.h"

class CCScene;

class ShopScene : public CCLayer {
public:
    // The kind the battle opens the shop with.
    static constexpr int kKindBattle = 3;
    // The shop's scene of that kind; the battle kind gives the battle's scene until the shop exists, and
    // the others an empty shop layer. Null when the scene cannot be made.
    static CCScene* scene(int kind);
    CREATE_FUNC(ShopScene)

protected:
    ShopScene() = default;
    ~ShopScene() override = default;
};
