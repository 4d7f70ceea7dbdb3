/*
 * Two-step creation: a failed init releases the layer and returns null.
 */
#include "CCFlashLayer.h"

CCFlashLayer* CCFlashLayer::create() {
    auto* layer = new CCFlashLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}
