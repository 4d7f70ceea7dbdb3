#pragma once
// The start state of one symbol the animation player built, so that its scene can be rewound.

#include "CCGeometry.h"
#include "CCObject.h"

class CCFrameSetting : public CCObject {
public:
    static CCFrameSetting* create();

    int kind = -1;  // 2 graphic, 3 movie clip, 4 button, -1 unset
    CCSize contentSize;
    CCPoint anchorPoint{0.5f, 0.5f};
    CCPoint position{0, 0};
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    bool visible = true;
    ccColor4F color{1, 1, 1, 1};
    ccColor4F offsetColor{0, 0, 0, 0};
    bool flipX = false, flipY = false;

protected:
    CCFrameSetting() = default;
};
