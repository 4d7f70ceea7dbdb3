#include "CharacterDetailLayer.h"

void CharacterDetailLayer::animeIn() {
    PopupLayer::animeIn();
    closeUnbuilt("CharacterDetailLayer");
}

void CharacterDetailLayer::animeOut() {
    PopupLayer::animeOut();
    endAnimeOut(this);
}
