#include "QuestSealsConfirmLayer.h"

QuestSealsConfirmLayer* QuestSealsConfirmLayer::create(CCLayer* parent) {
    auto* layer = new QuestSealsConfirmLayer();
    if (layer->init()) {
        layer->initTouchPriority(parent ? parent->getTouchPriority() : 0);
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void QuestSealsConfirmLayer::animeIn() {
    PopupLayer::animeIn();
    setSelected(-1);
    closeUnbuilt("QuestSealsConfirmLayer");
}
