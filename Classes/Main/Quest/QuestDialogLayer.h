/*
 * Fills in the scene and symbol numbers the base dialog asks for, and adds a create that returns
 * null when init fails.
 */
#pragma once
// The helper choice's message dialog (the server's refusals): the message dialog in the first layout.

#include "BaseDialogLayer.h"

class QuestDialogLayer : public BaseDialogLayer {
public:
    static QuestDialogLayer* create(CCNode* parent) {
        auto* dialog = new QuestDialogLayer();
        if (dialog->init(parent)) {
            dialog->autorelease();
            return dialog;
        }
        // After a failed init the reference from new is still held, so release gives it up.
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
    // Outside code cannot construct one directly and has to go through create.
    QuestDialogLayer() = default;
    ~QuestDialogLayer() override = default;
};
