#pragma once
// One stage of a battle: the enemies fought together.

#include "EnemyInfo.h"

#define LV_BATTLE_STAGE_INFO_FIELDS(FIELD, INHERITED) FIELD(Enemies, RecordArray<EnemyInfo>)
// A stage the server sends gets its enemy array even without "enemy".
#define LV_BATTLE_STAGE_INFO_REPLY(KEY, READ, WITHIN) READ(Enemies, Always<Records<EnemyInfo>>, "enemy")

class BattleStageInfo : public CCObject {
public:
    CREATE_FUNC(BattleStageInfo)
    // Enemies: EnemyInfo; retained.
    LV_RECORD_FIELDS(LV_BATTLE_STAGE_INFO_FIELDS)
    virtual bool init() { return true; }
    LV_RECORD_STREAM(LV_BATTLE_STAGE_INFO_FIELDS)
    LV_RECORD_REPLY(BattleStageInfo, replyFields, LV_BATTLE_STAGE_INFO_REPLY)

    // The stage list of a quest start: one stage per element in the reply's order, an empty (null)
    // element giving a stage with no enemy array, so the stage count is the list's length.
    struct Stages {
        using Value = CCArray*;
        static bool read(const lvreply::Node& node, CCArray*& out);
        static CCArray* empty() { return CCArray::create(); }
    };

protected:
    BattleStageInfo() = default;
    ~BattleStageInfo() override = default;
};
