#pragma once
// The friends screens' skin of the screens' own dialog: the message dialog of BaseDialogLayer in the
// normal scenes of "popup_popup". The shop popups, the item exchange, the summon effects and story
// replay show their server errors through it too.

#include "BaseDialogLayer.h"

class FriendDialogLayer : public BaseDialogLayer {
public:
    // Null when the animation cannot be loaded; the touch priority is the parent's less 10.
    static FriendDialogLayer* create(CCNode* parent);

protected:
    FriendDialogLayer() = default;
    ~FriendDialogLayer() override = default;

    int getInAnimeIndex() override { return 0; }
    int getWaitAnimeIndex() override { return 1; }
    int getOutAnimeIndex() override { return 2; }
    int getCenterOkButtonIndex() override { return 2; }
    int getOkButtonIndex() override { return 3; }
    int getCancelButtonIndex() override { return 4; }
    int getMessageIndex() override { return 1; }
};
