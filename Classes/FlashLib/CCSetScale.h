#pragma once
// Sets the target's scale x and y at once: a stepped scale key.

#include "CCActionInstant.h"

class CCSetScale : public CCActionInstant {
public:
    static CCSetScale* create(float scaleX, float scaleY);
    static CCSetScale* actionWithPosition(float scaleX, float scaleY) { return create(scaleX, scaleY); }
    bool initWithPosition(float scaleX, float scaleY);
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCSetScale() = default;
    float m_fScaleX = 1, m_fScaleY = 1;
};
