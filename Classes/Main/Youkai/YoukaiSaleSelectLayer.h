#pragma once
// The sale picker: the material picker turned into a screen of its own, where the owned youkai chosen
// by tap (numbered badges in the order of choice, at most ten) are sold (purified) for the five element
// materials. The youkai menu opens it with the party members and leaders, the box-full dialog with the
// members and the leaders not to be chosen. Its panel shows per element the amount now, the gain and the
// cap; the sell button asks, in order, about youkai with bonnou or skill levels (by face), rare youkai,
// and youkai in parties (by face), and a yes to the last question sends the sale. What a choice yields
// and whether it fits the caps is SaleRules'.

#include <functional>
#include <string>

#include "ComposeSozaiSelectLayer.h"
#include "SaleRules.h"
#include "TutorialPopup.h"

class MyCharacter;

class YoukaiSaleSelectLayer : public ComposeSozaiSelectLayer, public TutorialPopupCloseCheck {
public:
    static constexpr int kMaxChosen = 10;
    // The panel under the list is the material picker's ("character_list_popup") in its own scenes.
    static constexpr int kPanelIn = 6, kPanelWait = 7, kPanelOut = 8;
    // Per element (wood, fire, earth, metal, water) its amounts' symbol and its icon's.
    static constexpr int kSymbolSell = kSymbolDecide, kSymbolFirstAmount = 3, kSymbolFirstIcon = 8;
    enum Tags : int { kTagSell = kTagDecide, kTagMessage = 5, kTagFirstAmount = 30, kTagFirstIcon = 40, kTagTutorial = 12001 };
    // The icon of element 1 (wood) .. 5 (water).
    static std::string materialIconFile(int element);
    // The explanation of the first visit, and the extra tutorial step the server records for it.
    static constexpr const char* kFirstVisitText = "first_oharai";
    static constexpr int kExtraTutorialSale = 7;
    // The face warnings' modes: youkai with bonnou or skill levels, youkai in parties.
    static constexpr int kAgreeBonnou = 2, kAgreeParties = 3;
    // What the picker is doing (Step).
    enum Steps : int { kIdle = 0, kSort = 1, kDetail = 2, kBonnouWarning = 3, kRarityWarning = 4, kMessage = 5, kSending = 6, kPartyWarning = 7 };
    static constexpr const char* kNothingChosen = "\n尚未選取妖怪。";
    static constexpr const char* kRarityQuestion = "\n內含高稀有度的妖怪。\n確定嗎？";
    CREATE_FUNC(YoukaiSaleSelectLayer)
    bool init() override;

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    int isTouchDarkDisableCheck(const std::string& cardNo) override;
    void onButtonCallBack(CCNode* node, void* data) override;
    void responseCallback(CCObject* reply) override;
    void updateDisplay() override;
    void closeFinishCallback2(CCNode* node) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

    int getStep() const { return m_step; }
    TouchSprite* getPanelButton(int tag);
    // The panel's amounts now, caps and gains of the chosen youkai (after caliculate()).
    const sale::Totals& getTotals() const { return m_totals; }

    // The yield of one youkai; the totals of the choice against the player's stock and caps.
    static void caliculate(const std::string& cardNo, int yields[sale::kElements]);
    void caliculate();
    // The first element whose cap the sale would pass (−1 none), the names of all such joined by ",".
    int checkMax(std::string& names);

protected:
    YoukaiSaleSelectLayer();
    ~YoukaiSaleSelectLayer() override = default;

private:
    using Predicate = std::function<bool(const MyCharacter&)>;
    bool characterCheck(const Predicate& predicate) const;
    CCArray* characterListMake(const Predicate& predicate) const;
    bool checkParties() const;
    bool checkBonnou() const;
    bool checkRarity() const;
    CCArray* makePartiesCharaList() const;
    CCArray* makeBonnouCharaList() const;
    void createWarningParties();
    void updateDisplayValues();
    void putMaterialIcons(CCFlashPlayer* panel);
    // The sell button's checks from the warning given on (bonnou, rarity, party); a yes moves to the
    // next, and after the last the sale is sent.
    void sellFrom(int step);
    static int nextWarning(int step);
    void comControl();
    void updateForResult(const std::vector<std::string>& sold);
    void showMessage(const std::string& text);
    void ask(const std::string& text, int step);
    void askByFace(int mode, CCArray* youkai, int step);
    void openQuestion(PopupLayer* popup, int step);

    int m_step = kIdle;
    sale::Totals m_totals;
};
