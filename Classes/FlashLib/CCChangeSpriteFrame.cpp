/*
 * An instant action that swaps the displayed frame of the node it runs on and holds one reference
 * to that frame until it is destroyed.
 */
#include "CCChangeSpriteFrame.h"

#include "CCFlashSprite.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"

CCChangeSpriteFrame* CCChangeSpriteFrame::create(CCSpriteFrame* frame) {
    auto* action = new CCChangeSpriteFrame();
    action->initWithSpriteFrame(frame);
    action->autorelease();
    return action;
}

CCChangeSpriteFrame::~CCChangeSpriteFrame() { CC_SAFE_RELEASE(m_pFrame); }

bool CCChangeSpriteFrame::initWithSpriteFrame(CCSpriteFrame* frame) {
    // Retained before the old frame is released, so passing the frame already held cannot destroy
    // it.
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_pFrame);
    m_pFrame = frame;
    return true;
}

void CCChangeSpriteFrame::update(float) {
    if (!m_pFrame) return;
    if (auto* flash = dynamic_cast<CCFlashSprite*>(m_pTarget)) flash->setDisplayFrame(m_pFrame);
    else if (auto* sprite = dynamic_cast<CCSprite*>(m_pTarget)) sprite->setDisplayFrame(m_pFrame);
}

CCObject* CCChangeSpriteFrame::copyWithZone(CCZone* zone) {
    // A subclass hands in its own object through the zone to be filled; otherwise one is made here
    // and the caller owns it.
    CCChangeSpriteFrame* copy = zone && zone->m_pCopyObject ? static_cast<CCChangeSpriteFrame*>(zone->m_pCopyObject)
                                                            : new CCChangeSpriteFrame();
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    copy->initWithSpriteFrame(m_pFrame);
    return copy;
}
