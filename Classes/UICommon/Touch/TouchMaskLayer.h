#pragma once
// An invisible layer that stops touches from reaching anything below it, except inside its own
// rectangle and inside the rectangle of one other mask layer (its mask child): lists and clipped areas
// use it so that only their visible window takes touches. The owner sizes and places it over the window
// and gives it a touch priority that runs before the handlers it blocks.
//
// It registers with the dispatcher (swallowing what it claims) while it is on the stage.

#include "CCLayer.h"

class TouchMaskLayer : public CCLayer {
public:
    CREATE_FUNC(TouchMaskLayer)
    bool init() override;

    // The second window let through; retained.
    TouchMaskLayer* getMaskChild() const { return m_maskChild; }
    void setMaskChild(TouchMaskLayer* child) { m_maskChild = child; }
    // Off: the layer lets every touch through.
    bool getSelfMaskCheck() const { return m_selfMaskCheck; }
    void setSelfMaskCheck(bool check) { m_selfMaskCheck = check; }

    // The touch lies in (0, 0, content size) in the layer's space.
    bool checkTouchPositionContain(CCTouch* touch);

    // Claims (and so swallows) a touch outside both windows.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    TouchMaskLayer() = default;
    ~TouchMaskLayer() override = default;

private:
    CCRefPtr<TouchMaskLayer> m_maskChild;
    bool m_selfMaskCheck = true;
};
