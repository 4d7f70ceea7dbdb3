#pragma once
// The upgrade panel over the mansion or the cat's screen: six pages side by side, one a building (the
// cat's last), scrolled by swipe or arrows. A page's strength button asks for confirmation and sends the
// level-up; a success plays the upgrade animation and rebuilds the pages with the new levels. Too few gems
// offer the gem shop instead; a failure shows the server's message.

#include "CCArray.h"
#include "CCLayer.h"
#include "MansionIds.h"
#include "PopupLayer.h"
#include "ResidenceTabs.h"

class CCFlashPlayer;
class MainScene;
class MansionInfos;
class PageScrollLayer;
class ResidencePageLayer;

class ResidenceStrengthLayer : public CCLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kSceneIn = 13, kSceneWait = 14, kSceneOut = 15;
    static constexpr int kPages = 6;
    static constexpr float kPageWidth = 640, kPageHeight = 1096;
    enum Tags : int {
        kTagPlayer = 0, kTagScroll = 1, kTagLeft = 2, kTagRight = 3, kTagUpgrade = 4, kTagConfirm = 5, kTagDialog = 6,
        kTagGemShop = 7,
    };
    static constexpr int kSymbolLeft = 1, kSymbolRight = 2;
    static constexpr const char* kLeftPicture = "png/button/btn_arrow_left.png";
    static constexpr const char* kRightPicture = "png/button/btn_arrow_right.png";
    static constexpr const char* kUpgradeAnimation = "out_oyashiki_UP";
    static constexpr int kDialogNoGems = 105;
    static constexpr float kArrowPause = 0.15f;

    static ResidenceStrengthLayer* create(MainScene* scene, CCLayer* parent);
    [[nodiscard]] bool init(MainScene* scene, CCLayer* parent);

    // Called when the panel closes; not retained (the parent owns the panel).
    void addCloseHandler(CCObject* target, SEL_CallFunc handler);
    virtual MansionIds getCurrentIndex() const { return m_current; }
    virtual void setCurrentIndex(MansionIds page);
    virtual CCArray* getBtnGroup() const { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void keyBackClicked() override;
    virtual void animeIn();
    virtual void animeOut();
    virtual void endAnimeIn(CCNode* node);
    virtual void endAnimeOut(CCNode* node);
    void closeFinishCallback(CCNode* node) override;

    // Every button of the panel and its pages, and the swipe.
    void setAllTouchEnabled(bool enabled);
    ResidencePageLayer* getPage(MansionIds building);
    bool isBusy() const { return m_busy; }
    CCFlashPlayer* getPlayer();

    void onStrengthButtonCallBack(CCNode* page, ResidenceTabs* tab);
    void onConfirmStrengthButtonCallBack();
    void onConfirmCancelButtonCallBack();
    void endRequestLevelupMansion(CCObject* reply);
    void endAnimeStrength(CCNode* node);
    void onConfirmShopButtonCallBack(CCNode* node, void* state);
    void onDialogCloseButtonCallBack(CCNode* node, void* state);
    void onDialogReloadButtonCallBack(CCNode* node, void* state);
    void onCancelButtonCallBack();

protected:
    ResidenceStrengthLayer() = default;
    ~ResidenceStrengthLayer() override = default;

private:
    void createPageLayer();
    void rebuildPages();
    void updateArrow();
    void pageCallback(CCObject* page);
    void arrowPressed(CCNode* node, void* state);
    void enableAfterArrow(float dt);
    void closeDialog(SEL_CallFunc after);
    void dialogClosed();
    void dialogClosedToReload();
    void setFooterEnabled(bool enabled);
    PageScrollLayer* getScroll();

    MainScene* m_scene = nullptr;
    CCLayer* m_parentLayer = nullptr;
    MansionInfos* m_mansions = nullptr;
    CCLayer* m_strip = nullptr;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
    CCRefPtr<CCArray> m_buttons;
    MansionIds m_current = kMansionMainHouse;
    ResidenceTabs m_lastTab = kResidenceTabMaterials;
    bool m_busy = false;
    bool m_closing = false;
};
