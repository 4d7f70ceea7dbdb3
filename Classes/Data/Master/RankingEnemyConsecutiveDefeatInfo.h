#pragma once
// The point rate for a number of enemies defeated in a row, in units of 1/10000.

#include "ParameterBase.h"

#define LV_RANKING_ENEMY_CONSECUTIVE_DEFEAT_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(consecutive_defeat_count, Int)                                  \
    FIELD(defeat_point_rate, Int)

class RankingEnemyConsecutiveDefeatInfo : public ParameterBase {
    LV_PARAMETER_CLASS(RankingEnemyConsecutiveDefeatInfo, "consecutive_defeat_count",
                       LV_RANKING_ENEMY_CONSECUTIVE_DEFEAT_INFO_FIELDS)
};
