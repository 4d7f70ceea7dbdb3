#pragma once
// The shop screen (screens 501 and 502). So far only what the main scene needs of it: a screen that can
// be shown and that holds the gem shop the main scene opens over it for 502, which it takes away once
// the gem shop has closed. Its own lists are not built.

#include "BlankMainLayer.h"
#include "PopupLayer.h"

class ShopLayer : public BlankMainLayer, public PopupLayerCloseCheck {
public:
    // Where the gem shop sits on the screen.
    static constexpr int kTagGemShop = 1, kZGemShop = 1;

    static ShopLayer* create(MainScene* scene) { return make<ShopLayer>(scene); }

    void closeFinishCallback(CCNode* node) override {
        if (!node || node->getParent() != this) return;
        // Told from inside the popup's own call: it goes once that has returned.
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }

protected:
    friend class BlankMainLayer;
    ShopLayer() = default;
    ~ShopLayer() override = default;
};
