/*
 * Adapts the shared rare summon confirmation by passing one constant Kind to its constructor; the
 * class adds a factory but no state.
 */
#pragma once
// The ten pull's confirmation (eleven youkai a pull).

#include "RareSummonConfirmDialog.h"

class RareTenSummonConfirmDialog : public RareSummonConfirmDialog {
public:
    static constexpr Kind kKind{{6, 7, 8}, {44, 45, 46}, 8, 50, 11};
    static RareTenSummonConfirmDialog* create(int touchPriority);

protected:
    RareTenSummonConfirmDialog() : RareSummonConfirmDialog(kKind) {}
    ~RareTenSummonConfirmDialog() override = default;
};
