#pragma once
// The sort popup of the helper list: one button per helper sort key (402 to 413), the stored key's
// button marked.

#include "SortLayer.h"

class QuestHelperSortLayer : public SortLayer {
public:
    static constexpr const char* kSortKey = "tw.com.vellumrook.lumenvale_app.questhelperlist.sortkey";
    static constexpr int kDefaultSortType = 403;
    static constexpr int kFirstSortTag = 401;
    static constexpr int kButtons = 12;
    static constexpr int kButtonFiles[kButtons] = {18, 28, 20, 21, 22, 23, 24, 25, 26, 56, 29, 30};

    // Over the screen (its priority less 10).
    static QuestHelperSortLayer* create(CCLayer* parent);
    // The stored key, the default when none is stored.
    static int storedSortType();

protected:
    QuestHelperSortLayer() = default;
    ~QuestHelperSortLayer() override = default;

    int getInAnimeIndex() override { return 6; }
    int getWaitAnimeIndex() override { return 7; }
    int getOutAnimeIndex() override { return 8; }
    int getDialogIndex() override { return 1; }
    int getFirstBtnSortIndex() override { return 2; }
    int getFirstBtnSortTag() override { return kFirstSortTag; }
    int getButtonCount() override { return kButtons; }
    int getButtonFileIndex(int i) override { return i >= 0 && i < kButtons ? kButtonFiles[i] : kButtonFiles[0]; }
    int getCurrentSortType() override { return storedSortType(); }
};
