#pragma once
// The composing popup. So far only what the youkai-box-full dialog needs of it: a popup that its opener
// adds and opens, and that reports its closing through the opener's close check. The screen itself
// comes with the youkai screens; until then it closes as soon as it has opened.

#include "PopupLayer.h"

class ComposeLayer : public PopupLayer {
public:
    CREATE_FUNC(ComposeLayer)

    void animeIn() override {
        PopupLayer::animeIn();
        closeUnbuilt("ComposeLayer");
    }

protected:
    ComposeLayer() = default;
    ~ComposeLayer() override = default;
};
