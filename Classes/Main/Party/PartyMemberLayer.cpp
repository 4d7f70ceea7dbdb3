#include "PartyMemberLayer.h"

#include "CCLog.h"

void PartyMemberLayer::animeIn() {
    PopupLayer::animeIn();
    CCLogError("PartyMemberLayer", "no member page yet for card '%s': closed as a cancel", getPassStr1().c_str());
    setSelected(-1);
    animeOut();
    endAnimeOut(this);
}
