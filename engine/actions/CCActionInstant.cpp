/*
 * Does one-shot work on a node or a callback object inside update, which step reaches with a
 * progress of 1 and which composites may call directly. The visibility and placing actions change
 * the node in m_pTarget and do nothing without one. The callback actions share one update that
 * calls the virtual execute, and their variants differ in the arguments they pass. Copies go
 * through copyAs with a factory for the concrete class, then take over the settings that class
 * adds.
 */
#include "CCActionInstant.h"

#include "CCLog.h"
#include "CCNode.h"

// --- CCActionInstant ------------------------------------------------------------------------------------

void CCActionInstant::step(float) { update(1.0f); }

// Each subclass passes its own factory in the same way, so a copy made through a base pointer
// still has the concrete type. A new subclass needs this override too.
CCObject* CCActionInstant::copyWithZone(CCZone* zone) {
    return copyAs<CCFiniteTimeAction>(this, zone, [] { return new CCActionInstant(); });
}

// --- CCShow / CCHide / CCToggleVisibility ------------------------------------------------------------------

CCShow* CCShow::create() {
    auto* a = new CCShow();
    a->autorelease();
    return a;
}

// The progress is ignored, as in the other updates here: a single call does the whole job,
// whatever value comes in.
void CCShow::update(float) {
    if (m_pTarget) m_pTarget->setVisible(true);
}

// The reverse hides the node; it does not bring back an earlier state. A node that was already
// visible before the show ends up hidden after show and reverse.
CCFiniteTimeAction* CCShow::reverse() { return CCHide::create(); }

CCObject* CCShow::copyWithZone(CCZone* zone) {
    return copyAs<CCActionInstant>(this, zone, [] { return new CCShow(); });
}

CCHide* CCHide::create() {
    auto* a = new CCHide();
    a->autorelease();
    return a;
}

void CCHide::update(float) {
    if (m_pTarget) m_pTarget->setVisible(false);
}

CCFiniteTimeAction* CCHide::reverse() { return CCShow::create(); }

CCObject* CCHide::copyWithZone(CCZone* zone) {
    return copyAs<CCActionInstant>(this, zone, [] { return new CCHide(); });
}

CCToggleVisibility* CCToggleVisibility::create() {
    auto* a = new CCToggleVisibility();
    a->autorelease();
    return a;
}

// Flips whatever the state is at this moment, so the number of calls matters: two calls cancel
// each other out, while repeated calls of show or hide change nothing further.
void CCToggleVisibility::update(float) {
    if (m_pTarget) m_pTarget->setVisible(!m_pTarget->isVisible());
}

// A second toggle undoes the first, so the reverse is another action of the same kind.
CCFiniteTimeAction* CCToggleVisibility::reverse() { return CCToggleVisibility::create(); }

CCObject* CCToggleVisibility::copyWithZone(CCZone* zone) {
    return copyAs<CCActionInstant>(this, zone, [] { return new CCToggleVisibility(); });
}

// --- CCPlace --------------------------------------------------------------------------------------------

CCPlace* CCPlace::create(const CCPoint& position) {
    return finishCreate(new CCPlace(), [&](CCPlace* a) { return a->initWithPosition(position); });
}

bool CCPlace::initWithPosition(const CCPoint& position) {
    m_tPosition = position;
    return true;
}

// Sets an absolute position in one jump; where the node stood before is not kept.
void CCPlace::update(float) {
    if (m_pTarget) m_pTarget->setPosition(m_tPosition);
}

CCObject* CCPlace::copyWithZone(CCZone* zone) {
    CCPlace* copy = copyAs<CCActionInstant>(this, zone, [] { return new CCPlace(); });
    (void)copy->initWithPosition(m_tPosition);
    return copy;
}

// --- CCCallFunc family ----------------------------------------------------------------------------------

CCCallFunc* CCCallFunc::create(CCObject* selectorTarget, SEL_CallFunc selector) {
    return finishCreate(new CCCallFunc(), [&](CCCallFunc* a) {
        // The selector is stored here because this class's initWithTarget takes just the target;
        // the variants below hand both to their own initWithTarget.
        a->m_pCallFunc = selector;
        return a->initWithTarget(selectorTarget);
    });
}

CCCallFunc::~CCCallFunc() { CC_SAFE_RELEASE(m_pSelectorTarget); }

