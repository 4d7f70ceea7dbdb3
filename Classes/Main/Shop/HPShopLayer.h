#pragma once
// The stamina refill popup, opened where stamina is short (the quest lists, the errand screens, the shop
// screen). It shows nothing of its own: the refill question, then the server's answer, run as a chain of
// confirmation popups over it, with the gem shop in between when gems are short. It closes when the chain
// ends; its opener hears that through the usual close.

#include "PopupLayer.h"

class HPShopLayer : public PopupLayer {
public:
    enum Step : int {
        kStepQuestion = 1,  // the refill question, or the refill request under way
        kStepHealed = 2,    // the success message
        kStepCommon = 3,    // a refusal that needs the common handling
        kStepRefused = 4,   // any other refusal
        kStepShortGems = 5, // the gem-shortage question
        kStepGemShop = 6,   // the gem shop
    };
    static constexpr int kQuestionText = 401;
    static constexpr float kMessageSize = 28;
    static constexpr int kStatusShortGems = 30100;

    CREATE_FUNC(HPShopLayer)
    bool init() override;

    // Whether the popup switches the main screen's footer off while it is on the stage (true unless set).
    bool getProcFooter() const { return m_procFooter; }
    void setProcFooter(bool procFooter) { m_procFooter = procFooter; }
    int getStep() const { return m_step; }

    // The success message: the gem total before and after.
    static std::string healedText(int gemsBefore, int gemsAfter);

    void animeIn() override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onEnter() override;
    void onExit() override;

    void responseCallback(CCObject* reply);

protected:
    HPShopLayer() = default;
    ~HPShopLayer() override = default;

private:
    PopupLayer* question();
    void ask();
    void heal();
    void show(PopupLayer* popup, int step);
    void message(const std::string& text, int step);
    void close() { closeBegin(); }

    bool m_procFooter = true;
    int m_step = kStepQuestion;
    bool m_outStarted = false;
};
