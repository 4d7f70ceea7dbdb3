#include "CharacterDetailLayer.h"

void CharacterDetailLayer::animeIn() { PopupLayer::animeIn(); }

void CharacterDetailLayer::animeOut() {
    PopupLayer::animeOut();
    endAnimeOut(this);
}
