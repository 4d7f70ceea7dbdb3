/*
 * Turns touches inside a rectangle into owner callbacks: the release at touch-up, the tap once the
 * release animation has ended, the long touch from the per-frame tick. The touch handlers record a
 * state and mark an animation pending; runAnimationOnState and endAnimation play the animations
 * one after another and bring the state back to normal. A mostly vertical move can turn the touch
 * into a flick, and from then until flickEnded the data in m_flick governs the sprite instead.
 * Long touches and fades advance only while update is scheduled.
 */
#include "TouchSprite.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCTexture2D.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

namespace {

std::chrono::steady_clock::time_point steadyNow() { return std::chrono::steady_clock::now(); }

// The long touch measures its time through this pointer, so setClock can replace the time source;
// passing null brings the steady clock back.
TouchSprite::Clock s_clock = &steadyNow;

// A move of this many points (on either axis) from the touch-down point is a drag, not a tap.
constexpr int kDragDistance = 20;
// A flick starts once the finger has moved more than this (squared points) mostly vertically.
constexpr float kFlickStartDistanceSquared = 50;
// A last step longer than this (points) at touch-up throws the sprite away.
constexpr float kFlickThrowStep = 20;
constexpr float kFlickThrowDistance = 80;
constexpr float kFlickDuration = 0.5f;

}  // namespace

void TouchSprite::setClock(Clock clock) { s_clock = clock ? clock : &steadyNow; }

// --- creation ----------------------------------------------------------------------------------------------

