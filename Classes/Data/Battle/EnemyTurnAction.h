#pragma once
// One turn of an attack pattern: its weighted action groups and the cached sum of their weights.

#include "EnemyActions.h"
#include "ReplyFields.h"

#define LV_ENEMY_TURN_ACTION_FIELDS(FIELD, INHERITED) \
    FIELD(TotalProb, Int)                             \
    FIELD(Actions, RecordArray<EnemyActions>)

class EnemyTurnAction : public CCObject {
public:
    CREATE_FUNC(EnemyTurnAction)
    virtual bool init() { return true; }
    // TotalProb: the sum of the groups' weights, 0 until the first choice computes it, then kept (also in
    // the kept form) and never recomputed while it is not 0. Actions: EnemyActions; retained.
    LV_RECORD_FIELDS(LV_ENEMY_TURN_ACTION_FIELDS)
    LV_RECORD_STREAM(LV_ENEMY_TURN_ACTION_FIELDS)

    // The group this turn plays, drawn from BattleRandom by weight: with r the draw, d is
    // r * 2^-31 * TotalProb in single precision, truncated; the first group whose running weight sum
    // passes d is chosen (a group of weight 0 never is). When none is (all weights 0, or d reaches the
    // total), the first group; null when the turn has no groups.
    EnemyActions* getOneTurnAction();

    // A pattern's turns as the server nests them: a list of turns, each a list of group objects. One
    // EnemyTurnAction per present turn, in order, each with a new array of its present groups.
    struct Turns {
        using Value = CCArray*;
        static bool read(const lvreply::Node& node, CCArray*& out);
    };

protected:
    EnemyTurnAction() = default;
    ~EnemyTurnAction() override = default;
};
