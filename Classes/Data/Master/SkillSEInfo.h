#pragma once
// The sound effect played for a skill's effect number. Found by its key in the table (the effect number
// in decimal), not by a field.

#include "ParameterBase.h"

#define LV_SKILL_SE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(effect_num, Int)                        \
    FIELD(se_id, Int)

class SkillSEInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SkillSEInfo, nullptr, LV_SKILL_SE_INFO_FIELDS)
};
