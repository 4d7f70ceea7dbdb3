/*
 * Turns touches along a track into a value and shows that value by the thumb's place and the
 * progress picture's width. Setters and touches alike go through applyValue, which clamps, stores,
 * lays out and then sends ValueChanged, the one event sent here. valueForLocation maps a place to
 * a value and layout maps it back, both on the full minimum-to-maximum scale. m_pTouch holds the
 * one touch being followed and is null between drags.
 */
#include "CCControlSlider.h"

#include <algorithm>
#include <cmath>

#include "CCLog.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTouch.h"

CCControlSlider* CCControlSlider::create(const char* trackFile, const char* progressFile,
                                         const char* thumbFile) {
    CCSprite* track = CCSprite::create(trackFile);
    CCSprite* progress = CCSprite::create(progressFile);
    CCSprite* thumb = CCSprite::create(thumbFile);
    if (!track || !progress || !thumb) {
        CCLogError("CCControlSlider", "slider pictures '%s', '%s', '%s': one cannot be loaded",
                   trackFile ? trackFile : "", progressFile ? progressFile : "", thumbFile ? thumbFile : "");
        return nullptr;
    }
    return create(track, progress, thumb);
}

CCControlSlider* CCControlSlider::create(CCSprite* track, CCSprite* progress, CCSprite* thumb) {
    auto* slider = new CCControlSlider();
    if (slider->initWithSprites(track, progress, thumb)) {
        slider->autorelease();
        return slider;
    }
    slider->release();
    return nullptr;
}

bool CCControlSlider::initWithSprites(CCSprite* track, CCSprite* progress, CCSprite* thumb) {
    if (!track || !progress || !thumb) {
        CCLogError("CCControlSlider", "a slider needs a track, a progress and a thumb picture");
        return false;
    }
    if (!CCControl::init()) return false;
    m_pBackgroundSprite = track;
    m_pProgressSprite = progress;
    m_pThumbSprite = thumb;
    // The track's size becomes the slider's size, and with it the length of the value scale and
    // the touch area.
    setContentSize(track->getContentSize());
    const CCSize size = getContentSize();
    track->setAnchorPoint(CCPoint(0.5f, 0.5f));
    track->setPosition(size.width / 2, size.height / 2);
    addChild(track);
    // Anchored at its left edge, the picture keeps its start at x = 0 when layout changes its
    // width.
    progress->setAnchorPoint(CCPoint(0, 0.5f));
    progress->setPosition(0, size.height / 2);
    addChild(progress);
    thumb->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(thumb);
    m_minimumValue = m_minimumAllowedValue = 0;
    m_maximumValue = m_maximumAllowedValue = 1;
    // Forced, because the value may already equal the minimum, and without a layout the thumb
    // would have no place yet.
    applyValue(m_minimumValue, true);
    return true;
}

void CCControlSlider::setValue(float value) { applyValue(value, false); }

// Keeps the range above zero by pushing the maximum up: from 0..1, a minimum of 5 gives 5..6, and
// a value of 0 moves to 5 and sends ValueChanged. The allowed minimum is overwritten too, so set
// it after this call.
void CCControlSlider::setMinimumValue(float minimum) {
    m_minimumValue = minimum;
    m_minimumAllowedValue = minimum;
    if (m_minimumValue >= m_maximumValue) {
        m_maximumValue = m_minimumValue + 1;
        m_maximumAllowedValue = m_maximumValue;
    }
    applyValue(m_value, true);
}

// Mirror of setMinimumValue: from 0..1, a maximum of -2 gives -3..-2, and a value of 0 becomes -2.
void CCControlSlider::setMaximumValue(float maximum) {
    m_maximumValue = maximum;
    m_maximumAllowedValue = maximum;
    if (m_maximumValue <= m_minimumValue) {
        m_minimumValue = m_maximumValue - 1;
        m_minimumAllowedValue = m_minimumValue;
    }
    applyValue(m_value, true);
}

// Limits the value but not the scale: on 0..10 with an allowed minimum of 2, the thumb stops at a
// fifth of the track instead of its start.
void CCControlSlider::setMinimumAllowedValue(float minimum) {
    m_minimumAllowedValue = minimum;
    applyValue(m_value, true);
}

