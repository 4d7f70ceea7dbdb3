#pragma once
// The party editor popup. So far only what the home screen needs of it: a popup its opener adds and
// opens, and that reports its closing through the opener's close check. The editor itself comes with
// the youkai screens.

#include "PopupLayer.h"

class PartyMakeLayer : public PopupLayer {
public:
    CREATE_FUNC(PartyMakeLayer)

    void animeIn() override;
    // Tells the opener at once: there is no out-animation yet.
    void animeOut() override;

protected:
    PartyMakeLayer() = default;
    ~PartyMakeLayer() override = default;
};
