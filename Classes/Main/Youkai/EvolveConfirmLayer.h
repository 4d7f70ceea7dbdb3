#pragma once
// The evolution confirmation: the youkai before and after, the five element materials it costs against
// what the player holds, and the evolve and high-evolve buttons. A button asks first (or refuses when the
// youkai is not ready), then warns in turn about a party going over its cost limit and, for a high
// evolution, about consumed youkai above level 1 or in a party; the last yes sends the request. The
// reply is applied to the player's records at once and the evolution effect plays; the popup closes
// with it (selected 1), return and the back key close it with -1. Two arrows turn the before/after panels
// between the faces with the names and the stats, the evolved form's at level 1.
//
// Steps: 0 idle, 1 question, 3 cost warning, 4 level warning, 5 message, 6 request in flight, 7 error
// popup, 8 party warning, 9 effect playing, 10 closing.
//
// Children by tag: 0 "evolution_menu", 4 a chained popup (questions, busy overlay, effect).

#include <string>
#include <vector>

#include "EvolveRules.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class MyCharacter;

class EvolveConfirmLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "evolution_menu";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kTagAnimation = 0;
    enum ButtonTags : int {
        kTagEvolve = 41,
        kTagHighEvolve = 42,
        kTagReturn = 43,
        kTagArrowLeft = 44,
        kTagArrowRight = 45,
    };
    // The before/after panels' pages: the faces and names, then the stats (the evolved form's at level 1).
    enum Pages : int { kPageFaces = 0, kPageStats = 1, kPages = 2 };
    enum Symbols : int {
        kSymbolBefore = 0,
        kSymbolAfter = 1,
        kSymbolBeforeName = 2,
        kSymbolAfterName = 3,
        kSymbolFirstCost = 4,   // five
        kSymbolFirstHeld = 9,   // five
        kSymbolEvolve = 14,
        kSymbolHighEvolve = 15,
        kSymbolReturn = 16,
        kSymbolArrowLeft = 17,
        kSymbolArrowRight = 18,
        kSymbolBeforeStats = 19,
        kSymbolAfterStats = 20,
    };
    enum class Step : int {
        Idle = 0, Question = 1, CostWarning = 3, LevelWarning = 4, Message = 5, Sending = 6, Error = 7,
        PartyWarning = 8, Effect = 9, Closing = 10,
    };

    CREATE_FUNC(EvolveConfirmLayer)
    bool init() override { return initAlphaGray(); }

    virtual const std::string& getBaseNo() const { return m_baseNo; }
    virtual void setBaseNo(const std::string& id) { m_baseNo = id; }
    virtual const std::string& getBeforeName() const { return m_beforeName; }
    virtual void setBeforeName(const std::string& name) { m_beforeName = name; }
    virtual void responseCallback(CCObject* reply);

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;

    Step getStep() const { return m_step; }
    bool isHigh() const { return m_high; }
    const evolve::Costs& getCosts() const { return m_costs; }
    CCFlashPlayer* getAnimation();
    int getPage() const { return m_page; }
    // Shows that page of the panels (clamped) and the arrows that lead on from it.
    void setPage(int page);
    // A youkai's stat lines as the stats page shows them.
    static std::string statText(const MyCharacter& youkai);

protected:
    EvolveConfirmLayer() = default;
    ~EvolveConfirmLayer() override = default;
    void createLayer() override;

private:
    void updateDisplay();
    void showPage();
    void onButton(CCNode* node, void* data);
    void askNext();
    void question(const std::string& text, Step step);
    void notice(const std::string& text, Step step);
    void comControl();
    void updateForResult();
    void backToIdle();

    std::string m_baseNo;
    std::string m_beforeName;
    Step m_step = Step::Idle;
    bool m_high = false;
    int m_page = kPageFaces;
    evolve::Costs m_costs{};
    std::vector<std::string> m_consumed;
    // The warnings still to ask after a yes, in order.
    std::vector<Step> m_pending;
    // The reply.
    int m_materials[evolve::kElements] = {};
    std::string m_newId;
    int m_level = 1, m_experience = 0, m_skillLevel = 1;
};