template <class... Args>
TouchSprite* TouchSprite::make(bool (TouchSprite::*init)(Args...), Args... args) {
    // A new object starts with one reference: autorelease hands it to the pool on success, and
    // release destroys it when the init fails.
    auto* sprite = new TouchSprite();
    if ((sprite->*init)(args...)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

TouchSprite* TouchSprite::create(const char* fileName, CCObject* target, SEL_CallFuncND selector, int tag,
                                 float pressScale) {
    return make<const char*, CCObject*, SEL_CallFuncND, int, float>(&TouchSprite::initWithFile, fileName,
                                                                    target, selector, tag, pressScale);
}

TouchSprite* TouchSprite::create(const CCSize& size, CCObject* target, SEL_CallFuncND selector, int tag,
                                 float pressScale) {
    // The argument types are spelled out because Args would otherwise be deduced twice, from the
    // init pointer and from the values, and the two disagree for reference parameters such as
    // const CCSize&.
    return make<const CCSize&, CCObject*, SEL_CallFuncND, int, float>(&TouchSprite::initWithSize, size,
                                                                      target, selector, tag, pressScale);
}

TouchSprite* TouchSprite::create(CCNode* node, CCObject* target, SEL_CallFuncND selector, int tag,
                                 float pressScale) {
    if (!node) {
        CCLogError("TouchSprite", "create: no node to wrap");
        return nullptr;
    }
    // The node's size is read once here, so a later change of its content size does not move the
    // bounds of the touch rectangle.
    TouchSprite* sprite = create(node->getContentSize(), target, selector, tag, pressScale);
    if (sprite) sprite->addNode(node, 0);
    return sprite;
}

TouchSprite* TouchSprite::create(const ccColor3B& color, uint8_t opacity, const CCSize& size,
                                 CCObject* target, SEL_CallFuncND selector, int tag, float pressScale) {
    return make<const ccColor3B&, uint8_t, const CCSize&, CCObject*, SEL_CallFuncND, int, float>(
        &TouchSprite::initWithColor, color, opacity, size, target, selector, tag, pressScale);
}

void TouchSprite::setUp(CCObject* target, SEL_CallFuncND selector, int tag, float pressScale) {
    // Tag 0 stands for no tag given and leaves the node's tag as it is.
    if (tag != 0) setTag(tag);
    setCallback(target, selector);
    m_touchPriority = 0;
    m_pressDuration = m_releaseDuration = 0.08f;
    m_pressScale = pressScale;
    m_multiPush = m_touchDisabled = m_flickEnabled = false;
    m_shortTouchEnabled = true;
}

bool TouchSprite::initWithFile(const char* fileName, CCObject* target, SEL_CallFuncND selector, int tag,
                               float pressScale) {
    if (!CCSprite::initWithFile(fileName)) return false;
    m_touchSize = getTexture()->getContentSize();
    setUp(target, selector, tag, pressScale);
    return true;
}

bool TouchSprite::initWithSize(const CCSize& size, CCObject* target, SEL_CallFuncND selector, int tag,
                               float pressScale) {
    if (!CCSprite::init()) return false;
    setTextureRect(CCRect(CCPointZero, size));
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The qualified call goes past this class's setColor, which drops colours while
    // m_parentColorIgnored is set.
    CCSprite::setColor(ccBLACK);
    setOpacity(0);
    m_touchSize = size;
    // With this set, draw skips the sprite's own quad while its children still show, and
    // enableDark lays an overlay on top instead of tinting.
    m_areaOnly = true;
    setUp(target, selector, tag, pressScale);
    return true;
}

bool TouchSprite::initWithColor(const ccColor3B& color, uint8_t opacity, const CCSize& size, CCObject* target,
                                SEL_CallFuncND selector, int tag, float pressScale) {
    if (!CCSprite::init()) return false;
    setTextureRect(CCRect(CCPointZero, size));
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCSprite::setColor(color);
    setOpacity(opacity);
    m_touchSize = size;
    setUp(target, selector, tag, pressScale);
    return true;
}

// --- stage -------------------------------------------------------------------------------------------------

void TouchSprite::onEnter() {
    // A touch cut short by leaving the stage must not leave the sprite pressed: ccTouchBegan
    // starts a press only from the normal state.
    m_state = kStateNormal;
    m_animationPending = false;
    m_releasedInside = false;
    // Registered before the children enter, so the sprite is asked before children of equal priority.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
    CCSprite::onEnter();
}

void TouchSprite::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCSprite::onExit();
}

void TouchSprite::draw() {
    if (!m_areaOnly) CCSprite::draw();
}

void TouchSprite::setColor(const ccColor3B& color) {
    if (!m_parentColorIgnored) CCSprite::setColor(color);
}

// --- callbacks ---------------------------------------------------------------------------------------------

void TouchSprite::setCallback(CCObject* target, SEL_CallFuncND selector) {
    m_target = target;
    m_selector = selector;
}

void TouchSprite::setFlickCallback(CCObject* target, SEL_CallFuncND selector) {
    m_flick.callbackTarget = target;
    m_flick.callback = selector;
}

// The callback gets 1 when a flick starts and 0 from flickEnded. A cancel or a long touch on a
// flick-enabled sprite also ends there, so a 0 can come without a 1 before it.
void TouchSprite::setFlickStateCallback(CCObject* target, SEL_CallFuncND selector) {
    m_flick.stateTarget = target;
    m_flick.stateCallback = selector;
}

void TouchSprite::report(int state, bool asAction) {
    if (!m_target || !m_selector) return;
    // The callback gets a pointer, and a report sent as an action is delivered after this method
    // has returned, so the value must live in the object. One slot per state keeps a later report
    // from overwriting one still waiting.
    int* value = &m_reportedStates[state];
    *value = state;
    if (asAction)
        runAction(CCCallFuncND::create(m_target, m_selector, value));
    else
        (m_target->*m_selector)(this, value);
}

void TouchSprite::runFlickCallback() {
    if (m_flick.callbackTarget && m_flick.callback) (m_flick.callbackTarget->*m_flick.callback)(this, this);
}

// --- touches -----------------------------------------------------------------------------------------------

bool TouchSprite::checkPositionContains(const CCPoint& worldPoint) {
    // Node space takes the sprite's scale into account, so the touch area grows with the press
    // animation: 100 points wide at scale 1.05 covers 105 points of its parent.
    const CCPoint p = convertToNodeSpace(worldPoint);
    return CCRect(CCPointZero, m_touchSize).containsPoint(p);
}

bool TouchSprite::ccTouchBegan(CCTouch* touch, CCEvent*) {
    const CCPoint location = touch->getLocation();
    // A running action refuses the touch, so no new press begins during the press, release or
    // flick animations, nor while a report sent as an action is still waiting.
    const bool claimed =
        checkPositionContains(location) && !m_touchDisabled && isVisible() && numberOfRunningActions() == 0;
    if (claimed && m_state == kStateNormal) {
        m_releasedInside = false;
        m_touchDownTime = s_clock();
        setState(kStatePressed);
        runAnimationOnState(true);
        if (m_longTouchEnabled) m_longTouchArmed = true;
        m_touchDownPoint = location;
    }
    // Only a claimed touch brings the touch-up that puts the sprite back in its place among its siblings.
    if (claimed && m_flickEnabled) {
        // The z-order has to be read before reorderChild changes it, since touch-up restores the
        // sprite from this value; the position is kept for the snap back.
        m_flick.zOrder = getZOrder();
        m_flick.startPosition = getPosition();
        m_flick.touchStart = location;
        m_flick.inFlick = false;
        m_flick.finished = false;
        if (getParent()) getParent()->reorderChild(this, kFlickZOrder);
    }
    if (m_longTouchEnabled || m_flickEnabled) scheduleTicks();
    return claimed;
}

void TouchSprite::ccTouchMoved(CCTouch* touch, CCEvent*) {
    // The flick is looked at before the drag check below. Once inFlick is set, setCancel returns
    // early, so a vertical move of 20 points or more carries on as a flick instead of ending the
    // touch.
    if (m_flickEnabled && !m_flick.finished) {
        if (m_flick.inFlick)
            followFlick(touch);
        else
            startFlickIfVertical(touch);
    }
    if (m_state != kStatePressed) return;
    const CCPoint location = touch->getLocation();
    if (!checkPositionContains(location) && !m_touchDisabled) setCancel();
    // The casts drop the fraction, so a move of 19.9 points counts as 19 and is still a tap, while
    // 20 cancels it.
    const int dx = static_cast<int>(location.x - m_touchDownPoint.x);
    const int dy = static_cast<int>(location.y - m_touchDownPoint.y);
    if (std::abs(dx) >= kDragDistance || std::abs(dy) >= kDragDistance) {
        m_touchDownPoint = CCPointZero;
        setCancel();
    }
}

void TouchSprite::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // The owner told of the release may remove the sprite; it is read below.
    CCRefPtr<TouchSprite> self(this);
    int next = kStateNormal;
    // A touch that was cancelled or used up by a long touch is no longer in the pressed state, so
    // lifting the finger inside brings no release and no tap.
    if (checkPositionContains(touch->getLocation()) && m_state == kStatePressed && !m_touchDisabled) {
        m_releasedInside = true;
        if (m_shortTouchEnabled) report(kCallbackReleased, false);
        // An owner that took the sprite off the stage here ended the touch: an animation started now
        // would wait paused, holding the sprite, for ever.
        if (!isRunning()) return;
        next = kStateReleasedInside;
    }
    setState(next);
    if (m_flickEnabled && !m_flick.finished) {
        if (getParent()) getParent()->reorderChild(this, m_flick.zOrder);
        if (m_flick.inFlick) {
            const float dy = getPositionY() - m_flick.startPosition.y;
            // The sprite returns if the last step was at most 20 points and it has moved no
            // further than its own height. With a height of 100, a shift of 60 and a last step of
            // 5 it snaps back; a last step of 25 throws it.
            const bool snapBack =
                std::fabs(m_flick.lastStep.y) <= kFlickThrowStep && std::fabs(dy) <= getContentSize().height;
            endFlick(snapBack, dy);
            // endFlick runs its own scale action back to the initial scale, so no release
            // animation is started beside it.
            return;
        }
    }
    runAnimationOnState(true);
}

