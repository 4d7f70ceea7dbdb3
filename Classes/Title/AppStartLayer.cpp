/*
 * Plays the start scene, then reports the step and begins the story, once the base layer has
 * handled the end of the transition.
 */
#include "AppStartLayer.h"

#include "WebViewDialogLayer.h"

AppStartLayer* AppStartLayer::create(TitleScene* scene) { return createFor<AppStartLayer>(scene); }

bool AppStartLayer::init(TitleScene* scene) {
    if (!TutorialEntryLayer::init(scene)) return false;
    // Without this the layer receives no back key.
    setKeypadEnabled(true);
    return true;
}

void AppStartLayer::onEnterTransitionDidFinish() {
    TutorialEntryLayer::onEnterTransitionDidFinish();
    playScene(kSceneStart, nullptr);
    reportStepAndPlayStory(1);
}

void AppStartLayer::keyBackClicked() {
    if (auto* web = dynamic_cast<WebViewDialogLayer*>(getChildByTag(kTagWebView))) web->animeOut();
}
