/*
 * Creates the ten pull's confirmation as an autoreleased object, or gives back null when init
 * fails.
 */
#include "RareTenSummonConfirmDialog.h"

RareTenSummonConfirmDialog* RareTenSummonConfirmDialog::create(int touchPriority) {
    auto* dialog = new RareTenSummonConfirmDialog();
    if (dialog->init(touchPriority)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}
