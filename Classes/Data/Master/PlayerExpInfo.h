#pragma once
// One player rank of the experience table: the experience and the limits that come with the rank.

#include "ParameterBase.h"

#define LV_PLAYER_EXP_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(experience, Int)                          \
    FIELD(level, Int)                               \
    FIELD(max_cost, Int)                            \
    FIELD(max_friend, Int)                          \
    FIELD(max_stamina, Int)

class PlayerExpInfo : public ParameterBase {
    LV_PARAMETER_CLASS(PlayerExpInfo, nullptr, LV_PLAYER_EXP_INFO_FIELDS)
};
