#pragma once
// Runs the actions of every node. The director schedules its update at system priority, so actions see
// the scheduler's time scale. Targets are retained while they have actions and actions while they run.
//
// An action removed or finished is stopped and released. One removed during its own step (a callback
// inside it stops the node's actions) is stopped at once, so nothing after that callback runs, and is
// kept alive until that step returns; added again from there, it simply runs on from its start.
// Actions added during a frame get their first step in the same frame.

#include "CCObject.h"
#include "CCUpdatable.h"

#include <memory>

class CCAction;
class CCNode;

class CCActionManager : public CCObject, public CCUpdatable {
public:
    CCActionManager();

    // Starts the action on the target. A target met for the first time takes the paused flag; one that
    // already has actions keeps its state. Adding an action that already runs on the target is refused.
    void addAction(CCAction* action, CCNode* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* target);
    void removeAction(CCAction* action);
    // The first action of the target with the tag.
    void removeActionByTag(unsigned int tag, CCObject* target);
    CCAction* getActionByTag(unsigned int tag, CCObject* target);
    unsigned int numberOfRunningActionsInTarget(CCObject* target);
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    // Steps every running action of every unpaused target; removing actions from a callback is safe.
    void update(float dt) override;

protected:
    ~CCActionManager() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
