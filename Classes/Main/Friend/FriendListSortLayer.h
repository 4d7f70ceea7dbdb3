/*
 * Configures the shared sort dialog for two lists purely through overridden getters: scene
 * indices, button count, button pictures, first tag and current key. The friend dialog uses scenes
 * 0 to 2 and the request dialog scenes 3 to 5.
 */
#pragma once
// The sort dialogs of the friend list (twelve keys 201 to 212) and of the received requests (three keys
// 301 to 303), each marking the key stored for its list.

#include "SortLayer.h"

class FriendListSortLayer : public SortLayer {
public:
    static constexpr int kButtons = 12;
    // One entry for each button, in button order. Raising kButtons without adding an entry
    // compiles and leaves a 0 at the end.
    static constexpr int kButtonFiles[kButtons] = {18, 31, 20, 21, 22, 23, 24, 25, 26, 27, 33, 30};
    static FriendListSortLayer* create(CCLayer* list);

protected:
    FriendListSortLayer() = default;
    ~FriendListSortLayer() override = default;
    int getInAnimeIndex() override { return 0; }
    int getWaitAnimeIndex() override { return 1; }
    int getOutAnimeIndex() override { return 2; }
    int getDialogIndex() override { return 1; }
    int getFirstBtnSortIndex() override { return 2; }
    int getFirstBtnSortTag() override { return 200; }
    int getButtonCount() override { return kButtons; }
    // An index outside the table gives 0 instead of reading past it: 11 gives 30, 12 gives 0.
    int getButtonFileIndex(int i) override { return i >= 0 && i < kButtons ? kButtonFiles[i] : 0; }
    int getCurrentSortType() override;
};

class FriendRequestSortLayer : public SortLayer {
public:
    static constexpr int kButtons = 3;
    // Starts its own order: button 0 uses file 32 here but 18 in the friend dialog.
    static constexpr int kButtonFiles[kButtons] = {32, 33, 30};
    static FriendRequestSortLayer* create(CCLayer* list);

protected:
    FriendRequestSortLayer() = default;
    ~FriendRequestSortLayer() override = default;
    int getInAnimeIndex() override { return 3; }
    int getWaitAnimeIndex() override { return 4; }
    int getOutAnimeIndex() override { return 5; }
    int getDialogIndex() override { return 1; }
    int getFirstBtnSortIndex() override { return 2; }
    int getFirstBtnSortTag() override { return 300; }
    int getButtonCount() override { return kButtons; }
    int getButtonFileIndex(int i) override { return i >= 0 && i < kButtons ? kButtonFiles[i] : 0; }
    int getCurrentSortType() override;
};
