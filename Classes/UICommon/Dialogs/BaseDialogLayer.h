#pragma once
// The base of the screens' own dialogs: the message dialog's behaviour (MessageDialog) in an animation
// whose scene and symbol numbers the subclass gives. Its text is always of size 28; it keeps no button
// group; the server-error form keeps the scene only for going back to the title and leaves the footer
// alone.
//
// Its static getMessageByType is also how the data model reads the fixed dialog texts.

#include "MessageDialog.h"

class BaseDialogLayer : public MessageDialog {
protected:
    BaseDialogLayer() = default;
    ~BaseDialogLayer() override = default;

    // "popup_popup" as child tag 0, the touch priority the parent's less 10, the back key on.
    [[nodiscard]] bool init(CCNode* parent) { return initMessageDialog(parent); }

    void keepReplyScene(MainScene* scene, bool toTitle) override {
        if (toTitle) setTitleScene(scene);
    }
};
