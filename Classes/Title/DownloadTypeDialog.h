#pragma once
// The first download's question how much to fetch: scene 24 in, scene 25 with the basic (symbol 3) and
// full (symbol 4) download buttons and, with external storage, a save-to-SD check box (symbol 7);
// scene 26 out. The check box starts set when the resources already live on the SD card.

#include "TutorialChoiceDialog.h"

class DownloadTypeDialog : public TutorialChoiceDialog {
public:
    enum Scenes : int { kSceneIn = 24, kSceneWait = 25, kSceneOut = 26 };
    enum Symbols : int { kSymbolBasic = 3, kSymbolFull = 4, kSymbolSaveSd = 7 };
    static constexpr const char* kBasicPicture = "png/button/btn_rgr_x036.png";
    static constexpr const char* kFullPicture = "png/button/btn_rgr_x037.png";
    static constexpr int kResourcesOnSdCard = 2;

    // Null when the animation cannot be loaded.
    static DownloadTypeDialog* create(int touchPriority);

    bool getIsFULL() const { return IsFULL; }
    bool getIsSaveSd() const { return IsSaveSd; }

protected:
    void fillWaitScene() override;

private:
    friend class TutorialChoiceDialog;
    DownloadTypeDialog() = default;
    void onBasic(CCNode* node, void* state);
    void onFull(CCNode* node, void* state);
    void onSaveSd(CCNode* node, void* state);
    void choose(void* state, bool full);

    bool IsFULL = false;
    bool IsSaveSd = false;
};
