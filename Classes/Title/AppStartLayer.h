#pragma once
// The tutorial's start page (step 0): once the title scene has faded in it reports step 1 and the story
// begins.

#include "TutorialEntryLayer.h"

class AppStartLayer : public TutorialEntryLayer {
public:
    static constexpr int kSceneStart = 2;
    // A web-view dialog the back key closes.
    static constexpr int kTagWebView = 1;

    static AppStartLayer* create(TitleScene* scene);
    [[nodiscard]] bool init(TitleScene* scene) override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;

protected:
    AppStartLayer() = default;
    ~AppStartLayer() override = default;
    friend class TitleLayer;
};
