#pragma once
// The gem shop as a scene of its own: the battle sends a player without gems for a continue here. The
// shop opens over an empty layer; once it has closed, the battle kind saves the game and goes to a new
// battle scene (which restores the saved battle), the main kind goes to the main scene, with a cross-fade.

#include "CCLayer.h"
#include "PopupLayer.h"

class CCScene;
class GemShopLayer;

class ShopScene : public CCLayer, public PopupLayerCloseCheck {
public:
    // The kinds of scene the shop is made for (the main scene's scene types).
    static constexpr int kKindBattle = 3, kKindMain = 5;
    static constexpr float kFadeSeconds = 0.5f;
    enum Tags : int { kTagGemShop = 1 };

    // A new scene holding the shop layer of that kind; null when it cannot be made.
    static CCScene* scene(int kind);
    static ShopScene* create(int kind);
    [[nodiscard]] bool init(int kind);
    bool init() override { return init(kKindMain); }

    int getKind() const { return m_kind; }
    GemShopLayer* getGemShop();
    // The scene that follows the shop for this kind.
    CCScene* nextScene() const;

    void onEnter() override;
    void onExit() override;
    void closeFinishCallback(CCNode* node) override;

protected:
    ShopScene() = default;
    ~ShopScene() override = default;

private:
    void tick(float);

    int m_kind = kKindMain;
    bool m_leaving = false;
};
