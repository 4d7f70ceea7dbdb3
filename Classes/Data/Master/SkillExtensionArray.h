#pragma once
// One extension reference of a skill: the id of a row of mst_skill_extension.

#include "ParameterBase.h"

#define LV_SKILL_EXTENSION_ARRAY_FIELDS(FIELD, INHERITED) FIELD(id, String)

class SkillExtensionArray : public ParameterBase {
    LV_PARAMETER_CLASS(SkillExtensionArray, nullptr, LV_SKILL_EXTENSION_ARRAY_FIELDS)
};