void TouchSprite::ccTouchCancelled(CCTouch*, CCEvent*) { setCancel(); }

void TouchSprite::touchAborted() { setCancel(); }

void TouchSprite::setCancel() {
    // Disarmed before the flick check, so a finger that has left the area or dragged too far
    // during a flick cannot bring a long touch later.
    m_longTouchArmed = false;
    if (m_flick.inFlick) return;
    if (m_flickEnabled && !m_flick.finished) {
        // One move can cancel twice, by leaving the area and by its distance; this mark keeps the
        // second call from running endFlick again.
        m_flick.finished = true;
        endFlick(true, 0);
    }
    unscheduleTicks();
    setState(kStateCancelled);
    runAnimationOnState(true);
}

// --- the press and release animations ----------------------------------------------------------------------

void TouchSprite::setState(int state) {
    if (state == m_state) return;
    // A cancel of an idle sprite changes nothing.
    if (m_state == kStateNormal && state == kStateCancelled) return;
    // Only the newest state is kept while an animation runs; the flag tells runAnimationOnState
    // that it has not been shown yet.
    m_state = state;
    m_animationPending = true;
}

void TouchSprite::runAnimationOnState(bool waitForRunning) {
    if (!m_animationPending) return;
    // The running animation's end picks the pending one up.
    if (waitForRunning && numberOfRunningActions() > 0) return;
    // CCScaleTo takes a final scale, not a factor, so m_pressScale is the size reached whatever
    // m_initScale is. Each state other than pressed goes back to m_initScale.
    CCFiniteTimeAction* scale = m_state == kStatePressed ? CCScaleTo::create(m_pressDuration, m_pressScale)
                                                         : CCScaleTo::create(m_releaseDuration, m_initScale);
    runAction(CCSequence::createWithTwoActions(
        scale, CCCallFunc::create(this, callfunc_selector(TouchSprite::endAnimation))));
    m_animationPending = false;
}

