#pragma once
// The youkai menu (screen 102): five big buttons open party building, composing, evolution, selling and
// the youkai list as popups over it, and a running special synthesis bonus is announced on the compose
// button, several bonuses taking turns.

#include <vector>

#include "CCGeometry.h"
#include "MainLayer.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class TouchSpriteGroup;

class DeckLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 102;
    // While a popup of the menu is open the main scene's screen marker says so.
    static constexpr int kPopupMarker = 110;
    static constexpr const char* kAnimation = "character_menu_menu";
    static constexpr const char* kPartsAnimation = "character_menu_parts_list";
    static constexpr const char* kEffectAnimation = "quest_out_parts_list";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    enum Tags : int { kTagPlayer = 0, kTagPopup = 2, kTagButtons = 100, kTagEffect = 3 };
    enum ButtonTags : int { kTagHome = 101, kTagParty = 102, kTagCompose = 103, kTagEvolve = 104, kTagSale = 105, kTagList = 106 };
    static constexpr int kZPopup = 4;
    static constexpr int kButtons = 5;
    // The symbols the buttons stand on, in tag order; the compose button's and the effect's places.
    static constexpr int kButtonSymbols[kButtons + 1] = {1, 2, 3, 4, 5, 0};
    static constexpr int kComposeSymbol = 2, kEffectSymbol = 9;
    static constexpr int kRemovedSymbols[] = {9, 8, 7};

    static DeckLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void animeIn() override;
    void animeOut() override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    // The back key does nothing on this screen.
    void onClickKeyBackCallBack() override {}
    bool canDateChanged() override { return true; }
    void closeFinishCallback(CCNode* node) override;

    // The effect scenes of the special bonuses running now.
    void checkSpecialSynthBonus();
    const std::vector<int>& getEffects() const { return m_effects; }
    int getShownEffect() const { return m_shownEffect; }
    CCFlashPlayer* getPlayer();
    TouchSpriteGroup* getButtons();
    PopupLayer* getPopup();

protected:
    DeckLayer() = default;
    ~DeckLayer() override = default;

private:
    void onButtonCallBack(CCNode* node, void* data);
    void endEffect(CCNode* node);
    void playEffect();
    void removeSymbols();

    CCRect m_composeBox, m_effectBox;
    std::vector<int> m_effects;
    int m_shownEffect = 0;
    bool m_closing = false;
};
