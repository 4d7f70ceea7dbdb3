#pragma once
// The party editor popup. So far only what the home screen needs of it: a popup its opener adds and
// opens, and that reports its closing through the opener's close check. Until the editor itself comes
// with the youkai screens, it closes as soon as it has opened, and the home does not open it on its own.

#include "PopupLayer.h"

class PartyMakeLayer : public PopupLayer {
public:
    CREATE_FUNC(PartyMakeLayer)
    // Whether the editor can mend a party yet: the home's entry opens it for a party over the cost
    // limit only when it can, or the entry would open it again on every close.
    static constexpr bool kEditsParties = false;

    void animeIn() override;
    // Tells the opener at once: there is no out-animation yet.
    void animeOut() override;

protected:
    PartyMakeLayer() = default;
    ~PartyMakeLayer() override = default;
};
