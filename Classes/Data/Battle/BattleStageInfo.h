#pragma once
// One stage of a battle: the enemies fought together.

#include "EnemyInfo.h"

#define LV_BATTLE_STAGE_INFO_FIELDS(FIELD, INHERITED) FIELD(Enemies, RecordArray<EnemyInfo>)

class BattleStageInfo : public CCObject {
public:
    CREATE_FUNC(BattleStageInfo)
    // Enemies: EnemyInfo; retained.
    LV_RECORD_FIELDS(LV_BATTLE_STAGE_INFO_FIELDS)
    virtual bool init() { return true; }
    LV_RECORD_STREAM(LV_BATTLE_STAGE_INFO_FIELDS)

protected:
    BattleStageInfo() = default;
    ~BattleStageInfo() override = default;
};
