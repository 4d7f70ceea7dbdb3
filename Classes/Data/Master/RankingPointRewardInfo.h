#pragma once
// One reward of a ranking event, reached at a number of points.

#include "ParameterBase.h"

#define LV_RANKING_POINT_REWARD_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                         \
    FIELD(obj_type, Int)                                      \
    FIELD(obj_id, String)                                     \
    FIELD(obj_num, Int)                                       \
    FIELD(point_threshold, Double)

class RankingPointRewardInfo : public ParameterBase {
    LV_PARAMETER_CLASS(RankingPointRewardInfo, "id", LV_RANKING_POINT_REWARD_INFO_FIELDS)
};
