/*
 * Builds the sort popup in two steps, allocation then init, and reads the stored sort key, with
 * 403 when none is stored.
 */
#include "QuestHelperSortLayer.h"

#include "CCUserDefault.h"

QuestHelperSortLayer* QuestHelperSortLayer::create(CCLayer* parent) {
    auto* layer = new QuestHelperSortLayer();
    if (layer->init(parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

int QuestHelperSortLayer::storedSortType() {
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(kSortKey, kDefaultSortType);
}
