#pragma once
// The first download's question whether the player wants push notifications: scene 21 in, scene 22 with
// the on (symbol 4) and off (symbol 5) buttons, scene 23 out.

#include "TutorialChoiceDialog.h"

class PushNotifyDialog : public TutorialChoiceDialog {
public:
    enum Scenes : int { kSceneIn = 21, kSceneWait = 22, kSceneOut = 23 };
    enum Symbols : int { kSymbolOn = 4, kSymbolOff = 5 };
    static constexpr const char* kOnPicture = "png/button/btn_rgr_l026.png";
    static constexpr const char* kOffPicture = "png/button/btn_rgr_l027.png";

    // Null when the animation cannot be loaded.
    static PushNotifyDialog* create(int touchPriority);

    bool getIsON() const { return IsON; }

protected:
    void fillWaitScene() override;

private:
    friend class TutorialChoiceDialog;
    PushNotifyDialog() = default;
    void onOn(CCNode* node, void* state);
    void onOff(CCNode* node, void* state);
    void choose(void* state, bool on);

    bool IsON = false;
};
