#include "CCActionEase.h"

#include "CCLog.h"

#include <cmath>

namespace {

template <class T, class Init>
T* finishCreate(T* action, Init init) {
    if (init(action)) {
        action->autorelease();
        return action;
    }
    action->release();
    return nullptr;
}

}  // namespace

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
    action->retain();
    CC_SAFE_RELEASE(m_pInner);
    m_pInner = action;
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
    CCActionEase* copy = copyInto(zone, [] { return new CCActionEase(); });
    CCZone base(copy);
    CCActionInterval::copyWithZone(&base);
    auto* inner = static_cast<CCActionInterval*>(m_pInner->copy());
    (void)copy->initWithAction(inner);
    inner->release();
    return copy;
}

// --- CCEaseRateAction -------------------------------------------------------------------------------------

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate) {
    m_fRate = rate;
    return CCActionEase::initWithAction(action);
}

CCObject* CCEaseRateAction::copyWithZone(CCZone* zone) {
    CCEaseRateAction* copy = copyInto(zone, [] { return new CCEaseRateAction(); });
    CCZone base(copy);
    CCActionEase::copyWithZone(&base);
    copy->m_fRate = m_fRate;
    return copy;
}

// --- CCEaseIn / CCEaseOut / CCEaseInOut -------------------------------------------------------------------

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) {
    return finishCreate(new CCEaseIn(), [&](CCEaseIn* a) { return a->initWithAction(action, rate); });
}

void CCEaseIn::update(float time) { m_pInner->update(std::pow(time, m_fRate)); }

CCActionInterval* CCEaseIn::reverse() {
    CCActionInterval* r = m_pInner->reverse();
    return r ? CCEaseOut::create(r, m_fRate) : nullptr;
}

CCObject* CCEaseIn::copyWithZone(CCZone* zone) {
    CCEaseIn* copy = copyInto(zone, [] { return new CCEaseIn(); });
    CCZone base(copy);
    CCEaseRateAction::copyWithZone(&base);
    return copy;
}

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) {
    return finishCreate(new CCEaseOut(), [&](CCEaseOut* a) { return a->initWithAction(action, rate); });
}

void CCEaseOut::update(float time) { m_pInner->update(1.0f - std::pow(1.0f - time, m_fRate)); }

CCActionInterval* CCEaseOut::reverse() {
    CCActionInterval* r = m_pInner->reverse();
    return r ? CCEaseIn::create(r, m_fRate) : nullptr;
}

CCObject* CCEaseOut::copyWithZone(CCZone* zone) {
    CCEaseOut* copy = copyInto(zone, [] { return new CCEaseOut(); });
    CCZone base(copy);
    CCEaseRateAction::copyWithZone(&base);
    return copy;
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate) {
    return finishCreate(new CCEaseInOut(), [&](CCEaseInOut* a) { return a->initWithAction(action, rate); });
}

void CCEaseInOut::update(float time) {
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
    CCEaseInOut* copy = copyInto(zone, [] { return new CCEaseInOut(); });
    CCZone base(copy);
    CCEaseRateAction::copyWithZone(&base);
    return copy;
}
