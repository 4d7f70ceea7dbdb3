#pragma once
// The extra stats a youkai of one rarity gets once its bonus points are full (108).

#include "ParameterBase.h"

#define LV_CHARACTER_BONUS_MAX_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(bonus_attack, Int)                                 \
    FIELD(bonus_defense, Int)                                \
    FIELD(bonus_life, Int)                                   \
    FIELD(rarity, Int)

class CharacterBonusMaxInfo : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterBonusMaxInfo, "rarity", LV_CHARACTER_BONUS_MAX_INFO_FIELDS)
};
