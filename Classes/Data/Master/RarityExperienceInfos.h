#pragma once
// The experience curve of one rarity: its levels in order from level 1 (level n is element n - 1).

#include "CharacterExperienceInfo.h"

#define LV_RARITY_EXPERIENCE_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(rarity, Int)                                      \
    FIELD(level, RowArray<CharacterExperienceInfo>)

class RarityExperienceInfos : public ParameterBase {
    LV_PARAMETER_CLASS(RarityExperienceInfos, "rarity", LV_RARITY_EXPERIENCE_INFOS_FIELDS)
};
