#pragma once
// The small popup that shows one youkai chosen in the member picker, with decide and detail buttons. So
// far only what the picker needs of it: it is made, given the card number in PassStr1, opened, and tells
// the picker it has closed; without its page it closes at once as a cancel (Selected −1), so the picker
// stays usable.

#include "PopupLayer.h"

class PartyMemberLayer : public PopupLayer {
public:
    CREATE_FUNC(PartyMemberLayer)
    void animeIn() override;

protected:
    PartyMemberLayer() = default;
    ~PartyMemberLayer() override = default;
};
