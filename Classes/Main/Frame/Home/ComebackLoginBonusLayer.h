#pragma once
// The reward sheet of a player who came back after a long absence, stamped up to today's day of it. On
// the first day its entrance can be skipped by a touch anywhere.

#include "BonusPopupLayer.h"
#include "CCObject.h"
#include "LoginBonus.h"

class ComebackLoginBonusLayer : public BonusPopupLayer {
public:
    static constexpr const char* kAnimation = "login_popup";
    enum Scenes : int { kSceneFirstDayIn = 7, kSceneIn = 8, kSceneWait = 9, kSceneOut = 10 };
    static constexpr int kSymbolOk = 2, kSymbolTodayIcon = 9, kSymbolFirstPlace = 17, kSymbolText = 18,
                         kSymbolDay = 19;
    static constexpr int kPlaces = 7;
    static constexpr int kTagOk = 0, kTagDay = 2, kTagText = 3;
    static constexpr int kTouchPriority = -129;

    static ComebackLoginBonusLayer* create(CCNode* parent);

    virtual void endAnimeIn(CCNode* node);
    virtual void endAnimeOut(CCNode* node);
    virtual void animeIn();
    virtual void animeOut();
    void keyBackClicked() override { animeOut(); }
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void onClickOk(CCNode* node, void* state);
    bool isEntering() const { return m_entrance; }

protected:
    ComebackLoginBonusLayer() = default;
    ~ComebackLoginBonusLayer() override = default;
    [[nodiscard]] bool init(CCNode* parent);

private:
    void show(int scene, SEL_CallFuncN end);

    CCRefPtr<LoginBonus> m_bonus;
    bool m_entrance = true;
    bool m_closing = false;
};