bool CCCallFunc::initWithTarget(CCObject* selectorTarget) {
    setTargetCallback(selectorTarget);
    return true;
}

// Can be called between runs to redirect the callback; passing null leaves an action that runs and
// does nothing.
void CCCallFunc::setTargetCallback(CCObject* selectorTarget) {
    retainInto(m_pSelectorTarget, selectorTarget);
}

// The variants override execute and not update, so stepping, composites and direct calls of
// execute end in the same call.
void CCCallFunc::update(float) { execute(); }

void CCCallFunc::execute() {
    // The calls go through a local copy of the target: the sanitizer's type check misreads a
    // member-pointer call made directly on a base-class member.
    CCObject* target = m_pSelectorTarget;
    if (target && m_pCallFunc) (target->*m_pCallFunc)();
}

CCObject* CCCallFunc::copyWithZone(CCZone* zone) {
    CCCallFunc* copy = copyAs<CCActionInstant>(this, zone, [] { return new CCCallFunc(); });
    copy->m_pCallFunc = m_pCallFunc;
    (void)copy->initWithTarget(m_pSelectorTarget);
    return copy;
}

CCCallFuncN* CCCallFuncN::create(CCObject* selectorTarget, SEL_CallFuncN selector) {
    return finishCreate(new CCCallFuncN(),
                        [&](CCCallFuncN* a) { return a->initWithTarget(selectorTarget, selector); });
}

// Leaves the base's m_pCallFunc null. That does no harm, because the override of execute looks at
// m_pCallFuncN alone.
bool CCCallFuncN::initWithTarget(CCObject* selectorTarget, SEL_CallFuncN selector) {
    m_pCallFuncN = selector;
    return CCCallFunc::initWithTarget(selectorTarget);
}

// Two targets meet here: the selector is called on m_pSelectorTarget, while m_pTarget, the node
// the action runs on, goes in as the argument.
void CCCallFuncN::execute() {
    CCObject* target = m_pSelectorTarget;
    if (target && m_pCallFuncN) (target->*m_pCallFuncN)(m_pTarget);
}

CCObject* CCCallFuncN::copyWithZone(CCZone* zone) {
    CCCallFuncN* copy = copyAs<CCCallFunc>(this, zone, [] { return new CCCallFuncN(); });
    (void)copy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    return copy;
}

CCCallFuncND* CCCallFuncND::create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data) {
    return finishCreate(new CCCallFuncND(),
                        [&](CCCallFuncND* a) { return a->initWithTarget(selectorTarget, selector, data); });
}

bool CCCallFuncND::initWithTarget(CCObject* selectorTarget, SEL_CallFuncND selector, void* data) {
    m_pCallFuncND = selector;
    m_pData = data;
    return CCCallFunc::initWithTarget(selectorTarget);
}

void CCCallFuncND::execute() {
    CCObject* target = m_pSelectorTarget;
    if (target && m_pCallFuncND) (target->*m_pCallFuncND)(m_pTarget, m_pData);
}

// The copy gets the same data pointer, not a copy of what it points to, so the data has to outlive
// the original and its copies for as long as they may run.
CCObject* CCCallFuncND::copyWithZone(CCZone* zone) {
    CCCallFuncND* copy = copyAs<CCCallFunc>(this, zone, [] { return new CCCallFuncND(); });
    (void)copy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    return copy;
}

CCCallFuncO* CCCallFuncO::create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object) {
    return finishCreate(new CCCallFuncO(),
                        [&](CCCallFuncO* a) { return a->initWithTarget(selectorTarget, selector, object); });
}

CCCallFuncO::~CCCallFuncO() { CC_SAFE_RELEASE(m_pObject); }

bool CCCallFuncO::initWithTarget(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object) {
    m_pCallFuncO = selector;
    retainInto(m_pObject, object);
    return CCCallFunc::initWithTarget(selectorTarget);
}

// Passes the stored object and not the node. A null object does not prevent the call; the selector
// then receives null.
void CCCallFuncO::execute() {
    CCObject* target = m_pSelectorTarget;
    if (target && m_pCallFuncO) (target->*m_pCallFuncO)(m_pObject);
}

// The object is shared with the copy, and each of the two actions holds its own reference to it.
CCObject* CCCallFuncO::copyWithZone(CCZone* zone) {
    CCCallFuncO* copy = copyAs<CCCallFunc>(this, zone, [] { return new CCCallFuncO(); });
    (void)copy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    return copy;
}
