#pragma once
// Actions that take time. Timing: the first step after start counts as no time at all (the state at
// progress 0 is applied), later steps add their dt; every step applies update(min(1, elapsed / duration)).
// A zero-length action applies progress 1 at its first step and is done then.
//
// Composites (sequence, spawn, repeat, ease) drive their elements through update only. An element that
// repeats for ever has no duration and does nothing when updated, so inside a composite it contributes
// no time and never advances; it loops only when it is stepped itself (run directly on a node, or as the
// outermost action).

#include "CCAction.h"
#include "CCGeometry.h"

#include <cstdint>
#include <vector>

class CCArray;
class CCRGBAProtocol;

class CCActionInterval : public CCFiniteTimeAction {
public:
    [[nodiscard]] bool initWithDuration(float duration);

    float getElapsed() const { return m_elapsed; }
    bool isFirstTick() const { return m_bFirstTick; }

    bool isDone() override;
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    CCActionInterval* reverse() override;

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCActionInterval() = default;
    float m_elapsed = 0;
    bool m_bFirstTick = true;
};

class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float duration);
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCDelayTime() = default;
};

// The elements of a composite action (sequence, spawn), retained while it holds them.
class CCActionList : public CCActionInterval {
public:
    unsigned int getActionCount() const { return static_cast<unsigned int>(m_actions.size()); }
    // Null when the index is outside the list.
    CCFiniteTimeAction* getActionAt(unsigned int index) const;

protected:
    CCActionList() = default;
    ~CCActionList() override;
    // Takes the elements (none may be null, at least one); false (logged as a `noun`) otherwise, and
    // the old elements are kept.
    bool holdActions(const std::vector<CCFiniteTimeAction*>& actions, const char* who, const char* noun);

    std::vector<CCFiniteTimeAction*> m_actions;  // retained
};

// Runs its elements one after the other. Each element owns the share of the progress that its duration
// has in the sum; when the progress passes the end of an element, that element gets update(1) and stop,
// and the next one starts. An element of no duration (an instant, a repeat-for-ever) runs exactly once,
// when the progress reaches it. When an element stops or restarts the sequence (or the action around
// it), the elements after it are not run in that step.
class CCSequence : public CCActionList {
public:
    // From a null-terminated list of actions; null (with a log) when the list is empty.
    static CCSequence* create(CCFiniteTimeAction* action1, ...);
    static CCSequence* create(CCArray* actions);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    [[nodiscard]] bool initWithActions(const std::vector<CCFiniteTimeAction*>& actions);

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float time) override;
    // The reversed elements in reverse order; null when an element has no reverse.
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCSequence() = default;
    void startElement(int index);
    // update(1) and stop of the current element; false when that ended the sequence's run.
    bool finishCurrent();

    std::vector<float> m_ends;                   // where each element ends, as a share of the whole
    int m_current = -1;                          // the element started last, -1 before the first
    bool m_currentFinished = false;              // that element already got update(1) and stop
};

// Runs its elements together; the sequence lasts as long as the longest, and shorter ones finish early
// and hold.
class CCSpawn : public CCActionList {
public:
    static CCSpawn* create(CCFiniteTimeAction* action1, ...);
    static CCSpawn* create(CCArray* actions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    [[nodiscard]] bool initWithActions(const std::vector<CCFiniteTimeAction*>& actions);

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCSpawn() = default;

    std::vector<bool> m_finished;
};

// Runs an action a number of times; the inner action restarts at each boundary and the time past the
// boundary carries into the next run.
class CCRepeat : public CCActionInterval {
public:
    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
    [[nodiscard]] bool initWithAction(CCFiniteTimeAction* action, unsigned int times);

    CCFiniteTimeAction* getInnerAction() const { return m_pInnerAction; }
    unsigned int getTimes() const { return m_uTimes; }

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCRepeat() = default;
    ~CCRepeat() override;

    CCFiniteTimeAction* m_pInnerAction = nullptr;  // retained
    unsigned int m_uTimes = 0;
    unsigned int m_uTotal = 0;  // runs completed since start
};

// Restarts its inner action whenever a step finishes it, carrying the time past the end into the new run.
// Never done. It has no duration, and update does nothing (see the top of this file).
class CCRepeatForever : public CCActionInterval {
public:
    static CCRepeatForever* create(CCActionInterval* action);
    [[nodiscard]] bool initWithAction(CCActionInterval* action);

