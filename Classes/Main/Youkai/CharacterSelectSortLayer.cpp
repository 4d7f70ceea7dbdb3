#include "CharacterSelectSortLayer.h"

#include "CCUserDefault.h"
#include "CharacterListRules.h"

CharacterSelectSortLayer* CharacterSelectSortLayer::create(CCLayer* list) {
    auto* layer = new CharacterSelectSortLayer();
    if (layer->init(list)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

int CharacterSelectSortLayer::getButtonFileIndex(int i) { return i >= 0 && i < kButtons ? kButtonFiles[i] : 0; }

// No stored key marks no button (the lists themselves start from their default).
int CharacterSelectSortLayer::getCurrentSortType() {
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(youkailist::kSortKey, 0);
}