void TouchSprite::endAnimation() {
    if (m_flick.inFlick) return;
    // Nothing pending means the animation that just ended belongs to the current state. With the
    // finger still down neither branch applies, and the sprite stays pressed.
    if (!m_animationPending) {
        if (m_releasedInside) {
            m_releasedInside = false;
            // Sent as an action, the tap reaches the owner after the lines below have run, so an
            // owner that calls setTouchEnable in its callback is not overruled by setTouchDisable
            // here.
            if (m_shortTouchEnabled) report(kCallbackTap, true);
            if (!m_multiPush) setTouchDisable();
            m_state = kStateNormal;
        } else if (m_state == kStateCancelled) {
            m_state = kStateNormal;
        }
    }
    // The sequence that called this method still counts as running, so waiting for running actions
    // here would leave the pending animation unplayed.
    runAnimationOnState(false);
}

// --- enabling and the dark display -------------------------------------------------------------------------

void TouchSprite::setTouchEnable() {
    m_touchDisabled = false;
    m_state = kStateNormal;
}

void TouchSprite::setTouchDisableWithDisplay() {
    enableDark(0);
    setTouchDisable();
}

void TouchSprite::setTouchEnableWithDisplay() {
    disableDark();
    enableShortTouch();
    setTouchEnable();
}

void TouchSprite::enableDark(int level) {
    if (m_areaOnly) {
        // A repeated call replaces the overlay, as two half-transparent ones would add up. The new
        // one sits at z-order 1, above the nodes addNode puts at 0.
        removeDarkOverlay();
        CCSprite* overlay = CCSprite::create();
        overlay->setTextureRect(CCRect(CCPointZero, m_touchSize));
        overlay->setColor(ccBLACK);
        overlay->setOpacity(level == 1 ? 192 : 128);
        overlay->setAnchorPoint(CCPointZero);
        overlay->setPosition(CCPoint(m_xOffset, m_yOffset));
        addChild(overlay, 1, kDarkOverlayTag);
    } else {
        const GLubyte grey = level == 1 ? 192 : 128;
        CCSprite::setColor(ccc3(grey, grey, grey));
    }
    m_dark = true;
}

void TouchSprite::removeDarkOverlay() {
    if (CCNode* overlay = getChildByTag(kDarkOverlayTag)) removeChild(overlay, true);
}

void TouchSprite::disableDark() {
    if (m_areaOnly)
        removeDarkOverlay();
    else
        CCSprite::setColor(ccWHITE);
    m_dark = false;
}

// --- children and placement --------------------------------------------------------------------------------

CCNode* TouchSprite::getChildNode() {
    CCArray* children = getChildren();
    return children && children->count() > 0 ? static_cast<CCNode*>(children->objectAtIndex(0)) : nullptr;
}

void TouchSprite::addNode(CCNode* node, int tag) {
    if (!node) return;
    addChild(node, 0, tag);
    // This places the node's anchor point at the middle of the touch rectangle, so the node looks
    // centred when its own anchor is its middle.
    node->setPosition(CCPoint(m_touchSize.width / 2, m_touchSize.height / 2));
}

void TouchSprite::setPositionByFlashPos(const CCPoint& p, bool) {
    // The point is the top left corner, turned into the position of the middle: (100, 300) with a
    // touch size of 80 by 40 gives (140, 280).
    setPosition(CCPoint(p.x + m_touchSize.width / 2, p.y - m_touchSize.height / 2));
}

