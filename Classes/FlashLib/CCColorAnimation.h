#pragma once
// Tweens the self colour and self offset colour of a Flash node from what they are when the action
// starts to the given values. A target without the Flash colour interface is left alone.

#include "CCActionInterval.h"

class CCColorAnimation : public CCActionInterval {
public:
    static CCColorAnimation* create(float duration, const ccColor4F& color, const ccColor4F& offset);
    [[nodiscard]] bool initWithDuration(float duration, const ccColor4F& color, const ccColor4F& offset);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCColorAnimation() = default;
    ccColor4F m_toColor{1, 1, 1, 1}, m_toOffset{0, 0, 0, 0};
    ccColor4F m_fromColor{1, 1, 1, 1}, m_fromOffset{0, 0, 0, 0};
};
