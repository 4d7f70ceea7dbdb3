#pragma once
// The box-expansion popup. So far only what the youkai-box-full dialog needs of it: a popup that its
// opener adds and opens, and that reports its closing through the opener's close check. The purchase
// itself comes with the shop screens; until then it closes as soon as it has opened.

#include "PopupLayer.h"

class ExpandBoxLayer : public PopupLayer {
public:
    CREATE_FUNC(ExpandBoxLayer)

    void animeIn() override {
        PopupLayer::animeIn();
        closeUnbuilt("ExpandBoxLayer");
    }

protected:
    ExpandBoxLayer() = default;
    ~ExpandBoxLayer() override = default;
};