void TouchSprite::setPositionByFlashPos(const CCPoint& p, const CCPoint& anchor) {
    // Here the point is where the given anchor of the rectangle lies. For (100, 300) and a size of
    // 80 by 40, anchor (0, 0) gives (140, 320), and anchor (0, 1) gives (140, 280) as in the
    // overload above.
    setPosition(
        CCPoint(p.x + (0.5f - anchor.x) * m_touchSize.width, p.y + (0.5f - anchor.y) * m_touchSize.height));
}

// --- per-frame update: the long touch and the fades --------------------------------------------------------

void TouchSprite::scheduleTicks() {
    // The flag makes repeated calls harmless, since each new touch may ask for ticks that are
    // already running.
    if (m_updateScheduled) return;
    scheduleUpdate();
    m_updateScheduled = true;
}

void TouchSprite::unscheduleTicks() {
    if (!m_updateScheduled) return;
    unscheduleUpdate();
    m_updateScheduled = false;
}

void TouchSprite::update(float dt) {
    tick();
    opacity(dt);
}

bool TouchSprite::checkLongTouch() { return m_heldTime >= static_cast<float>(m_longTouchThreshold); }

void TouchSprite::tick() {
    if (!m_longTouchArmed || !m_longTouchEnabled || m_touchDisabled || m_flick.inFlick ||
        m_state != kStatePressed)
        return;
    const auto held = std::chrono::duration_cast<std::chrono::microseconds>(s_clock() - m_touchDownTime);
    // Microseconds become milliseconds with their fraction, 1234500 giving 1234.5, so
    // m_longTouchThreshold is compared in milliseconds.
    m_heldTime = static_cast<float>(held.count()) / 1000.0f;
    if (!checkLongTouch()) return;
    report(kCallbackLongTouch, true);
    if (!m_multiPush) setTouchDisable();
    // The scale is set at once because no release animation follows. The normal state then stops
    // further ticks from reporting again and keeps the touch-up from counting as a tap.
    setScale(m_initScale);
    m_state = kStateNormal;
    if (m_flickEnabled) {
        m_flick.finished = true;
        endFlick(true, 0);
    }
}

void TouchSprite::runActionOpacity(int to, int from, float duration, bool replace) {
    // Without replace the new fade waits behind those already queued, as opacity works on the
    // front one alone.
    if (replace) m_opacityRequests.clear();
    m_opacityRequests.push_back({duration, 0, from, to});
}

void TouchSprite::opacity(float dt) {
    if (m_opacityRequests.empty()) return;
    RequestOpacity& r = m_opacityRequests.front();
    r.elapsed = std::min(r.elapsed + dt, r.duration);
    // A duration of zero jumps straight to the end value instead of dividing by zero. Otherwise
    // the value is linear: from 64 to 255 over 0.5 seconds, 0.25 seconds in gives 159.5, stored as
    // 159.
    const float progress = r.duration > 0 ? r.elapsed / r.duration : 1.0f;
    const auto value =
        static_cast<uint8_t>(static_cast<float>(r.from) + static_cast<float>(r.to - r.from) * progress);
    // Removing the request comes last, because r refers to the queue's front and is invalid after
    // pop_front. The fade is applied to the descendants, not to the sprite itself.
    const bool done = r.elapsed >= r.duration;
    setOpacityAll(getChildren(), value);
    if (done) m_opacityRequests.pop_front();
}

void TouchSprite::setOpacityAll(CCArray* children, uint8_t value) {
    if (!children) return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        // A movie clip passes colour on to its objects itself.
        if (!dynamic_cast<CCMovieClip*>(child)) setOpacityAll(child->getChildren(), value);
        setOpacityNode(child, value);
    }
}

void TouchSprite::setOpacityNode(CCNode* node, uint8_t value) {
    const float alpha = static_cast<float>(value) / 255.0f;
    if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
        label->setOpacity(value);
    } else if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
        sprite->setOpacity(value);
    } else if (auto* flash = dynamic_cast<CCFlashSprite*>(node)) {
        // The colour is read back and only its alpha replaced, so a fade keeps the tint; with the
        // flag off, opacity is not multiplied into red, green and blue.
        flash->setOpacityModifyRGB(false);
        ccColor4F c = ccc4FFromccc3B(flash->getColor());
        c.a = alpha;
        flash->setColor(c);
    } else if (auto* clip = dynamic_cast<CCMovieClip*>(node)) {
        ccColor4F c = ccc4FFromccc3B(clip->getColor());
        c.a = alpha;
        clip->setColor(c);
    }
}

