#include "PartyMakeLayer.h"

void PartyMakeLayer::animeIn() { PopupLayer::animeIn(); }

void PartyMakeLayer::animeOut() {
    PopupLayer::animeOut();
    endAnimeOut(this);
}
