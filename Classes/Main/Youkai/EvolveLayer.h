#pragma once
// The evolution popup of the youkai menu. So far only what the menu needs of it: a popup it adds and
// opens, and that reports its closing through the opener's close check; without its page it closes at
// once, so the menu goes on.

#include "PopupLayer.h"

class EvolveLayer : public PopupLayer {
public:
    CREATE_FUNC(EvolveLayer)
    void animeIn() override;

protected:
    EvolveLayer() = default;
    ~EvolveLayer() override = default;
};
