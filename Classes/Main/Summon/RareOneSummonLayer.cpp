/*
 * Gives the shared start screen its single-pull form: two-phase creation, and the confirmation
 * that onStartButton opens, null when it can't be made.
 */
#include "RareOneSummonLayer.h"

#include "RareOneSummonConfirmDialog.h"

RareOneSummonLayer* RareOneSummonLayer::create(MainScene* scene) {
    auto* layer = new RareOneSummonLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

RareSummonConfirmDialog* RareOneSummonLayer::createConfirm() { return RareOneSummonConfirmDialog::create(kConfirmPriority); }
