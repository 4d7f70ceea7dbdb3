#include "FinalConfirmationLayer.h"

#include "CCDirector.h"
#include "TitleScene.h"

FinalConfirmationLayer* FinalConfirmationLayer::create(TitleScene* scene) {
    return createFor<FinalConfirmationLayer>(scene);
}

bool FinalConfirmationLayer::init(TitleScene* scene) {
    if (!TutorialEntryLayer::init(scene)) return false;
    playScene(kSceneIn, callfuncN_selector(FinalConfirmationLayer::showChoice));
    return true;
}

void FinalConfirmationLayer::showChoice(CCNode*) {
    playScene(kSceneWait, nullptr);
    m_yesButton = addButton(kSymbolYes, kYesPicture, callfuncND_selector(FinalConfirmationLayer::onYes));
    m_noButton = addButton(kSymbolNo, kNoPicture, callfuncND_selector(FinalConfirmationLayer::onNo));
}

void FinalConfirmationLayer::onYes(CCNode*, void* state) {
    if (tapped(state)) choose(true);
}

void FinalConfirmationLayer::onNo(CCNode*, void* state) {
    if (tapped(state)) choose(false);
}

void FinalConfirmationLayer::choose(bool quit) {
    m_quit = quit;
    for (TouchSprite* button : {m_yesButton.get(), m_noButton.get()})
        if (button) button->setTouchDisable();
    playScene(kSceneOut, callfuncN_selector(FinalConfirmationLayer::chosen));
}

void FinalConfirmationLayer::chosen(CCNode*) {
    if (m_quit) {
        CCDirector::sharedDirector()->end();
        return;
    }
    if (TitleScene* scene = getTitleScene()) scene->loadTitleLayer(TitleScene::kTitleLayerAppStart);
}
