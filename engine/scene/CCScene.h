#pragma once
// The root of what the director shows. A scene covers the window: it is positioned by its corner and
// sized to the design resolution when it is made.

#include "CCNode.h"

class CCScene : public CCNode {
public:
    static CCScene* create();
    bool init() override;

protected:
    CCScene();
};
