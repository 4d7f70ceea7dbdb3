/*
 * Moves a node's own colour and offset colour in a straight line to fixed end values. The start
 * values are read from the target in startWithTarget, so that has to run before update, and each
 * new start picks up the colours of that moment.
 */
#include "CCColorAnimation.h"

#include "CCNode.h"
#include "CCRGBAOffsetProtocol.h"

namespace {

ccColor4F mix(const ccColor4F& from, const ccColor4F& to, float t) {
    // t is not clamped: from 0.2 to 1.0 at t = 0.25 gives 0.4, and a t above 1 goes past the end
    // value.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

CCColorAnimation* CCColorAnimation::create(float duration, const ccColor4F& color, const ccColor4F& offset) {
    auto* action = new CCColorAnimation();
    if (action->initWithDuration(duration, color, offset)) {
        action->autorelease();
        return action;
    }
    action->release();
    return nullptr;
}

bool CCColorAnimation::initWithDuration(float duration, const ccColor4F& color, const ccColor4F& offset) {
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_toColor = color;
    m_toOffset = offset;
    return true;
}

void CCColorAnimation::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (auto* c = dynamic_cast<CCRGBAOffsetProtocol*>(target)) {
        m_fromColor = c->getSelfColor();
        m_fromOffset = c->getSelfOffsetColor();
    }
}

void CCColorAnimation::update(float time) {
    auto* c = dynamic_cast<CCRGBAOffsetProtocol*>(m_pTarget);
    if (!c) return;
    c->setSelfColor(mix(m_fromColor, m_toColor, time));
    c->setSelfOffsetColor(mix(m_fromOffset, m_toOffset, time));
}

// The start colours are not carried over; the copy reads its own when it starts.
CCObject* CCColorAnimation::copyWithZone(CCZone* zone) {
    CCColorAnimation* copy =
        zone && zone->m_pCopyObject ? static_cast<CCColorAnimation*>(zone->m_pCopyObject) : new CCColorAnimation();
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    (void)copy->initWithDuration(m_fDuration, m_toColor, m_toOffset);
    return copy;
}
