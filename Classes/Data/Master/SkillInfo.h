#pragma once
// One active skill: its energy cost from level 1 to its final level, its type (a row of mst_skill_type),
// nine parameters, its sound effect number and the extensions it can gain, in order.

#include "ParameterBase.h"
#include "SkillExtensionArray.h"

#define LV_SKILL_INFO_FIELDS(FIELD, INHERITED)           \
    FIELD(id, String)                                    \
    FIELD(name, String)                                  \
    FIELD(description, String)                           \
    FIELD(final_level, Int)                              \
    FIELD(initial_sorcery_energy, Int)                   \
    FIELD(final_sorcery_energy, Int)                     \
    FIELD(skill_type, Int)                               \
    FIELD(param1, Int)                                   \
    FIELD(param2, Int)                                   \
    FIELD(param3, Int)                                   \
    FIELD(param4, Int)                                   \
    FIELD(param5, Int)                                   \
    FIELD(param6, Int)                                   \
    FIELD(param7, Int)                                   \
    FIELD(param8, Int)                                   \
    FIELD(param9, Int)                                   \
    FIELD(effect_num, Int)                               \
    FIELD(mst_skill_extension, RowArray<SkillExtensionArray>)

class SkillInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SkillInfo, nullptr, LV_SKILL_INFO_FIELDS)

    // The energy the skill needs at a skill level, growing linearly from the initial to the final value.
    int getSorceryEnergy(int level) const;
};
