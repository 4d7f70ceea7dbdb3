#pragma once
// The hub's battle party made of these card numbers, position by position ("0" an empty position).

#include <vector>

#include "CCArray.h"
#include "GameManager.h"
#include "MyParty.h"
#include "MyPartyDetail.h"

namespace battletest {

inline void setBattleParty(const std::vector<const char*>& cardNos) {
    MyParty* party = MyParty::create();
    CCArray* details = CCArray::create();
    for (const char* no : cardNos) {
        MyPartyDetail* d = MyPartyDetail::create();
        d->setMyCardNo(no);
        details->addObject(d);
    }
    party->setPartyDetails(details);
    GameManager::sharedGameManager()->setBattleParty(party);
}

}  // namespace battletest
