/*
 * Holds each node with a retain balanced by an autorelease before its parent drops what may be the
 * last reference to it.
 */
#include "MissionButtons.h"

#include "CCArray.h"
#include "CCNode.h"

namespace mission {

void removeLater(CCNode* node) {
    if (!node) return;
    node->retain();
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}

void releaseButtons(CCArray* buttons) {
    if (!buttons) return;
    for (CCObject* object : *buttons) removeLater(dynamic_cast<CCNode*>(object));
    buttons->removeAllObjects();
}

}  // namespace mission
