#include "EvolveLayer.h"

#include "CCLog.h"

void EvolveLayer::animeIn() {
    PopupLayer::animeIn();
    CCLogError("EvolveLayer", "no evolution page yet: closed at once");
    setSelected(-1);
    animeOut();
    endAnimeOut(this);
}
