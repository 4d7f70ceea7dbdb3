/*
 * Stores one angle and assigns it to the target in update, ignoring the time argument.
 */
#include "CCSetRotation.h"

#include "CCNode.h"

CCSetRotation* CCSetRotation::create(float rotation) {
    auto* action = new CCSetRotation();
    action->initWithPosition(rotation);
    action->autorelease();
    return action;
}

bool CCSetRotation::initWithPosition(float rotation) {
    m_fRotation = rotation;
    return true;
}

void CCSetRotation::update(float) {
    if (m_pTarget) m_pTarget->setRotation(m_fRotation);
}

CCObject* CCSetRotation::copyWithZone(CCZone* zone) {
    // Reuses an object supplied by the zone; the inner zone lets the base class fill that same
    // object before the angle is set.
    CCSetRotation* copy =
        zone && zone->m_pCopyObject ? static_cast<CCSetRotation*>(zone->m_pCopyObject) : new CCSetRotation();
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    copy->initWithPosition(m_fRotation);
    return copy;
}
