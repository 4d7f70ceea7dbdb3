#pragma once
// A weighted group of actions: one of an enemy turn's alternatives, chosen by its Probability among the
// turn's groups and then played in order.

#include "EnemyAction.h"

#define LV_ENEMY_ACTIONS_FIELDS(FIELD, INHERITED) \
    FIELD(Probability, Int)                       \
    FIELD(Actions, RecordArray<EnemyAction>)
// A group the server sends without actions still gets its (empty) list.
#define LV_ENEMY_ACTIONS_REPLY(KEY, READ, WITHIN) \
    KEY(Probability, "probability") READ(Actions, Always<Records<EnemyAction>>, "actions")

class EnemyActions : public CCObject {
public:
    CREATE_FUNC(EnemyActions)
    virtual bool init() { return true; }
    // Actions: EnemyAction in playing order; retained.
    LV_RECORD_FIELDS(LV_ENEMY_ACTIONS_FIELDS)
    LV_RECORD_STREAM(LV_ENEMY_ACTIONS_FIELDS)
    LV_RECORD_REPLY(EnemyActions, replyFields, LV_ENEMY_ACTIONS_REPLY)

protected:
    EnemyActions() = default;
    ~EnemyActions() override = default;
};
