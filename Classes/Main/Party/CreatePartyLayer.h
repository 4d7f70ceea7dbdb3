#pragma once
// The whole-party picker: the material picker's list with a palette of the party's slots on its panel,
// the first the leader. A tap on a youkai puts it into the party (at most nine) or takes it out; a tap
// on a palette icon takes that member out; removing the leader makes the next member the leader.
// Decide (and return) closes with selected 0 once the members fit the cost limit; an empty party or
// one over the limit is refused with a notice.
//
// Children by tag (beside the picker's): in the panel 30000 + i the palette icons, 22 the cost label;
// 4 the notice (chained).

#include "ComposeSozaiSelectLayer.h"

class CreatePartyLayer : public ComposeSozaiSelectLayer {
public:
    static constexpr int kTagFirstPalette = 30000, kTagCost = 22;
    static constexpr int kSymbolCost = 3, kSymbolFirstPalette = 5;
    static constexpr int kPanelIn = 12, kPanelWait = 13, kPanelOut = 14;

    CREATE_FUNC(CreatePartyLayer)

    virtual int getTotalMaxCost() const { return m_totalMaxCost; }
    virtual void setTotalMaxCost(int cost) { m_totalMaxCost = cost; }
    void setPaletIcons();
    void removePaletIcons();
    bool addMember(const std::string& cardNo);
    void removeMember(const std::string& cardNo);
    void purgeMember();
    int getChosenCost() const;

    void onClickKeyBackCallBack() override;
    void onButtonCallBack(CCNode* node, void* data) override;
    int isTouchDarkDisableCheck(const std::string& cardNo) override;
    void updateDisplay() override;
    void endAnimeOut(CCNode* node) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

protected:
    CreatePartyLayer();
    ~CreatePartyLayer() override = default;
    int maxChosen() const override;

private:
    void decide();
    void notice(const char* text);
    void onPalette(CCNode* node, void* data);
    void afterPalette(CCNode* node);

    int m_totalMaxCost = 0;
    bool m_noticeOpen = false;
    std::string m_pendingRemoval;
};