// --- flick -------------------------------------------------------------------------------------------------

void TouchSprite::startFlickIfVertical(CCTouch* touch) {
    const CCPoint offset = touch->getLocation() - m_flick.touchStart;
    if (offset.x * offset.x + offset.y * offset.y <= kFlickStartDistanceSquared) return;
    // Degrees are cut to whole numbers, so 46 to 134 counts as vertical, upwards or downwards. An
    // offset of (2, 8) has a squared length of 68 and an angle of 75 and starts a flick; (8, 2)
    // has the same length but 14 degrees and does not.
    const int degrees = static_cast<int>(std::atan2(offset.y, offset.x) * 180.0 / std::numbers::pi);
    if (std::abs(degrees) <= 45 || std::abs(degrees) >= 135) return;
    m_flick.inFlick = true;
    if (m_flick.stateTarget && m_flick.stateCallback) {
        // A member holds the value because the action passes its address on after this method has
        // returned.
        m_flickStateValue = 1;
        runAction(CCCallFuncND::create(m_flick.stateTarget, m_flick.stateCallback, &m_flickStateValue));
    }
}

void TouchSprite::followFlick(CCTouch* touch) {
    const CCPoint step = touch->getDelta();
    setPositionY(getPositionY() + step.y);
    m_flick.lastStep = step;
    const float h = getContentSize().height;
    const float d = std::fabs(touch->getLocation().y - m_flick.touchStart.y);
    // Children fade with the finger's vertical distance from the touch-down point: 255 at no
    // distance, 159 at half the sprite's height, and 64 from the full height on. A height of zero
    // takes the fixed 64 and avoids the division.
    const float value = d < h && h > 0 ? 64 + 191 * (h - d) / h : 64;
    m_flick.opacity = static_cast<uint8_t>(value);
    setOpacityAll(getChildren(), m_flick.opacity);
}

void TouchSprite::endFlick(bool snapBack, float dy) {
    CCFiniteTimeAction* scale = CCScaleTo::create(kFlickDuration, m_initScale);
    if (snapBack) {
        runActionOpacity(255, m_flick.opacity, kFlickDuration, true);
        m_flick.opacity = 255;
        // The spawn lasts as long as its longer part: with the default press duration the sprite
        // is back in place after 0.08 seconds, but flickEnded waits for the 0.5 second scale.
        CCFiniteTimeAction* back =
            CCSpawn::createWithTwoActions(scale, CCMoveTo::create(m_pressDuration, m_flick.startPosition));
        runAction(CCSequence::createWithTwoActions(
            back, CCCallFunc::create(this, callfunc_selector(TouchSprite::flickEnded))));
        m_state = kStateNormal;
        return;
    }
    // The throw goes on in the direction the sprite was moved, 80 points up for a positive dy and
    // 80 down otherwise.
    CCFiniteTimeAction* away = CCSpawn::createWithTwoActions(
        scale,
        CCMoveBy::create(kFlickDuration, CCPoint(0, dy > 0 ? kFlickThrowDistance : -kFlickThrowDistance)));
    // The owner is told of the throw before flickEnded clears the flick data, so inFlick is still
    // set during that callback.
    runAction(
        CCSequence::create(away, CCCallFunc::create(this, callfunc_selector(TouchSprite::runFlickCallback)),
                           CCCallFunc::create(this, callfunc_selector(TouchSprite::flickEnded)), nullptr));
    runActionOpacity(0, m_flick.opacity, kFlickDuration, false);
    m_flick.opacity = 15;
}

void TouchSprite::flickEnded() {
    m_flick.startPosition = CCPointZero;
    m_flick.lastStep = CCPointZero;
    // Cleared before the state callback, so an owner told of the end already finds the flick over.
    m_flick.inFlick = false;
    if (m_flick.stateTarget && m_flick.stateCallback) {
        m_flickStateValue = 0;
        (m_flick.stateTarget->*m_flick.stateCallback)(this, &m_flickStateValue);
    }
    unscheduleTicks();
}
