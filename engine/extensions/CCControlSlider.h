#pragma once
// A horizontal slider: a track picture, a progress picture that fills the track up to the thumb, and a
// thumb the player drags. The slider is as big as its track.
//
// Values: the slider runs from the minimum to the maximum; the value is kept within the allowed range,
// which is the minimum..maximum range narrowed by the allowed minimum and maximum. Setting the minimum or
// the maximum also sets the allowed one; a minimum at or above the maximum moves the other end one unit
// away. Every change of the value (from code or a touch) sends CCControlEventValueChanged; setting the
// same value again sends nothing.
//
// Touches: a touch that begins on the slider (its track or its thumb) moves the thumb there and then
// follows the finger; positions beyond the track's ends give the ends' values.

#include "CCControl.h"

class CCSprite;

class CCControlSlider : public CCControl {
public:
    // Pictures by file; null (logged) when one cannot be loaded.
    static CCControlSlider* create(const char* trackFile, const char* progressFile, const char* thumbFile);
    static CCControlSlider* create(CCSprite* track, CCSprite* progress, CCSprite* thumb);
    [[nodiscard]] virtual bool initWithSprites(CCSprite* track, CCSprite* progress, CCSprite* thumb);

    void setValue(float value);
    float getValue() const { return m_value; }
    void setMinimumValue(float minimum);
    float getMinimumValue() const { return m_minimumValue; }
    void setMaximumValue(float maximum);
    float getMaximumValue() const { return m_maximumValue; }
    void setMinimumAllowedValue(float minimum);
    float getMinimumAllowedValue() const { return m_minimumAllowedValue; }
    void setMaximumAllowedValue(float maximum);
    float getMaximumAllowedValue() const { return m_maximumAllowedValue; }

    CCSprite* getBackgroundSprite() const { return m_pBackgroundSprite; }
    CCSprite* getProgressSprite() const { return m_pProgressSprite; }
    CCSprite* getThumbSprite() const { return m_pThumbSprite; }

    void setEnabled(bool enabled) override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    CCControlSlider() = default;
    ~CCControlSlider() override = default;

    // The value at a point of the slider's own space.
    float valueForLocation(const CCPoint& location) const;
    // Clamps the value into the allowed range and places thumb and progress; sends the event when the
    // value changed.
    void applyValue(float value, bool forceLayout);
    void layout();

    CCSprite* m_pBackgroundSprite = nullptr;  // children: retained through the child list
    CCSprite* m_pProgressSprite = nullptr;
    CCSprite* m_pThumbSprite = nullptr;
    float m_value = 0;
    float m_minimumValue = 0;
    float m_maximumValue = 1;
    float m_minimumAllowedValue = 0;
    float m_maximumAllowedValue = 1;
    CCTouch* m_pTouch = nullptr;
};
