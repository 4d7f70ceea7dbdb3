#include "InformationLayer.h"

InformationLayer* InformationLayer::create(MainLayer* owner) {
    auto* layer = new InformationLayer();
    if (layer->init(owner)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool InformationLayer::init(MainLayer* owner) {
    if (!CCLayer::init()) return false;
    m_owner = owner;
    return true;
}

void InformationLayer::addCloseHandler(CCObject* target, SEL_CallFunc handler) {
    m_closeTarget = target;
    m_closeHandler = handler;
}

void InformationLayer::animeIn() {}

// Until the board draws anything it closes at once.
void InformationLayer::animeOut() {
    if (m_closeTarget && m_closeHandler) (m_closeTarget->*m_closeHandler)();
}
