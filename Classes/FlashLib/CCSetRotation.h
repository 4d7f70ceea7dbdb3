#pragma once
// Sets the target's rotation (degrees) at once: a stepped rotation key.

#include "CCActionInstant.h"

class CCSetRotation : public CCActionInstant {
public:
    static CCSetRotation* create(float rotation);
    static CCSetRotation* actionWithPosition(float rotation) { return create(rotation); }
    bool initWithPosition(float rotation);
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCSetRotation() = default;
    float m_fRotation = 0;
};
