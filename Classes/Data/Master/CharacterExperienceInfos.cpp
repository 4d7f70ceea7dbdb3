#include "CharacterExperienceInfos.h"

#include "RowSearch.h"

CharacterExperienceInfo* CharacterExperienceInfos::getCharacterExperienceInfoInfoById(int rarity, int level) const {
    auto* curve = lvdata::rowForNumber<RarityExperienceInfos>(getmst_character_experience(), rarity);
    return curve ? lvdata::rowAt<CharacterExperienceInfo>(curve->getlevel(), level - 1) : nullptr;
}
