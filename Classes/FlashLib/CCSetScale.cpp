/*
 * Stores two factors and assigns them to the target in update, ignoring the time argument.
 */
#include "CCSetScale.h"

#include "CCNode.h"

CCSetScale* CCSetScale::create(float scaleX, float scaleY) {
    auto* action = new CCSetScale();
    action->initWithPosition(scaleX, scaleY);
    action->autorelease();
    return action;
}

bool CCSetScale::initWithPosition(float scaleX, float scaleY) {
    m_fScaleX = scaleX;
    m_fScaleY = scaleY;
    return true;
}

void CCSetScale::update(float) {
    if (!m_pTarget) return;
    m_pTarget->setScaleX(m_fScaleX);
    m_pTarget->setScaleY(m_fScaleY);
}

CCObject* CCSetScale::copyWithZone(CCZone* zone) {
    // Fills the object the zone supplies, or a new one, and hands it to the base class through the
    // inner zone so that both parts land in one object.
    CCSetScale* copy = zone && zone->m_pCopyObject ? static_cast<CCSetScale*>(zone->m_pCopyObject) : new CCSetScale();
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    copy->initWithPosition(m_fScaleX, m_fScaleY);
    return copy;
}
