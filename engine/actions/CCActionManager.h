#pragma once
// Runs the actions of every node. The director schedules its update at system priority, so actions see
// the scheduler's time scale. Targets are retained while they have actions.

#include "CCObject.h"

#include <memory>

class CCAction;
class CCNode;

class CCActionManager : public CCObject {
public:
    CCActionManager();

    void addAction(CCAction* action, CCNode* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* target);
    void removeAction(CCAction* action);
    void removeActionByTag(unsigned int tag, CCObject* target);
    CCAction* getActionByTag(unsigned int tag, CCObject* target);
    unsigned int numberOfRunningActionsInTarget(CCObject* target);
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    // Steps every running action of every unpaused target; removing actions from a callback is safe.
    void update(float dt);

protected:
    ~CCActionManager() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
