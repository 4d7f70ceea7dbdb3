#pragma once
// The popup in which the player picks the sort key of every youkai list: fifteen buttons for the keys
// 502 to 516 (button i carries tag 502 + i), the stored key's button marked. The list that opens it adds
// it as its sort popup and hears the choice through the handlers of SortLayer.

#include "SortLayer.h"

class CharacterSelectSortLayer : public SortLayer {
public:
    static constexpr int kButtons = 15;
    // The picture numbers of the buttons, in key order.
    static constexpr int kButtonFiles[kButtons] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 56, 57, 27, 58, 59, 60};

    // Over the list (its priority less 10).
    static CharacterSelectSortLayer* create(CCLayer* list);

protected:
    CharacterSelectSortLayer() = default;
    ~CharacterSelectSortLayer() override = default;

    int getInAnimeIndex() override { return 6; }
    int getWaitAnimeIndex() override { return 7; }
    int getOutAnimeIndex() override { return 8; }
    int getDialogIndex() override { return 1; }
    int getFirstBtnSortIndex() override { return 2; }
    int getFirstBtnSortTag() override { return 501; }
    int getButtonCount() override { return kButtons; }
    int getButtonFileIndex(int i) override;
    int getCurrentSortType() override;
};
