#pragma once
// The engine's visit order (children below z 0, the node itself, the other children) without copying
// the child list first: Flash nodes never change their children while they draw, and a steady frame of
// an animation should not allocate.

#include "CCArray.h"
#include "CCMatrixStack.h"
#include "CCNode.h"

inline void ccFlashVisit(CCNode* node, CCArray* const& children) {
    if (!node->isVisible()) return;
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPushMatrix();
    node->transform();
    node->sortAllChildren();
    const unsigned int count = children ? children->count() : 0;
    unsigned int i = 0;
    for (; i < count; ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (child->getZOrder() >= 0) break;
        child->visit();
    }
    node->draw();
    for (; i < count; ++i) static_cast<CCNode*>(children->objectAtIndex(i))->visit();
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPopMatrix();
}
