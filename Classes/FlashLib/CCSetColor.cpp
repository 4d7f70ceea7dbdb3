/*
 * Carries a colour pair and writes it to the target's self layers in update, whatever time it is
 * given.
 */
#include "CCSetColor.h"

#include "CCNode.h"
#include "CCRGBAOffsetProtocol.h"

CCSetColor* CCSetColor::create(const ccColor4F& color, const ccColor4F& offset) {
    auto* action = new CCSetColor();
    action->initWithPosition(color, offset);
    action->autorelease();
    return action;
}

bool CCSetColor::initWithPosition(const ccColor4F& color, const ccColor4F& offset) {
    m_color = color;
    m_offset = offset;
    return true;
}

void CCSetColor::update(float) {
    auto* target = dynamic_cast<CCRGBAOffsetProtocol*>(m_pTarget);
    if (!target) return;
    target->setSelfColor(m_color);
    target->setSelfOffsetColor(m_offset);
}

CCObject* CCSetColor::copyWithZone(CCZone* zone) {
    // An object already supplied in the zone is filled instead of a new one. The inner zone then
    // passes that same object to the base class, which would otherwise have none to fill.
    CCSetColor* copy = zone && zone->m_pCopyObject ? static_cast<CCSetColor*>(zone->m_pCopyObject) : new CCSetColor();
    CCZone inner(copy);
    CCActionInstant::copyWithZone(&inner);
    copy->initWithPosition(m_color, m_offset);
    return copy;
}
