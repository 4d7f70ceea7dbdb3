#pragma once
// The youkai experience table ("mst_character_experience"): one curve per rarity, keyed by the decimal
// text of the rarity.

#include "RarityExperienceInfos.h"

#define LV_CHARACTER_EXPERIENCE_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_character_experience, RowDict<RarityExperienceInfos>)

class CharacterExperienceInfos : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterExperienceInfos, nullptr, LV_CHARACTER_EXPERIENCE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(CharacterExperienceInfos)

    // The row of that level of that rarity's curve; null for a rarity the table lacks or a level outside
    // its curve (below 1 or past the last row).
    CharacterExperienceInfo* getCharacterExperienceInfoInfoById(int rarity, int level) const;
};
