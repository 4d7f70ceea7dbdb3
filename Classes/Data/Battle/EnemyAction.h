#pragma once
// One action of an enemy's turn as the server sends it: its kind, count, enemy-skill type, nine
// parameters, effect number and message. What they mean is the battle's business; this only carries them.

#include "RecordFields.h"

#define LV_ENEMY_ACTION_FIELDS(FIELD, INHERITED) \
    FIELD(Type, Int)                             \
    FIELD(Count, Int)                            \
    FIELD(SkillType, Int)                        \
    FIELD(Param1, Int)                           \
    FIELD(Param2, Int)                           \
    FIELD(Param3, Int)                           \
    FIELD(Param4, Int)                           \
    FIELD(Param5, Int)                           \
    FIELD(Param6, Int)                           \
    FIELD(Param7, Int)                           \
    FIELD(Param8, Int)                           \
    FIELD(Param9, Int)                           \
    FIELD(EffectNum, Int)                        \
    FIELD(Message, String)

class EnemyAction : public CCObject {
public:
    CREATE_FUNC(EnemyAction)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_ENEMY_ACTION_FIELDS)
    LV_RECORD_STREAM(LV_ENEMY_ACTION_FIELDS)

protected:
    EnemyAction() = default;
    ~EnemyAction() override = default;
};
