#pragma once
// Today's daily login reward on the week sheet, stamped up to today, and, when the reply has one, the
// sheet of the reward for the total number of login days that follows it. The back key does nothing.

#include "BonusPopupLayer.h"
#include "CCObject.h"
#include "LoginBonus.h"

class LoginBonusLayer : public BonusPopupLayer {
public:
    static constexpr const char* kAnimation = "login_popup";
    enum Scenes : int {
        kSceneWeekIn = 0,
        kSceneWeekWait = 1,
        kSceneWeekOut = 2,
        kSceneWeekToTotal = 3,
        kSceneTotalIn = 4,
        kSceneTotalWait = 5,
        kSceneTotalOut = 6,
    };
    static constexpr int kSymbolOk = 2, kSymbolSeventhDay = 8, kSymbolTodayIcon = 11, kSymbolText = 23,
                         kSymbolTotalDay = 24, kSymbolLoginDay = 25, kSymbolFirstPlace = 22;
    static constexpr int kWeekPlaces = 7;
    static constexpr int kTagOk = 1, kTagLoginDay = 2, kTagTotalDay = 3, kTagText = 4;
    static constexpr int kTagTotalOk = 5, kTagTotalItemDay = 6, kTagTotalText = 7;
    static constexpr int kTouchPriority = -129;

    static LoginBonusLayer* create(CCNode* parent);

    virtual void endAnimeIn(CCNode* node);
    virtual void endAnimeOut(CCNode* node);
    virtual void animeIn();
    virtual void animeOut();
    virtual void onClickKeyBackCallBack() {}
    void keyBackClicked() override { onClickKeyBackCallBack(); }

    void animeOutWeekly();
    void animeOutTotal();
    void onClickOk(CCNode* node, void* state);
    void onClickTotalOk(CCNode* node, void* state);
    LoginBonus* getLoginBonus() const { return m_bonus; }

protected:
    LoginBonusLayer() = default;
    ~LoginBonusLayer() override = default;
    [[nodiscard]] bool init(CCNode* parent);

private:
    void showWeek(int scene, SEL_CallFuncN end);
    void showTotal(int scene, SEL_CallFuncN end);
    void endWeekToTotal(CCNode* node);
    void endTotalIn(CCNode* node);

    CCRefPtr<LoginBonus> m_bonus;
};
