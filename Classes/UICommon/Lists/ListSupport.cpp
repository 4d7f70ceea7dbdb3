/*
 * Builds the nodes that hold a list's container and works out where its buttons lie once scrolling
 * is taken into account. The rectangle helpers add the scroll view's position and vertical offset
 * to a button's own box. The animation helpers take their times in frames and convert them to
 * seconds before creating actions.
 */
#include "ListSupport.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "ClippingCCLayer.h"
#include "ScrollLayer.h"
#include "TouchMaskLayer.h"

namespace listsupport {

ScrollLayer* makeScrollHolder(const CCRect& list, CCNode* container, CCLayer* parent) {
    ScrollLayer* scroll = ScrollLayer::create(list.size, container);
    if (!scroll) return nullptr;
    scroll->setScrollViewPosition(list.origin);
    // Lower numbers are offered touches first, so a parent at -128 puts the scroll view at -137.
    if (parent) scroll->setScrollViewTouchPriority(parent->getTouchPriority() - kScrollPriorityBelowParent);
    return scroll;
}

CCLayer* makeStillHolder(const CCRect& list, CCNode* container, bool clipping) {
    CCLayer* holder = nullptr;
    if (clipping) {
        ClippingCCLayer* clip = ClippingCCLayer::create();
        if (clip) {
            clip->setContentSize(list.size);
            // The holder itself is not moved; only its clip window is shifted to the list's
            // corner, so the container's coordinates stay unchanged.
            clip->setOrigin(list.origin);
        }
        holder = clip;
    } else {
        holder = CCLayer::create();
    }
    if (holder) holder->addChild(container);
    return holder;
}

TouchMaskLayer* makeMask(const CCRect& list, int touchPriority) {
    TouchMaskLayer* mask = TouchMaskLayer::create();
    if (!mask) return nullptr;
    mask->setPosition(list.origin);
    mask->setContentSize(list.size);
    mask->setTouchPriority(touchPriority);
    return mask;
}

CCPoint scrollShift(ScrollLayer* scroll) {
    if (!scroll) return CCPointZero;
    const CCPoint at = scroll->getScrollViewPosition();
    // A view at (20, 100) scrolled to -300 gives (20, -200), so a button box at y 350 is found at
    // y 150.
    return CCPoint(at.x, at.y + scroll->getScrollViewOffset().y);
}

CCRect buttonRect(CCNode* button, const CCPoint& shift) {
    if (!button) return CCRectZero;
    CCRect r = button->boundingBox();
    r.origin.x += shift.x;
    r.origin.y += shift.y;
    return r;
}

CCRect buttonRect(CCNode* button, ScrollLayer* scroll) { return buttonRect(button, scrollShift(scroll)); }

void fitFlags(std::vector<bool>& flags, CCArray* buttons, bool reset) {
    // A null array counts as no buttons and empties the flags in either mode.
    const std::size_t n = buttons ? buttons->count() : 0;
    if (reset) {
        flags.assign(n, false);
    } else {
        flags.resize(n, false);
    }
}

TouchSprite* buttonAt(CCArray* buttons, unsigned int i) {
    auto* button = dynamic_cast<TouchSprite*>(buttons->objectAtIndex(i));
    // Shared by every list in the process, so only the first wrong entry is logged. Callers still
    // have to skip each null.
    static bool warned = false;
    if (!button && !warned) {
        warned = true;
        CCLogError("TouchListLayer", "entry %u of a list's buttons is not a touch button; skipped", i);
    }
    return button;
}

float frames(float count) {
    // At an interval of 1/60 second, 30 frames become 0.5 seconds. The interval is read now, so a
    // later change does not alter actions already created.
    return count * static_cast<float>(CCDirector::sharedDirector()->getAnimationInterval());
}

void slide(CCNode* button, float delayFrames, float dx, float moveFrames) {
    button->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(frames(delayFrames)),
                                                       CCMoveBy::create(frames(moveFrames), CCPoint(dx, 0))));
}

void callAfterFrames(CCNode* owner, float count, CCObject* target, SEL_CallFunc selector) {
    if (!target || !selector) return;
    // The wait runs as an action on the owner, so stopping the owner's actions also cancels the
    // call.
    owner->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(frames(count)),
                                                      CCCallFunc::create(target, selector)));
}

}  // namespace listsupport
