/*
 * Builds a layer that draws nothing and answers true to each touch it is offered, which claims the
 * touch; init() sets mode and priority before enabling touch.
 */
#include "TouchDisableDialogLayer.h"

TouchDisableDialogLayer* TouchDisableDialogLayer::create() {
    auto* layer = new TouchDisableDialogLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool TouchDisableDialogLayer::init() {
    if (!CCLayer::init()) return false;
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

bool TouchDisableDialogLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }
