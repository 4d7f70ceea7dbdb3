#pragma once
// What the battle tests put in the hub: the battle party, and a battle of one stage.

#include <vector>

#include "BattleInfo.h"
#include "BattleStageInfo.h"
#include "CCArray.h"
#include "GameManager.h"
#include "MyParty.h"
#include "MyPartyDetail.h"

namespace battletest {

// The hub's battle party made of these card numbers, position by position ("0" an empty position).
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

// The hub's battle: one stage of these enemies (EnemyInfo) on background 1000.
inline void setOneStageBattle(CCArray* enemies, bool ranking = false) {
    BattleStageInfo* stage = BattleStageInfo::create();
    stage->setEnemies(enemies);
    CCArray* stages = CCArray::create();
    stages->addObject(stage);
    BattleInfo* info = BattleInfo::create();
    info->setBattleStages(stages);
    info->setBattleBackgroundId("1000");
    info->setIsRanking(ranking);
    GameManager::sharedGameManager()->setBattleInfo(info);
}

}  // namespace battletest
