#pragma once
// The mansion (screen 120): five buildings over one picture, the youkai that visit a building once it is
// upgraded far enough, and the cat that gathers materials. A building opens the upgrade panel on its
// page, the cat its own screen; the pose the cat takes is drawn once a visit and travels to the cat's
// screen and back.

#include "CCArray.h"
#include "MainLayer.h"
#include "MansionIds.h"
#include "OyashikiCatAnimeTypes.h"

class CCFlashPlayer;
class ResidenceStrengthLayer;

class ResidenceTopLayer : public MainLayer {
public:
    static constexpr int kScreen = 120;
    static constexpr const char* kAnimation = "y_oyashiki";
    static constexpr const char* kCatAnimation = "out_oyashiki_cat_x";
    enum OyashikiAnimeTypes : int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2 };
    // The hot spring's picture: the rare pose has its own.
    static constexpr int kSceneHotSpring = 21, kSceneHotSpringRare = 20;
    static constexpr int kTagPlayer = 0, kTagCat = 1, kTagPanel = 8, kZPanel = 10000;
    static constexpr int kTagReturn = 2, kTagSubHouse = 3, kTagWarehouse = 4, kTagGate = 5, kTagMainHouse = 6,
                         kTagHotSpring = 7;
    static constexpr int kSymbolBackground = 9;
    static constexpr const char* kBackgroundPicture = "png/menu/y_oyashiki_bg2.webp";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr const char* kGatePicture = "i_ya_mon.webp";
    static constexpr const char* kMarkPicture = "mark.png";
    static constexpr int kCatSymbol = 1, kVisitorSymbol = 0;
    static constexpr float kMarkLift = 15;
    struct Button {
        int tag;
        int symbol;
        const char* picture;  // null: the hot spring's copy of the animation
    };
    static constexpr Button kButtons[] = {
        {kTagReturn, 11, kReturnPicture},    {kTagSubHouse, 1, "i_ya_hanare.webp"},
        {kTagWarehouse, 3, "i_ya_kura.webp"}, {kTagGate, 7, kGatePicture},
        {kTagMainHouse, 2, "i_ya_omoya.webp"}, {kTagHotSpring, 5, nullptr},
    };
    // The visitors: per building, the scenes (and tags) shown from levels 2, 6 and 10.
    static constexpr int kVisitorLevels[3] = {2, 6, 10};
    struct Visitors {
        MansionIds building;
        int firstScene;
        int firstTag;
    };
    static constexpr Visitors kVisitors[] = {
        {kMansionMainHouse, 8, 9}, {kMansionWarehouse, 11, 12}, {kMansionSubHouse, 14, 15},
        {kMansionHotSpring, 17, 18}, {kMansionGate, 20, 21},
    };
    static constexpr int kFirstVisitorTag = 9, kLastVisitorTag = 23;
    static constexpr int kTutorialStep = 8;
    static constexpr const char* kTutorialKey = "first_oyashiki";

    static ResidenceTopLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    virtual CCArray* getBtnGroup() const { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }

    // The building a button opens: 3 sub house, 4 warehouse, 5 gate, 6 main house, 7 hot spring, else 1.
    static MansionIds getPageIndex(int tag);

    OyashikiCatAnimeTypes getCatAnimeType() const { return m_catAnimeType; }
    CCFlashPlayer* getPlayer();
    CCFlashPlayer* getCat();
    TouchSprite* getGate() const { return m_gate; }
    ResidenceStrengthLayer* getPanel();
    // The screen-space box of the cat's picture; empty without it.
    CCRect catBox();

    void onResidenceButtonCallBack(CCNode* node, void* state);
    void onReturnButtonCallBack(CCNode* node, void* state);
    void onCatButtonCallBack();
    void onDialogCloseButtonCallBack();

protected:
    ResidenceTopLayer() = default;
    ~ResidenceTopLayer() override = default;

private:
    void changeSceneIndex(OyashikiAnimeTypes scene);
    void createButtons(CCFlashPlayer* player);
    void releaseButtons();
    void showCat(bool shown);
    void showYoukais();
    void showYoukai(CCFlashPlayer* cat, int scene, int level, int minimumLevel, int tag);
    void hideYoukais();
    bool panelOrDialogOpen();

    CCRefPtr<CCArray> m_buttons;
    // Every button made on the wait scene, the return button and the gate too (removed on leaving it).
    CCRefPtr<CCArray> m_made;
    OyashikiCatAnimeTypes m_catAnimeType = kOyashikiCatNotChosen;
    // One of m_made (the player holds it).
    TouchSprite* m_gate = nullptr;
    bool m_followingCat = false;
    bool m_waiting = false;
};
