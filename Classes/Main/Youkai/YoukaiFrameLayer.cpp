/*
 * Drives a two-step loop of chained popups. show records the step and chains the popup; when that
 * child has closed, endAnimeOut uses the recorded step to choose what follows: the confirmation, a
 * new picker, or the end of the frame. Subclasses supply the popups through the create methods.
 */
#include "YoukaiFrameLayer.h"

#include "AmfLoader.h"
#include "CCLog.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "TutorialPopup.h"

void YoukaiFrameLayer::animeIn() {
    PopupLayer::animeIn();
    if (firstVisit()) {
        AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(nullptr, nullptr, tutorialStep());
        MainLayer* screen = searchMainLayer();
        MainScene* scene = screen ? screen->getMainScene() : nullptr;
        if (TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr) {
            scene->addDialog(popup);
            popup->show(tutorialText(), false, false);
        }
    }
    show(createFirstLayer(), 0);
}

void YoukaiFrameLayer::show(PopupLayer* popup, int step) {
    m_step = step;
    if (!popup) {
        CCLogError(ccClassName(*this).c_str(), "no %s: the frame closes", step == 0 ? "picker" : "confirmation");
        // Emptied first, so animeOut finds no child to wait for and finishes the frame at once.
        chainLayer();
        animeOut();
        return;
    }
    chainLayer(popup);
}

void YoukaiFrameLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (!child || child == this) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    // Keep the closed child while its successor is made from it.
    CCRefPtr<PopupLayer> keep(child);
    // The frame began closing while a child was still chained; animeOut left the finishing to this
    // call.
    if (isClosing()) {
        chainLayer();
        PopupLayer::endAnimeOut(this);
        return;
    }
    if (m_step == 0) {
        if (child->getSelected() != 1) {
            chainLayer();
            animeOut();
            return;
        }
        show(createConfirmLayer(child), 1);
        return;
    }
    show(createPickerAfter(child), 0);
}

void YoukaiFrameLayer::animeOut() {
    if (isClosing()) return;
    PopupLayer::animeOut();
    // Invisible: it is gone once its child is.
    if (!getChainLayer()) PopupLayer::endAnimeOut(this);
}
