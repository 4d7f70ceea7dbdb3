#pragma once
// A named list of sprite frames with one delay per frame, for frame-by-frame animation.

#include "CCObject.h"

class CCArray;
class CCSpriteFrame;

class CCAnimation : public CCObject {
public:
    // frames: CCSpriteFrame objects (others are skipped with a log line); delay in seconds per frame.
    static CCAnimation* createWithSpriteFrames(CCArray* frames, float delayPerUnit = 0);
    static CCAnimation* create();

    void addSpriteFrame(CCSpriteFrame* frame);
    // Null past the end.
    CCSpriteFrame* getFrameAtIndex(int index) const;
    unsigned int getFrameCount() const;
    // The frames (retained by the animation).
    CCArray* getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    float getDuration() const { return m_delayPerUnit * static_cast<float>(getFrameCount()); }
    unsigned int getLoops() const { return m_loops; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

protected:
    CCAnimation();
    ~CCAnimation() override;

private:
    CCArray* m_frames;
    float m_delayPerUnit = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};
