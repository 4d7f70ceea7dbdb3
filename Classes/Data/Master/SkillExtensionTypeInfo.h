#pragma once
// One kind of skill extension: its name, icon and the unit shown after its value.

#include "ParameterBase.h"

#define LV_SKILL_EXTENSION_TYPE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                         \
    FIELD(name, String)                                       \
    FIELD(image_id, Int)                                      \
    FIELD(unit, String)

class SkillExtensionTypeInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SkillExtensionTypeInfo, nullptr, LV_SKILL_EXTENSION_TYPE_INFO_FIELDS)
};
