/*
 * Gives actions their defaults: a plain action is done at once and its step and update do nothing,
 * while start and stop set and clear the target.
 */
#include "CCAction.h"

#include "CCLog.h"

bool CCAction::isDone() { return true; }

void CCAction::startWithTarget(CCNode* target) {
    m_pOriginalTarget = target;
    m_pTarget = target;
    ++m_uRun;
}

void CCAction::stop() {
    m_pTarget = nullptr;
    ++m_uRun;
}

void CCAction::step(float) {}

void CCAction::update(float) {}

CCObject* CCAction::copyWithZone(CCZone* zone) {
    CCAction* copy = copyInto(zone, [] { return new CCAction(); });
    copy->m_nTag = m_nTag;
    return copy;
}

CCFiniteTimeAction* CCFiniteTimeAction::reverse() {
    CCLogError("CCAction", "action %u has no reverse", m_uID);
    return nullptr;
}

CCObject* CCFiniteTimeAction::copyWithZone(CCZone* zone) {
    CCFiniteTimeAction* copy = copyAs<CCAction>(this, zone, [] { return new CCFiniteTimeAction(); });
    // The base call inside copyAs has already filled in the tag, leaving only the duration.
    copy->m_fDuration = m_fDuration;
    return copy;
}
