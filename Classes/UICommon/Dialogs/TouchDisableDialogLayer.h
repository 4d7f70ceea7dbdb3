#pragma once
// A full-screen touch blocker: below every menu (priority −129), it claims every touch while its touch
// is on and draws nothing. The main scene keeps one and switches its touch during screen changes.

#include "CCLayer.h"

class TouchDisableDialogLayer : public CCLayer {
public:
    static constexpr int kTouchPriority = -129;

    static TouchDisableDialogLayer* create();
    [[nodiscard]] bool init() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    TouchDisableDialogLayer() = default;
    ~TouchDisableDialogLayer() override = default;
};
