#pragma once
// The shop screen (screens 501 and 502). So far only what the main scene needs of it: a screen that can
// be shown and that holds the gem shop the main scene opens over it for 502. Its own lists come with the
// shop screens.

#include "BlankMainLayer.h"

class ShopLayer : public BlankMainLayer {
public:
    // Where the gem shop sits on the screen.
    static constexpr int kTagGemShop = 1, kZGemShop = 1;

    static ShopLayer* create(MainScene* scene) { return make<ShopLayer>(scene); }

protected:
    friend class BlankMainLayer;
    ShopLayer() = default;
    ~ShopLayer() override = default;
};
