/*
 * Creates the friends' dialog for a parent, releasing it again when init fails.
 */
#include "FriendDialogLayer.h"

FriendDialogLayer* FriendDialogLayer::create(CCNode* parent) {
    auto* dialog = new FriendDialogLayer();
    if (dialog->init(parent)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}
