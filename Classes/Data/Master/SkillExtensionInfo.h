#pragma once
// One extra effect a skill can gain (an uchouten): its kind (a row of mst_skill_extension_type), value
// and description.

#include "ParameterBase.h"

#define LV_SKILL_EXTENSION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                    \
    FIELD(skill_type, Int)                               \
    FIELD(mst_skill_extension_type_id, String)           \
    FIELD(param_value, Int)                              \
    FIELD(param_num, Int)                                \
    FIELD(description, String)

class SkillExtensionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SkillExtensionInfo, nullptr, LV_SKILL_EXTENSION_INFO_FIELDS)
};
