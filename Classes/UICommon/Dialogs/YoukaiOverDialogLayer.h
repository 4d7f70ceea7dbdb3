#pragma once
// The youkai box is full: the dialog offers three ways out (extend the box, compose, sell), each a popup
// opened over it, and cannot be dismissed otherwise (no cancel button, no back key; it claims every
// touch). When the chosen popup has closed the dialog goes out; then the kept scene's footer comes back
// on and the close handler runs.
//
// From a summon the scene's current screen number is cleared while a popup is open, so that a later
// request for the summon screen reloads it; the number kept when the scene was given is written back
// once the popup has closed.

#include "DialogFrame.h"
#include "PopupLayer.h"

class YoukaiOverDialogLayer : public DialogFrame, public PopupLayerCloseCheck {
public:
    enum YoukaiOverTypes : int { kFromQuest = 1, kFromSummon = 2 };
    enum Symbols : int { kSymbolMessage = 1, kSymbolExtend = 5, kSymbolCompose = 6, kSymbolSell = 7 };
    // The opened popup: child z 2, tag 2.
    static constexpr int kPopupTag = 2, kPopupZ = 2;

    // Null when the animation cannot be loaded; the touch priority is the parent's less 10.
    static YoukaiOverDialogLayer* create(CCNode* parent);
    // Keeps the scene and its current screen number.
    void addMainScene(MainScene* scene) override;
    virtual void animeIn(int type);
    // The text's type: 303 from a summon, 302 otherwise.
    int getCurrentDialogType() const;
    PopupLayer* getPopup();

    void closeFinishCallback(CCNode* node) override;
    void onExtend(CCNode* node, void* state);
    void onCompose(CCNode* node, void* state);
    void onSell(CCNode* node, void* state);

protected:
    YoukaiOverDialogLayer() = default;
    ~YoukaiOverDialogLayer() override = default;

    bool claimsTouch() const override { return true; }
    void sceneShown(int scene) override;

private:
    // The popup opened over the dialog and the tapped button enabled again; false without a popup.
    bool open(PopupLayer* popup, CCNode* node);

    int m_type = kFromQuest;
    int m_keptLayer = 0;
};