    CCActionInterval* getInnerAction() const { return m_pInnerAction; }

    bool isDone() override { return false; }
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCRepeatForever() = default;
    ~CCRepeatForever() override;

    CCActionInterval* m_pInnerAction = nullptr;  // retained
};

// --- moves ----------------------------------------------------------------------------------------------

class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const CCPoint& delta);
    [[nodiscard]] bool initWithDuration(float duration, const CCPoint& delta);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCMoveBy() = default;
    CCPoint m_positionDelta;
    CCPoint m_startPosition;
};

class CCMoveTo : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    [[nodiscard]] bool initWithDuration(float duration, const CCPoint& position);
    void startWithTarget(CCNode* target) override;
    // None: a move to a place cannot be undone without knowing where it started.
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCMoveTo() = default;
    CCPoint m_endPosition;
};

// --- rotations (degrees, clockwise) ---------------------------------------------------------------------

// Turns the short way round to the angle: the start angle is taken modulo 360 and the turn is at most 180
// degrees either way.
class CCRotateTo : public CCActionInterval {
public:
    static CCRotateTo* create(float duration, float angle);
    static CCRotateTo* create(float duration, float angleX, float angleY);
    [[nodiscard]] bool initWithDuration(float duration, float angleX, float angleY);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCRotateTo() = default;
    float m_fDstAngleX = 0, m_fDstAngleY = 0;
    float m_fStartAngleX = 0, m_fStartAngleY = 0;
    float m_fDiffAngleX = 0, m_fDiffAngleY = 0;
};

class CCRotateBy : public CCActionInterval {
public:
    static CCRotateBy* create(float duration, float deltaAngle);
    static CCRotateBy* create(float duration, float deltaAngleX, float deltaAngleY);
    [[nodiscard]] bool initWithDuration(float duration, float deltaAngleX, float deltaAngleY);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCRotateBy() = default;
    float m_fAngleX = 0, m_fAngleY = 0;
    float m_fStartAngleX = 0, m_fStartAngleY = 0;
};

// --- scaling ----------------------------------------------------------------------------------------------

class CCScaleTo : public CCActionInterval {
public:
    static CCScaleTo* create(float duration, float scale);
    static CCScaleTo* create(float duration, float scaleX, float scaleY);
    [[nodiscard]] bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCScaleTo() = default;
    float m_fEndScaleX = 1, m_fEndScaleY = 1;
    float m_fStartScaleX = 1, m_fStartScaleY = 1;
    float m_fDeltaX = 0, m_fDeltaY = 0;
};

// Multiplies the scale the node has when the action starts.
class CCScaleBy : public CCScaleTo {
public:
    static CCScaleBy* create(float duration, float scale);
    static CCScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(CCNode* target) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCScaleBy() = default;
};

// --- opacity and colour: the target must implement CCRGBAProtocol, any other node is left unchanged ------

// From fully transparent to opaque, whatever the opacity was.
class CCFadeIn : public CCActionInterval {
public:
    static CCFadeIn* create(float duration);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCFadeIn() = default;
    CCRGBAProtocol* m_pRGBA = nullptr;  // the target seen as coloured, null when it is not
};

// From opaque to fully transparent, whatever the opacity was.
class CCFadeOut : public CCActionInterval {
public:
    static CCFadeOut* create(float duration);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCFadeOut() = default;
    CCRGBAProtocol* m_pRGBA = nullptr;
};

// From the opacity at start to the given one.
class CCFadeTo : public CCActionInterval {
public:
    static CCFadeTo* create(float duration, uint8_t opacity);
    [[nodiscard]] bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCFadeTo() = default;
    uint8_t m_toOpacity = 255;
    uint8_t m_fromOpacity = 255;
    CCRGBAProtocol* m_pRGBA = nullptr;
};

// From the colour at start to the given one.
class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    [[nodiscard]] bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCTintTo() = default;
    ccColor3B m_to;
    ccColor3B m_from;
    CCRGBAProtocol* m_pRGBA = nullptr;
};

// Adds signed amounts to the colour at start; each channel stays within 0..255.
class CCTintBy : public CCActionInterval {
public:
    static CCTintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    [[nodiscard]] bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCTintBy() = default;
    int16_t m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    int16_t m_fromR = 0, m_fromG = 0, m_fromB = 0;
    CCRGBAProtocol* m_pRGBA = nullptr;
};
