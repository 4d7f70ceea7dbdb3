#pragma once
// One action of an enemy's turn as the server sends it: its kind, count, enemy-skill type, nine
// parameters, effect number and message. What they mean is the battle's business; this only carries them.

#include "RecordFields.h"
#include "ReplyFields.h"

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
#define LV_ENEMY_ACTION_REPLY(KEY, READ, WITHIN)                                                            \
    KEY(Type, "type") KEY(Count, "count") KEY(SkillType, "skill_type") KEY(Param1, "param1")              \
    KEY(Param2, "param2") KEY(Param3, "param3") KEY(Param4, "param4") KEY(Param5, "param5")               \
    KEY(Param6, "param6") KEY(Param7, "param7") KEY(Param8, "param8") KEY(Param9, "param9")               \
    KEY(EffectNum, "effect_num") KEY(Message, "message")

class EnemyAction : public CCObject {
public:
    CREATE_FUNC(EnemyAction)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_ENEMY_ACTION_FIELDS)
    LV_RECORD_STREAM(LV_ENEMY_ACTION_FIELDS)
    LV_RECORD_REPLY(EnemyAction, replyFields, LV_ENEMY_ACTION_REPLY)

protected:
    EnemyAction() = default;
    ~EnemyAction() override = default;
};
