#pragma once
// The plain layer that holds one scene's nodes.

#include "CCFlashBatchContainer.h"
#include "CCLayer.h"

class CCFlashLayer : public CCFlashBatchContainer<CCLayer> {
public:
    static CCFlashLayer* create();

protected:
    CCFlashLayer() = default;
};
