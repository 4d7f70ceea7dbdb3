#include "CCFlashPlayerWithOffsetEx.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCProtocols.h"
#include "CCRGBAOffsetProtocol.h"

namespace {

uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

CCFlashPlayerWithOffsetEx* CCFlashPlayerWithOffsetEx::create(const char* name) {
    auto* player = new CCFlashPlayerWithOffsetEx();
    if (player->init(name)) {
        player->autorelease();
        return player;
    }
    player->release();
    return nullptr;
}

bool CCFlashPlayerWithOffsetEx::init(const char* name) {
    m_childNodes = CCArray::create();
    return CCFlashPlayerWithOffset::init(name);
}

void CCFlashPlayerWithOffsetEx::addChild(CCNode* child) {
    CCFlashPlayerWithOffset::addChild(child);
    keep(child);
}

void CCFlashPlayerWithOffsetEx::addChild(CCNode* child, int zOrder) {
    CCFlashPlayerWithOffset::addChild(child, zOrder);
    keep(child);
}

void CCFlashPlayerWithOffsetEx::addChild(CCNode* child, int zOrder, int tag) {
    CCFlashPlayerWithOffset::addChild(child, zOrder, tag);
    keep(child);
}

void CCFlashPlayerWithOffsetEx::keep(CCNode* child) {
    // The player puts each scene it shows in through addChild too: those roots are its own (setColor of
    // the player reaches them) and would pile up here scene after scene. The shorter addChild forms
    // pass through the longer ones, so a node comes here more than once.
    if (child && m_childNodes && child != getRootNode() && !m_childNodes->containsObject(child))
        m_childNodes->addObject(child);
}

void CCFlashPlayerWithOffsetEx::setColor(const ccColor4F& color) {
    CCFlashPlayerWithOffset::setColor(color);
    if (!m_childNodes) return;
    for (CCObject* o : *m_childNodes)
        if (auto* node = dynamic_cast<CCNode*>(o)) tint(node, color);
}

void CCFlashPlayerWithOffsetEx::tint(CCNode* node, const ccColor4F& color) {
    if (!node) return;
    if (auto* player = dynamic_cast<CCFlashPlayer*>(node)) {
        // A player tints its own scene; its children outside the scene are reached below.
        player->setColor(color);
    } else if (auto* offset = dynamic_cast<CCRGBAOffsetProtocol*>(node)) {
        offset->setColor(color);
    } else if (auto* label = dynamic_cast<CCLabelTTF*>(node)) {
        label->setOpacity(channel(color.a));
    } else if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) {
        rgba->setColor(ccc3(channel(color.r), channel(color.g), channel(color.b)));
        rgba->setOpacity(channel(color.a));
    }
    if (dynamic_cast<CCFlashPlayerWithOffsetEx*>(node)) return;  // it passed the colour to its own children
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children)
            if (auto* child = dynamic_cast<CCNode*>(o)) tint(child, color);
}
