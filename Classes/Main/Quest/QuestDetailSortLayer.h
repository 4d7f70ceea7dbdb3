#pragma once
// The sort popup of the bond-quest list: six buttons (sort types 601 to 606), the stored type's button
// marked.

#include "SortLayer.h"

class QuestDetailSortLayer : public SortLayer {
public:
    static constexpr const char* kSortKey = "tw.com.vellumrook.lumenvale_app.questbontlist.sortkey";
    static constexpr int kDefaultSortType = 602;
    static constexpr int kButtons = 6;
    static constexpr int kButtonFiles[kButtons] = {40, 41, 39, 20, 21, 22};

    // Over the screen (its priority less 10).
    static QuestDetailSortLayer* create(CCLayer* parent);
    static int storedSortType();

protected:
    QuestDetailSortLayer() = default;
    ~QuestDetailSortLayer() override = default;

    int getInAnimeIndex() override { return 12; }
    int getWaitAnimeIndex() override { return 13; }
    int getOutAnimeIndex() override { return 14; }
    int getDialogIndex() override { return 1; }
    int getFirstBtnSortIndex() override { return 2; }
    int getFirstBtnSortTag() override { return 600; }
    int getButtonCount() override { return kButtons; }
    int getButtonFileIndex(int i) override { return i >= 0 && i < kButtons ? kButtonFiles[i] : kButtonFiles[0]; }
    int getCurrentSortType() override { return storedSortType(); }
};
