/*
 * Fixes the shared confirmation to the single pull: its own scenes, a price of 5 and one youkai.
 */
#pragma once
// The single gem pull's confirmation.

#include "RareSummonConfirmDialog.h"

class RareOneSummonConfirmDialog : public RareSummonConfirmDialog {
public:
    // Symbol 7 shows the affordable pulls here; under a campaign the same symbol shows the price.
    static constexpr Kind kKind{{3, 4, 5}, {41, 42, 43}, 7, 5, 1};
    static RareOneSummonConfirmDialog* create(int touchPriority);

protected:
    RareOneSummonConfirmDialog() : RareSummonConfirmDialog(kKind) {}
    ~RareOneSummonConfirmDialog() override = default;
};
