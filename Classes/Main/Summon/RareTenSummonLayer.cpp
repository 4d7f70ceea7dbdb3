/*
 * Creates the ten pull's start screen, autoreleased or null on failure, and supplies the
 * confirmation dialog that belongs to this pull.
 */
#include "RareTenSummonLayer.h"

#include "RareTenSummonConfirmDialog.h"

RareTenSummonLayer* RareTenSummonLayer::create(MainScene* scene) {
    auto* layer = new RareTenSummonLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

RareSummonConfirmDialog* RareTenSummonLayer::createConfirm() { return RareTenSummonConfirmDialog::create(kConfirmPriority); }
