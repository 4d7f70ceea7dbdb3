#pragma once
// Actions with no duration: they do their work at their first step (or when a composite reaches them)
// and are done at once.

#include "CCAction.h"
#include "CCGeometry.h"
#include "CCSelectors.h"

class CCActionInstant : public CCFiniteTimeAction {
public:
    bool isDone() override { return true; }
    // The work happens in update, which composites call once with 1.
    void step(float dt) override;

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCActionInstant() = default;
};

class CCShow : public CCActionInstant {
public:
    static CCShow* create();
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCShow() = default;
};

class CCHide : public CCActionInstant {
public:
    static CCHide* create();
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCHide() = default;
};

class CCToggleVisibility : public CCActionInstant {
public:
    static CCToggleVisibility* create();
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCToggleVisibility() = default;
};

class CCPlace : public CCActionInstant {
public:
    static CCPlace* create(const CCPoint& position);
    [[nodiscard]] bool initWithPosition(const CCPoint& position);
    void update(float time) override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCPlace() = default;
    CCPoint m_tPosition;
};

// Calls a member function of a target object. The selector target is retained for the action's life, so
// the call never lands on a freed object. A null target or selector makes a call that does nothing.
class CCCallFunc : public CCActionInstant {
public:
    static CCCallFunc* create(CCObject* selectorTarget, SEL_CallFunc selector);
    [[nodiscard]] bool initWithTarget(CCObject* selectorTarget);
    void update(float time) override;
    // The call itself; subclasses pass their arguments.
    virtual void execute();

    CCObject* getTargetCallback() const { return m_pSelectorTarget; }
    void setTargetCallback(CCObject* selectorTarget);

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCCallFunc() = default;
    ~CCCallFunc() override;

    CCObject* m_pSelectorTarget = nullptr;  // retained
    SEL_CallFunc m_pCallFunc = nullptr;
};

// Calls selector(node the action runs on).
class CCCallFuncN : public CCCallFunc {
public:
    static CCCallFuncN* create(CCObject* selectorTarget, SEL_CallFuncN selector);
    [[nodiscard]] bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncN selector);
    void execute() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCCallFuncN() = default;
    SEL_CallFuncN m_pCallFuncN = nullptr;
};

// Calls selector(node the action runs on, data). The data pointer is the caller's; it is passed as is.
class CCCallFuncND : public CCCallFunc {
public:
    static CCCallFuncND* create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);
    [[nodiscard]] bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);
    void execute() override;
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCCallFuncND() = default;
    SEL_CallFuncND m_pCallFuncND = nullptr;
    void* m_pData = nullptr;
};

// Calls selector(object); the object is retained for the action's life.
class CCCallFuncO : public CCCallFunc {
public:
    static CCCallFuncO* create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);
    [[nodiscard]] bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);
    void execute() override;
    CCObject* getObject() const { return m_pObject; }
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCCallFuncO() = default;
    ~CCCallFuncO() override;
    SEL_CallFuncO m_pCallFuncO = nullptr;
    CCObject* m_pObject = nullptr;  // retained
};
