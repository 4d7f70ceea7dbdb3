/*
 * Wraps an interval action and changes how its progress runs. The wrapper takes the inner action's
 * duration and forwards start and stop to it; the inner action is driven only through update, with
 * a progress that the in, out and in-out classes reshape by a power curve. Reversing builds a new
 * wrapper around the inner action's reverse.
 */
#include "CCActionEase.h"

#include "CCLog.h"

#include <cmath>

// --- CCActionEase -----------------------------------------------------------------------------------------

CCActionEase* CCActionEase::create(CCActionInterval* action) {
    return finishCreate(new CCActionEase(), [&](CCActionEase* a) { return a->initWithAction(action); });
}

CCActionEase::~CCActionEase() { CC_SAFE_RELEASE(m_pInner); }

bool CCActionEase::initWithAction(CCActionInterval* action) {
    if (!action) {
        CCLogError("CCActionEase", "null action to ease");
        return false;
    }
    retainInto(m_pInner, action);
    return initWithDuration(action->getDuration());
}

void CCActionEase::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void CCActionEase::stop() {
    m_pInner->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float time) { m_pInner->update(time); }

CCActionInterval* CCActionEase::reverse() {
    CCActionInterval* r = m_pInner->reverse();
    return r ? CCActionEase::create(r) : nullptr;
}

CCObject* CCActionEase::copyWithZone(CCZone* zone) {
    // The base copy covers the interval's own fields; initWithAction then gives the copy a deep
    // copy of the inner action, because a shared one would have its target changed by whichever
    // wrapper started last.
    CCActionEase* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCActionEase(); });
    (void)copy->initWithAction(copyOf(m_pInner));
    return copy;
}

// --- CCEaseRateAction -------------------------------------------------------------------------------------

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate) {
    m_fRate = rate;
    return CCActionEase::initWithAction(action);
}

CCObject* CCEaseRateAction::copyWithZone(CCZone* zone) {
    CCEaseRateAction* copy = copyAs<CCActionEase>(this, zone, [] { return new CCEaseRateAction(); });
    copy->m_fRate = m_fRate;
    return copy;
}

// --- CCEaseIn / CCEaseOut / CCEaseInOut -------------------------------------------------------------------

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) {
    return finishCreate(new CCEaseIn(), [&](CCEaseIn* a) { return a->initWithAction(action, rate); });
}

// With rate 2, half the time gives 0.5 squared = 0.25 of the inner progress, a slow start.
void CCEaseIn::update(float time) { m_pInner->update(std::pow(time, m_fRate)); }

CCActionInterval* CCEaseIn::reverse() {
    CCActionInterval* r = m_pInner->reverse();
    // Played backwards, a slow start becomes a slow end, so the opposite curve with the same rate
    // retraces the motion.
    return r ? CCEaseOut::create(r, m_fRate) : nullptr;
}

CCObject* CCEaseIn::copyWithZone(CCZone* zone) {
    return copyAs<CCEaseRateAction>(this, zone, [] { return new CCEaseIn(); });
}

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) {
    return finishCreate(new CCEaseOut(), [&](CCEaseOut* a) { return a->initWithAction(action, rate); });
}

// Mirrors ease in: with rate 2, time 0.5 gives 1 - 0.25 = 0.75.
void CCEaseOut::update(float time) { m_pInner->update(1.0f - std::pow(1.0f - time, m_fRate)); }

CCActionInterval* CCEaseOut::reverse() {
    CCActionInterval* r = m_pInner->reverse();
    return r ? CCEaseIn::create(r, m_fRate) : nullptr;
}

CCObject* CCEaseOut::copyWithZone(CCZone* zone) {
    return copyAs<CCEaseRateAction>(this, zone, [] { return new CCEaseOut(); });
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate) {
    return finishCreate(new CCEaseInOut(), [&](CCEaseInOut* a) { return a->initWithAction(action, rate); });
}

void CCEaseInOut::update(float time) {
    // Each half of the time covers half the inner progress, and the two meet at 0.5. With rate 2,
    // time 0.25 gives 0.5 * 0.25 = 0.125 and time 0.75 gives 1 - 0.125 = 0.875; this symmetry lets
    // reverse use the same class.
    const float doubled = time * 2;
    if (doubled < 1) {
        m_pInner->update(0.5f * std::pow(doubled, m_fRate));
    } else {
        m_pInner->update(1.0f - 0.5f * std::pow(2.0f - doubled, m_fRate));
    }
}

CCActionInterval* CCEaseInOut::reverse() {
    CCActionInterval* r = m_pInner->reverse();
    return r ? CCEaseInOut::create(r, m_fRate) : nullptr;
}

CCObject* CCEaseInOut::copyWithZone(CCZone* zone) {
    return copyAs<CCEaseRateAction>(this, zone, [] { return new CCEaseInOut(); });
}
