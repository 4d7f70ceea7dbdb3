#include "FriendPopupLayer.h"

FriendPopupLayer* FriendPopupLayer::create(CCNode* parent, int type) {
    auto* layer = new FriendPopupLayer();
    if (layer->init(parent, type)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool FriendPopupLayer::init(CCNode* parent, int type) {
    if (!CCLayer::init()) return false;
    m_parent = parent;
    m_type = type;
    return true;
}

void FriendPopupLayer::addHandler(CCObject* target, SEL_CallFunc handler) {
    m_target = target;
    m_handler = handler;
}

void FriendPopupLayer::animeIn(FriendInfo* player) { m_friend = player; }

void FriendPopupLayer::animeOut() {
    if (m_target && m_handler) (m_target->*m_handler)();
}
