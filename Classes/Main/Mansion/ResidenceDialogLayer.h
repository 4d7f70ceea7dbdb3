#pragma once
// The mansion's server-error dialog: the message dialog in the dialog animation's first layout.

#include "BaseDialogLayer.h"

class ResidenceDialogLayer : public BaseDialogLayer {
public:
    static ResidenceDialogLayer* create(CCNode* parent) {
        auto* dialog = new ResidenceDialogLayer();
        if (dialog->init(parent)) {
            dialog->autorelease();
            return dialog;
        }
        dialog->release();
        return nullptr;
    }

    int getInAnimeIndex() override { return 0; }
    int getWaitAnimeIndex() override { return 1; }
    int getOutAnimeIndex() override { return 2; }
    int getMessageIndex() override { return 1; }
    int getCenterOkButtonIndex() override { return 2; }
    int getOkButtonIndex() override { return 3; }
    int getCancelButtonIndex() override { return 4; }

protected:
    ResidenceDialogLayer() = default;
    ~ResidenceDialogLayer() override = default;
};