void CCControlSlider::setMaximumAllowedValue(float maximum) {
    m_maximumAllowedValue = maximum;
    applyValue(m_value, true);
}

void CCControlSlider::applyValue(float value, bool forceLayout) {
    float lo = std::max(m_minimumValue, m_minimumAllowedValue);
    float hi = std::min(m_maximumValue, m_maximumAllowedValue);
    // When the limits cross, the lower one wins and the value is pinned to it.
    if (hi < lo) hi = lo;
    if (std::isnan(value)) value = lo;
    value = std::min(hi, std::max(lo, value));
    // Compared after clamping, so dragging on past an end sends no further events.
    const bool changed = value != m_value;
    m_value = value;
    if (changed || forceLayout) layout();
    // Sent last, so a handler reads the new value and sees the thumb in place. A handler may call
    // setValue; the nested call sends again only if the value really changes.
    if (changed) sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlSlider::layout() {
    if (!m_pThumbSprite || !m_pProgressSprite) return;
    const CCSize size = getContentSize();
    const float range = m_maximumValue - m_minimumValue;
    // On a track 200 wide with range 0..10, a value of 2.5 gives share 0.25 and x = 50, so the
    // progress picture is cut to 50, or to its own width if that is less.
    const float share = range > 0 ? std::clamp((m_value - m_minimumValue) / range, 0.f, 1.f) : 0.f;
    const float x = share * size.width;
    m_pThumbSprite->setPosition(x, size.height / 2);
    // The progress picture shows its left part, as wide as the thumb's distance from the start.
    CCRect rect = m_pProgressSprite->getTextureRect();
    // The full width comes from the texture, because the current rect was already shortened by
    // earlier layouts and could not grow back.
    const CCSize full =
        m_pProgressSprite->getTexture() ? m_pProgressSprite->getTexture()->getContentSize() : rect.size;
    rect.size.width = std::min(x, full.width - rect.origin.x);
    m_pProgressSprite->setTextureRect(rect, m_pProgressSprite->isTextureRectRotated(), rect.size);
}

// Reverse of layout: x = 50 on a track 200 wide with range 0..10 gives 2.5. Places beyond the ends
// count as the ends, and the allowed limits are left to applyValue.
float CCControlSlider::valueForLocation(const CCPoint& location) const {
    const float width = getContentSize().width;
    const float share = width > 0 ? std::clamp(location.x / width, 0.f, 1.f) : 0.f;
    return m_minimumValue + share * (m_maximumValue - m_minimumValue);
}

void CCControlSlider::setEnabled(bool enabled) {
    CCControl::setEnabled(enabled);
    // Disabling in mid-drag lets go of the touch. Its later move and end calls no longer match
    // m_pTouch and are ignored, and the value stays where it was.
    if (!enabled && m_pTouch) {
        m_pTouch = nullptr;
        setHighlighted(false);
    }
}

bool CCControlSlider::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    (void)event;
    // One touch at a time: while m_pTouch is set, a second finger is refused.
    if (m_pTouch || !isEnabled() || !hasVisibleParents()) return false;
    const CCPoint p = getTouchLocation(touch);
    // The thumb reaches past the track's ends by half its width; touches on it count.
    const CCRect thumb = m_pThumbSprite->boundingBox();
    // The track starts at (0, 0) because p is in the slider's own space, which is also the space
    // of the thumb's bounding box, as the thumb is a child.
    const CCRect track(0, 0, getContentSize().width, getContentSize().height);
    if (!track.containsPoint(p) && !thumb.containsPoint(p)) return false;
    // Set before applyValue, whose handlers may call setEnabled(false) and must find the touch
    // there to drop it.
    m_pTouch = touch;
    setHighlighted(true);
    applyValue(valueForLocation(p), false);
    return true;
}

void CCControlSlider::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    applyValue(valueForLocation(getTouchLocation(touch)), false);
}

void CCControlSlider::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    // Applies the final place while the slider is still highlighted, so a handler can tell that
    // this change belongs to the drag.
    applyValue(valueForLocation(getTouchLocation(touch)), false);
    m_pTouch = nullptr;
    setHighlighted(false);
}

// The place of a cancelled touch is not read, and the value from before the drag is not restored:
// the last one applied stays.
void CCControlSlider::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    m_pTouch = nullptr;
    setHighlighted(false);
}
