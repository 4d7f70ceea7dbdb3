/*
 * Builds the sort popup for a parent layer and reads the saved sort type, which is 602 until one
 * is stored.
 */
#include "QuestDetailSortLayer.h"

#include "CCUserDefault.h"

QuestDetailSortLayer* QuestDetailSortLayer::create(CCLayer* parent) {
    auto* layer = new QuestDetailSortLayer();
    if (layer->init(parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

int QuestDetailSortLayer::storedSortType() {
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(kSortKey, kDefaultSortType);
}
