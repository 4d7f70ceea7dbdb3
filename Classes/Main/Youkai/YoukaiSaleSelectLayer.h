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
    CREATE_FUNC(YoukaiSaleSelectLayer)
    bool init() override;

    void onButtonCallBack(CCNode* node, void* data) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

    // The chosen card numbers, in the order chosen.
    std::vector<std::string> getChosen() const { return cardsOf(getNumberdList()); }

protected:
    YoukaiSaleSelectLayer() = default;
    ~YoukaiSaleSelectLayer() override = default;

private:
    void toggle(TouchSprite* cell);
};
