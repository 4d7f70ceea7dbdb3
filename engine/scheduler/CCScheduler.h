#pragma once
// Per-frame callbacks. The director steps it once per frame with the frame time; the time scale
// multiplies every delta handed to callbacks and, through the action manager's update, to every action.
//
// Targets are retained while they have anything scheduled, so a callback never runs on a freed object;
// a node gives its reference back through cleanup (which unschedules everything).
// Anything scheduled or unscheduled from inside a callback takes effect safely: an entry removed during
// a frame is not called again, and one added during a frame is first called in the next frame.

#include "CCObject.h"
#include "CCSelectors.h"

#include <climits>
#include <memory>

inline constexpr unsigned int kCCRepeatForever = UINT_MAX - 1;
// Priority of system updates that must run before everything else (the action manager).
inline constexpr int kCCPrioritySystem = INT_MIN;

class CCScheduler : public CCObject {
public:
    CCScheduler();

    float getTimeScale() const { return m_fTimeScale; }
    // A negative, infinite or non-number scale would break time; it is refused with a log and the old one kept.
    void setTimeScale(float scale);

    // Runs every callback due in this frame. dt is wall time; callbacks see dt × time scale.
    void update(float dt);

    // Calls target->update(dt) every frame; lower priorities run first, equal ones in order of scheduling.
    // The target must be a CCNode or derive from CCUpdatable; any other object is refused with a log.
    // Scheduling a target again with another priority moves it.
    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const CCObject* target);

    // interval 0 means every frame. repeat kCCRepeatForever runs until unscheduled, otherwise the
    // callback runs repeat + 1 times. delay is the wait before the first call. Scheduling the same
    // (selector, target) again only changes its interval. The callback receives the (scaled) time since
    // its last call, or since it was scheduled; a frame calls it at most once.
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, CCObject* target);
    bool isScheduled(SEL_SCHEDULE selector, CCObject* target) const;
    void unscheduleAllForTarget(CCObject* target);
    void unscheduleAll();

    // Pausing affects a target that has something scheduled; its timers stop counting while paused.
    // A target's paused state is set by whoever schedules it first.
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);
    bool isTargetPaused(CCObject* target) const;

protected:
    ~CCScheduler() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    float m_fTimeScale = 1.0f;
};
