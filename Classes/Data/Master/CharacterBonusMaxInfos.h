#pragma once
// The full-bonus extras ("mst_character_bonus_max_status"), keyed by the decimal text of the rarity.

#include "CharacterBonusMaxInfo.h"
#include "RowSearch.h"

#define LV_CHARACTER_BONUS_MAX_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_character_bonus_max_status, RowDict<CharacterBonusMaxInfo>)

class CharacterBonusMaxInfos : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterBonusMaxInfos, nullptr, LV_CHARACTER_BONUS_MAX_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(CharacterBonusMaxInfos)

    CharacterBonusMaxInfo* getCharacterBonusMaxInfoByRarity(int rarity) const {
        return lvdata::rowForNumber<CharacterBonusMaxInfo>(m_mst_character_bonus_max_status, rarity);
    }
};
