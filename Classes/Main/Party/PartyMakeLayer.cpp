#include "PartyMakeLayer.h"

void PartyMakeLayer::animeIn() {
    PopupLayer::animeIn();
    closeUnbuilt("PartyMakeLayer");
}

void PartyMakeLayer::animeOut() {
    PopupLayer::animeOut();
    endAnimeOut(this);
}
