#pragma once
// The title screen's data-restore choice: easy restore, complete restore or back, in the restore scenes
// of "popup_popup" (12 in, 13 wait, 14 out). Between a press and its release every button of the dialog
// is disabled. Easy and complete each ask again in a message dialog (the tall layout with the save-to-SD
// check box); its Yes records the restore kind and where the resources are to move, then this dialog
// closes. It claims every touch and has no back key; once closed it removes itself, then the close
// handler runs.

#include "DialogFrame.h"

class DialogLayer;

class RestoreDialogLayer : public DialogFrame {
public:
    enum Symbols : int { kSymbolBack = 2, kSymbolEasy = 3, kSymbolComplete = 4 };
    // The confirmation dialog: child z 2, tag 2.
    static constexpr int kConfirmTag = 2, kConfirmZ = 2;
    static constexpr float kConfirmFontSize = 26;

    static RestoreDialogLayer* create(CCNode* parent);
    virtual void animeIn() { playIn(0); }
    virtual void animeOut() { playOut(); }
    virtual CCArray* getBtnGroup() { return buttonGroup(); }
    // Whether the resources are to be kept on the SD card, as the check box last said.
    bool isSaveSd() const { return m_saveSd; }
    DialogLayer* getConfirmDialog();

    void onEasy(CCNode* node, void* state);
    void onComplete(CCNode* node, void* state);
    void onBack(CCNode* node, void* state);
    void onYes(CCNode* node, void* state);
    void onNo(CCNode* node, void* state);
    void onCheck(CCNode* node, void* state);
    void onConfirmClosed();

protected:
    RestoreDialogLayer() = default;
    ~RestoreDialogLayer() override = default;

    int inScene() override { return 12; }
    int waitScene() override { return 13; }
    int outScene() override { return 14; }
    bool claimsTouch() const override { return true; }
    void sceneShown(int scene) override;
    void closed() override;

private:
    // State 0 disables every button; state 1 enables them again and tells whether to act.
    bool pressed(CCNode* node, void* state);
    void confirm(int type, int maintenanceType);

    bool m_saveSd = false;
    int m_maintenanceType = 0;
};
