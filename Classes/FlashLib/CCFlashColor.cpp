/*
 * Pushes one colour down to a node's direct children, trying the byte colour interface first, then
 * the float one, then the player type, and using the first that matches. A null parent or one
 * without a child array is left alone.
 */
#include "CCFlashColor.h"

#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCNode.h"
#include "CCRGBAOffsetProtocol.h"

void ccFlashCascadeColor(CCNode* parent, const ccColor4F& asFloats) {
    CCArray* children = parent ? parent->getChildren() : nullptr;
    if (!children) return;
    // Converted once for all children; truncation turns 0.5 (127.5) into 127.
    const ccColor3B color = ccc3(ccFlashUnitToByte(asFloats.r), ccFlashUnitToByte(asFloats.g), ccFlashUnitToByte(asFloats.b));
    const uint8_t opacity = ccFlashUnitToByte(asFloats.a);
    for (CCObject* o : *children) {
        auto* child = static_cast<CCNode*>(o);
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            if (!dynamic_cast<CCLabelTTF*>(child)) rgba->setColor(color);
            rgba->setOpacity(opacity);
        } else if (auto* offset = dynamic_cast<CCRGBAOffsetProtocol*>(child)) {
            offset->setColor(asFloats);
        } else if (auto* player = dynamic_cast<CCFlashPlayer*>(child)) {
            player->setColor(asFloats);
        }
    }
}
