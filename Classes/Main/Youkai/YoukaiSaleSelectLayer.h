#pragma once
// The sale picker: the owned youkai to be sold (purified) for the five element materials, chosen and
// unchosen by tap with numbered badges (the order of the choice), with its own scenes, partition flags
// and offset. The youkai menu opens it with the party members and leaders, the box-full dialog with the
// members and the leaders not to be chosen. What a choice yields and whether it fits the caps is
// SaleRules'.

#include "CharacterSelectLayer.h"

class YoukaiSaleSelectLayer : public CharacterSelectLayer {
public:
    static constexpr int kMaxChosen = 10;
    // The panel under the list: "character_list_popup" (scenes 6 in, 7 wait, 8 out) with the clear and
    // sell buttons and the five elements' amounts (now + gain / cap).
    static constexpr const char* kPanelAnimation = "character_list_popup";
    static constexpr int kPanelIn = 6, kPanelWait = 7, kPanelOut = 8;
    enum PanelSymbols : int { kSymbolClear = 1, kSymbolSell = 2, kSymbolFirstAmount = 3 };
    enum Tags : int { kTagPanel = 12000, kTagClear = 12, kTagSell = 13, kTagMessage = 5, kTagFirstAmount = 30 };
    // What the picker is doing (Step).
    enum Steps : int { kIdle = 0, kSort = 1, kDetail = 2, kBonnouWarning = 3, kRarityWarning = 4, kMessage = 5, kSending = 6, kPartyWarning = 7 };
    static constexpr const char* kNothingChosen = "\n尚未選取妖怪。";
    static constexpr const char* kRarityQuestion = "\n內含高稀有度的妖怪。\n確定嗎？";
    CREATE_FUNC(YoukaiSaleSelectLayer)
    bool init() override;

    void onButtonCallBack(CCNode* node, void* data) override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void responseCallback(CCObject* reply) override;
    int getStep() const { return m_step; }
    CCFlashPlayer* getPanel();
    TouchSprite* getPanelButton(int tag);
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

    // The chosen card numbers, in the order chosen.
    std::vector<std::string> getChosen() const { return cardsOf(getNumberdList()); }

protected:
    YoukaiSaleSelectLayer() = default;
    ~YoukaiSaleSelectLayer() override = default;

private:
    void toggle(TouchSprite* cell);
    void updateDisplayValues();
    // The sell button's checks from the warning given on (bonnou, rarity, party); a yes moves to the
    // next, and after the last the sale is sent.
    void sellFrom(int step);
    static int nextWarning(int step);
    void comControl();
    void updateForResult(const std::vector<std::string>& sold);
    void showMessage(const std::string& text);
    void ask(const std::string& text, int step);

    int m_step = kIdle;
};
