#include "CharacterExperienceInfos.h"

#include "ParameterRows.h"

CharacterExperienceInfo* CharacterExperienceInfos::getCharacterExperienceInfoInfoById(int rarity, int level) const {
    auto* curve = lvparam::rowForNumber<RarityExperienceInfos>(getmst_character_experience(), rarity);
    return curve ? lvparam::rowAtIndex<CharacterExperienceInfo>(curve->getlevel(), level - 1) : nullptr;
}
