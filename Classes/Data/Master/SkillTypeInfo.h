#pragma once
// How a skill type attacks and what it affects. The row has no id of its own: it is found by its key in
// the table.

#include "ParameterBase.h"

#define LV_SKILL_TYPE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(attack_type, Int)                         \
    FIELD(effect_type, Int)                         \
    FIELD(skill_type, Int)                          \
    FIELD(skill_class, Int)

class SkillTypeInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SkillTypeInfo, nullptr, LV_SKILL_TYPE_INFO_FIELDS)
};
