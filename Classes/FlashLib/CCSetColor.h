#pragma once
// Sets the self colour and self offset colour of a Flash node at once: a stepped colour key. The values
// go to the self layers, the ones the animation's key frames own. A target without the Flash colour
// interface is left unchanged.

#include "CCActionInstant.h"

class CCSetColor : public CCActionInstant {
public:
    static CCSetColor* create(const ccColor4F& color, const ccColor4F& offset);
    static CCSetColor* actionWithPosition(const ccColor4F& color, const ccColor4F& offset) { return create(color, offset); }
    bool initWithPosition(const ccColor4F& color, const ccColor4F& offset);
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCSetColor() = default;
    ccColor4F m_color{1, 1, 1, 1};
    ccColor4F m_offset{0, 0, 0, 0};
};
