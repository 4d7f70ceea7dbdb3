#pragma once
// The material picker: the owned-youkai list with a panel above it, where taps choose and unchoose up to
// ten materials (numbered badges in the order of choice) for the base. The panel previews the compose:
// the experience, the level now and after, the bonnou before and after, and the skill-up and uchouten
// chances. Decide closes with selected 1 and the choice in the numbered list; return with -1. It is also
// the base of the sale picker and of the whole-party picker, which have no base.
//
// Children by tag (beside the list's): 1 the panel "character_list_popup"; in the panel 12 the clear
// button, 13 the decide button, 17-21 the preview labels.

#include <string>
#include <vector>

#include "CharacterSelectLayer.h"

class ComposeSozaiSelectLayer : public CharacterSelectLayer {
public:
    static constexpr const char* kPanelAnimation = "character_list_popup";
    static constexpr int kTagPanel = 1;
    enum PanelTags : int { kTagClear = 12, kTagDecide = 13, kTagFirstLabel = 17 };
    // Panel symbols of the preview.
    enum PanelSymbols : int {
        kSymbolClear = 1,
        kSymbolDecide = 2,
        kSymbolSkillChance = 4,
        kSymbolUchoutenChance = 5,
        kSymbolLevel = 6,
        kSymbolNextLevel = 7,
        kSymbolExperience = 8,
        kSymbolBonnouBefore = 9,
        kSymbolBonnouAfter = 10,
    };
    static constexpr float kGridTop = 408, kGridTallness = 472;

    CREATE_FUNC(ComposeSozaiSelectLayer)

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void makeButtons() override;
    int isTouchDarkDisableCheck(const std::string& cardNo) override;
    void onButtonCallBack(CCNode* node, void* data) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

    virtual void updateDisplay();
    virtual void updateDisplayListPart(bool refresh);
    virtual const std::string& getBaseNo() const { return m_baseNo; }
    virtual void setBaseNo(const std::string& id) { m_baseNo = id; }

    // 0 when the youkai is chosen, -1 otherwise.
    int isSelectedCheckSozai(const std::string& cardNo);
    void recalcBonnou();
    // False when ten are chosen already.
    bool addSozai(const std::string& cardNo, bool refresh);
    void removeSozai(const std::string& cardNo, bool refresh);
    void clearSozai(bool refresh);
    std::vector<std::string> getChosen() const;
    int getBonnouBefore() const { return m_bonnouBefore; }
    int getBonnouAfter() const { return m_bonnouAfter; }
    CCFlashPlayer* getPanel();

protected:
    ComposeSozaiSelectLayer();
    ~ComposeSozaiSelectLayer() override = default;
    void createLayer() override;
    // The most youkai that may be chosen.
    virtual int maxChosen() const;
    // Panel scenes in, waiting and out; the panel's two buttons.
    int m_panelIn = 3, m_panelWait = 4, m_panelOut = 5;
    const char* m_clearImage = "png/button/btn_rgr_l007.png";
    const char* m_decideImage = "png/button/btn_rgr_l002.png";
    // The badge of the card's place in the numbered list (none outside the first ten).
    void putBadge(const std::string& cardNo, int position);
    void removeBadge(const std::string& cardNo);
    void setChosen(const std::vector<std::string>& chosen);
    void removePanelLabels();
    void removePanelButtons();

private:
    std::string m_baseNo;
    int m_bonnouBefore = 0;
    int m_bonnouAfter = 0;
    bool m_panelBuilt = false;
};
