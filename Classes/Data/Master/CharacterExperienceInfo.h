#pragma once
// One level of one rarity's experience curve: the experience that carries a youkai from this level to
// the next.

#include "ParameterBase.h"

#define LV_CHARACTER_EXPERIENCE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(experience, Int)                                    \
    FIELD(level, Int)                                         \
    FIELD(rarity, Int)

class CharacterExperienceInfo : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterExperienceInfo, nullptr, LV_CHARACTER_EXPERIENCE_INFO_FIELDS)
};
