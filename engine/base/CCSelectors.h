#pragma once
// Callbacks are a target object plus a member-function pointer; these are the shapes the engine calls.

#include "CCObject.h"

class CCNode;

typedef void (CCObject::*SEL_SCHEDULE)(float dt);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode* node);
typedef void (CCObject::*SEL_CallFuncND)(CCNode* node, void* data);
typedef void (CCObject::*SEL_CallFuncO)(CCObject* object);
typedef void (CCObject::*SEL_MenuHandler)(CCObject* sender);

#define schedule_selector(SEL) static_cast<SEL_SCHEDULE>(&SEL)
#define callfunc_selector(SEL) static_cast<SEL_CallFunc>(&SEL)
#define callfuncN_selector(SEL) static_cast<SEL_CallFuncN>(&SEL)
#define callfuncND_selector(SEL) static_cast<SEL_CallFuncND>(&SEL)
#define callfuncO_selector(SEL) static_cast<SEL_CallFuncO>(&SEL)
#define menu_selector(SEL) static_cast<SEL_MenuHandler>(&SEL)
