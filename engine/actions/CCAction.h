#pragma once
// Actions change a node over time. Life: startWithTarget(node), then step(dt) each frame until isDone(),
// then stop(). update(t) sets the state at progress t in 0..1; composite actions drive their elements
// through update, not step.

#include "CCObject.h"

class CCNode;

enum { kCCActionTagInvalid = -1 };

class CCAction : public CCObject {
public:
    virtual bool isDone();
    virtual void startWithTarget(CCNode* target);
    // Called when the action ends or is removed; clears the target.
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float time);

    // The node the action runs on (not retained: the action manager keeps the node while it runs).
    CCNode* getTarget() const { return m_pTarget; }
    void setTarget(CCNode* target) { m_pTarget = target; }
    // The node the action was first started on, kept across stop (not retained).
    CCNode* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* target) { m_pOriginalTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

    // Copies carry the tag, never the targets: a copy is ready to run on any node.
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCAction() = default;

    // The object a copy fills in: the one a subclass passed down in the zone, else a fresh one from make
    // (a lambda written inside the subclass, which may call its protected constructor).
    template <class Make>
    static auto copyInto(CCZone* zone, Make make) -> decltype(make()) {
        if (zone && zone->m_pCopyObject) return static_cast<decltype(make())>(zone->m_pCopyObject);
        return make();
    }

    // copyInto, then Base's copyWithZone fills in what Base knows, so each class adds only its own fields.
    // Base is named by the caller: the call is non-virtual, one step up the chain.
    template <class Base, class Make>
    static auto copyAs(Base* self, CCZone* zone, Make make) -> decltype(make()) {
        auto* copy = copyInto(zone, make);
        CCZone base(copy);
        self->Base::copyWithZone(&base);
        return copy;
    }

    // The tail of every create(): the action autoreleased when init succeeds, else released and null.
    template <class T, class Init>
    static T* finishCreate(T* action, Init init) {
        if (init(action)) {
            action->autorelease();
            return action;
        }
        action->release();
        return nullptr;
    }

    // Points slot at value, retaining the new one before releasing the old (either may be null).
    template <class T>
    static void retainInto(T*& slot, T* value) {
        CC_SAFE_RETAIN(value);
        CC_SAFE_RELEASE(slot);
        slot = value;
    }

    // A deep copy of an action, held for the caller's scope; whoever keeps it must retain it.
    template <class A>
    static CCRefPtr<A> copyOf(A* action) {
        return CCRefPtr<A>::adopt(static_cast<A*>(action->copy()));
    }

    CCNode* m_pOriginalTarget = nullptr;
    CCNode* m_pTarget = nullptr;
    int m_nTag = kCCActionTagInvalid;
    // Counts starts and stops. A composite that drives elements (which may run callbacks) compares it
    // before and after: a change means a callback stopped or restarted it, or the action around it, and
    // the run it was in is over.
    unsigned int m_uRun = 0;
};

// An action with a duration.
class CCFiniteTimeAction : public CCAction {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    // A new autoreleased action that undoes this one, or null (with a log) when there is none.
    virtual CCFiniteTimeAction* reverse();

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCFiniteTimeAction() = default;
    float m_fDuration = 0;
};
