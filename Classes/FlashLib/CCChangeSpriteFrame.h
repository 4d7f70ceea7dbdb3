#pragma once
// Makes a sprite frame the display frame of its target (a Flash sprite or an engine sprite): an image
// key. The frame is retained for the action's life; copies share it.

#include "CCActionInstant.h"

class CCSpriteFrame;

class CCChangeSpriteFrame : public CCActionInstant {
public:
    static CCChangeSpriteFrame* create(CCSpriteFrame* frame);
    bool initWithSpriteFrame(CCSpriteFrame* frame);
    void update(float time) override;
    // There is no way back to the frame shown before.
    CCFiniteTimeAction* reverse() override { return nullptr; }
    CCObject* copyWithZone(CCZone* zone) override;
    CCSpriteFrame* getSpriteFrame() const { return m_pFrame; }

protected:
    CCChangeSpriteFrame() = default;
    ~CCChangeSpriteFrame() override;
    CCSpriteFrame* m_pFrame = nullptr;  // retained
};
