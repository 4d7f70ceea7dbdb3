#pragma once
// A quit confirmation on the tutorial's artwork: Yes ends the application, No goes back to the start
// page. No route of the start-up road opens it.

#include "TouchSprite.h"
#include "TutorialEntryLayer.h"

class FinalConfirmationLayer : public TutorialEntryLayer {
public:
    enum Scenes : int { kSceneIn = 3, kSceneWait = 4, kSceneOut = 5 };
    enum Symbols : int { kSymbolYes = 5, kSymbolNo = 6 };

    static FinalConfirmationLayer* create(TitleScene* scene);
    [[nodiscard]] bool init(TitleScene* scene) override;

    void onYes(CCNode* node, void* state);
    void onNo(CCNode* node, void* state);
    bool getQuit() const { return m_quit; }

protected:
    FinalConfirmationLayer() = default;
    ~FinalConfirmationLayer() override = default;
    friend class TitleLayer;

private:
    void showChoice(CCNode* node);
    void choose(bool quit);
    void chosen(CCNode* node);

    bool m_quit = false;
    CCRefPtr<TouchSprite> m_yesButton, m_noButton;
};
