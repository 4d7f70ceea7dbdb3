#pragma once
// One leader skill: its kind and up to nine parameters, read by kind (the party rules and the battle
// each apply their own kinds).

#include "ParameterBase.h"

#define LV_LEADER_SKILL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                 \
    FIELD(name, String)                               \
    FIELD(description, String)                        \
    FIELD(effect_num, Int)                            \
    FIELD(leader_skill_type, Int)                     \
    FIELD(param1, Int)                                \
    FIELD(param2, Int)                                \
    FIELD(param3, Int)                                \
    FIELD(param4, Int)                                \
    FIELD(param5, Int)                                \
    FIELD(param6, Int)                                \
    FIELD(param7, Int)                                \
    FIELD(param8, Int)                                \
    FIELD(param9, Int)

class LeaderSkillInfo : public ParameterBase {
    LV_PARAMETER_CLASS(LeaderSkillInfo, "id", LV_LEADER_SKILL_INFO_FIELDS)
};
