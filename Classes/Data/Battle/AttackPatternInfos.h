#pragma once
// One attack pattern of an enemy: the turns it plays while the enemy's remaining life, in percent of its
// maximum, is at least LifeRate. The battle tries an enemy's patterns in order and takes the first whose
// LifeRate the enemy's life reaches; the turn counter belongs to the enemy, not to the pattern.

#include "EnemyTurnAction.h"

#define LV_ATTACK_PATTERN_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(LifeRate, Int)                                 \
    FIELD(TurnActions, RecordArray<EnemyTurnAction>)
// A pattern without "pattern" keeps no turn array.
#define LV_ATTACK_PATTERN_INFOS_REPLY(KEY, READ, WITHIN) \
    KEY(LifeRate, "life_rate") READ(TurnActions, EnemyTurnAction::Turns, "pattern")

class AttackPatternInfos : public CCObject {
public:
    CREATE_FUNC(AttackPatternInfos)
    virtual bool init() { return true; }
    // TurnActions: EnemyTurnAction, one per turn in playing order; retained.
    LV_RECORD_FIELDS(LV_ATTACK_PATTERN_INFOS_FIELDS)
    LV_RECORD_STREAM(LV_ATTACK_PATTERN_INFOS_FIELDS)
    LV_RECORD_REPLY(AttackPatternInfos, replyFields, LV_ATTACK_PATTERN_INFOS_REPLY)

protected:
    AttackPatternInfos() = default;
    ~AttackPatternInfos() override = default;
};
