#pragma once
// The button list screens show to open their sort popup: an area-only touch button holding a player of
// scene 4 of the shared parts animation, with the title of the current sort order written over the
// player's symbol 4. Sort orders are the SortTypes codes; a code without a title shows none.
//
// Children: the player at tag 0; the title label is the player's child at tag 1.

#include <string>

#include "TouchSprite.h"

class CCFlashPlayer;

class TouchSortButton : public TouchSprite {
public:
    static constexpr int kPlayerTag = 0;
    static constexpr int kTitleTag = 1;

    // Null when the shared parts animation cannot be loaded. The target and selector get the touch
    // callbacks (1 the tap).
    static TouchSortButton* create(int sortType, CCObject* target, SEL_CallFuncND selector, int tag);
    [[nodiscard]] bool initWithSortType(int sortType, CCObject* target, SEL_CallFuncND selector, int tag);

    // Shows the title of another sort order.
    void setSortType(int sortType);
    // The title of a sort order, "" for the codes that have none.
    static std::string getTitleString(int sortType);

    CCFlashPlayer* getPlayer();

protected:
    TouchSortButton() = default;
    ~TouchSortButton() override = default;

private:
    static void showTitle(CCFlashPlayer* player, int sortType);
};
