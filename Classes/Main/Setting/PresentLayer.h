#pragma once
// The present box (screen 802): the unclaimed presents in pages of 50 under four tabs (all, youkai,
// materials, the rest), claimed one by one or a page at a time once the player's limits allow it; and
// the history of presents received (screen 813).

#include <string>
#include <vector>

#include "CCArray.h"
#include "OtherScreen.h"
#include "TouchListLayer.h"

class Present;
class TouchListLayer;

class PresentLayer : public OtherScreen, public TouchListLayerWasExposedDelegate {
public:
    static constexpr int kScreen = 802;
    static constexpr const char* kAnimation = "present_menu";
    static constexpr const char* kRowAnimation = "present_parts_list";
    enum TabTypes : int { kTabAll = 0, kTabYoukai = 1, kTabMaterial = 2, kTabOther = 3 };
    static constexpr int kPageSize = 50;
    static constexpr int kSymbolReturn = 2, kSymbolBanner = 4, kSymbolFirstTab = 5, kSymbolReceiveAll = 13,
                         kSymbolHistory = 14, kSymbolCount = 16, kSymbolFrame = 17, kSymbolEmpty = 18;
    enum Tags : int { kTagReturn = 3, kTagReceiveAll = 4, kTagHistory = 5, kTagPager = 8, kTagFirst = 9,
                      kTagPrevious = 10, kTagNext = 11, kTagLast = 12, kTagFirstRow = 101 };
    static constexpr int kTagList = 20, kTagDialog = 21, kTagRowPicture = 7;
    static constexpr int kRowScene = 0, kRowIcon = 1, kRowName = 2, kRowMessage = 3, kRowDate = 4, kRowReceived = 6;
    static constexpr int kDialogClaimed = 832, kDialogOver = 833;
    static constexpr int kEmptyTexts[4] = {831, 834, 835, 836};

    static PresentLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void onEnter() override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;
    void touchSpriteWasHidden(TouchListLayer* list, TouchSprite* button, int index) override;

    void requestGetPresentBox();
    void endRequestGetPresentBox(CCObject* reply);
    void requestOpenPresentBox();
    void endRequestOpenPresentBox(CCObject* reply);
    // What a claim of the page (all) or of the touched row would exceed; empty when it may go ahead.
    std::string isPresentMaxOver(bool all);
    void changeTabIndex(TabTypes tab);
    int getTotalPageCount() const;
    void updateNewInformation();

    CCArray* getPresents() const { return m_presents.get(); }
    const std::vector<Present*>& getTabPresents() const { return m_tab; }
    const std::vector<Present*>& getDisplayedPresents() const { return m_displayed; }
    const std::vector<std::string>& getChosenIds() const { return m_chosen; }
    CCArray* getRowButtons() const { return m_rows.get(); }
    int getPage() const { return m_page; }
    TabTypes getTab() const { return m_tabType; }
    int getReturnScreen() const { return m_returnScreen; }
    bool isLoaded() const { return m_loaded; }
    TouchListLayer* getList();

    void onReceiveButtonCallBack(CCNode* node, void* state);
    void onAllReceiveButtonCallBack(CCNode* node, void* state);
    void onClickBtnPagingCallBack(CCNode* node, void* state);
    void onPushBtnCallBack(CCObject* sender);
    void onHistoryButtonCallBack(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void backToPrevLayer();

protected:
    PresentLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    void waitForReply(float dt);
    void createTabList(TabTypes tab);
    void createListButtons();
    TouchSprite* createListButton(int index);
    TouchSprite* createPager();
    void showTab();
    void rebuild();
    void rebuildLater(float dt);
    void openDialog(int type, const std::vector<std::string>& args, SEL_CallFuncND ok, SEL_CallFuncND second);
    void openErrorDialog(CCObject* reply, SEL_CallFuncND ok, SEL_CallFuncND second);
    void closeDialog();
    void onDialogClosed(CCNode* node, void* state);
    void onLeaveDialogClosed(CCNode* node, void* state);
    void onReloadDialog(CCNode* node, void* state);
    void takeReply(CCObject* reply);

    CCRefPtr<CCArray> m_presents;
    std::vector<Present*> m_tab;
    std::vector<Present*> m_displayed;
    std::vector<std::string> m_chosen;
    CCRefPtr<CCArray> m_rows;
    // The pager's arrows: in the pager row, not rows of their own.
    CCRefPtr<CCArray> m_pagerButtons;
    int m_returnScreen = 0;
    int m_touched = 0;
    TabTypes m_tabType = kTabAll;
    int m_page = 1;
    bool m_loaded = false;
    bool m_started = false;
    bool m_requested = false;
};

class PresentHistoryLayer : public OtherScreen, public TouchListLayerWasExposedDelegate {
public:
    static constexpr int kScreen = 813;
    static constexpr int kSymbolReturn = PresentLayer::kSymbolReturn;
    static constexpr int kTagReturn = 3, kTagList = 20, kTagDialog = 21;
    static constexpr int kDialogEmpty = 837;
    // The history is shown on the box's own artwork, in its last three scenes.
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;

    static PresentHistoryLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void onEnter() override;
    void animeIn() override;
    void onClickKeyBackCallBack() override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;
    void touchSpriteWasHidden(TouchListLayer* list, TouchSprite* button, int index) override;

    void requestGetPresentBoxLog();
    void endRequestGetPresentBoxLog(CCObject* reply);
    void onBackButtonCallBack(CCNode* node, void* state);
    void backToPrevLayer();
    CCArray* getReceived() const { return m_received.get(); }
    bool isLoaded() const { return m_loaded; }

protected:
    PresentHistoryLayer() = default;
    const char* animationName() const override { return PresentLayer::kAnimation; }
    int sceneIn() const override { return kSceneIn; }
    int sceneWait() const override { return kSceneWait; }
    int sceneOut() const override { return kSceneOut; }
    void buildWaitScene() override;

private:
    void onDialogClosed(CCNode* node, void* state);
    CCRefPtr<CCArray> m_received;
    CCRefPtr<CCArray> m_rows;
    int m_returnScreen = 0;
    bool m_loaded = false;
};

namespace present {
// The row's picture for a present (received: the receive time in place of the insert date).
CCFlashPlayer* makeRow(Present* present, bool received);
// The size of a row.
CCSize rowSize();
// The tab's presents, in box order.
std::vector<Present*> tabPresents(CCArray* box, PresentLayer::TabTypes tab);
// Pages of a count: at least one.
int pageCount(int count);
}  // namespace present
