#pragma once
// Wrappers that reshape the progress of an inner action. The eases with a rate r:
//   ease-in      t^r
//   ease-out     1 − (1 − t)^r          (the mirror image of ease-in, not t^(1/r))
//   ease-in-out  ease-in on the first half, its mirror on the second, meeting at 0.5

#include "CCActionInterval.h"

// Passes the progress through unchanged; the base of the easing actions.
class CCActionEase : public CCActionInterval {
public:
    static CCActionEase* create(CCActionInterval* action);
    [[nodiscard]] bool initWithAction(CCActionInterval* action);

    CCActionInterval* getInnerAction() const { return m_pInner; }

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCActionEase() = default;
    ~CCActionEase() override;
    CCActionInterval* m_pInner = nullptr;  // retained
};

class CCEaseRateAction : public CCActionEase {
public:
    [[nodiscard]] bool initWithAction(CCActionInterval* action, float rate);
    float getRate() const { return m_fRate; }
    void setRate(float rate) { m_fRate = rate; }
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCEaseRateAction() = default;
    float m_fRate = 1;
};

class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* action, float rate);
    void update(float time) override;
    // An ease-out of the same rate around the reversed inner action.
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCEaseIn() = default;
};

class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* action, float rate);
    void update(float time) override;
    // An ease-in of the same rate around the reversed inner action.
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCEaseOut() = default;
};

class CCEaseInOut : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* action, float rate);
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCEaseInOut() = default;
};
