/*
 * Builds the single pull's confirmation in two phases: an autoreleased dialog on success, null
 * when init fails.
 */
#include "RareOneSummonConfirmDialog.h"

RareOneSummonConfirmDialog* RareOneSummonConfirmDialog::create(int touchPriority) {
    auto* dialog = new RareOneSummonConfirmDialog();
    if (dialog->init(touchPriority)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}
