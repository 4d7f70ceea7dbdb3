#include "CharacterInfos.h"

CharacterInfo* CharacterInfos::getCharacterInfoById(const std::string& id) const {
    CCDictionary* rows = getmst_character();
    return rows ? dynamic_cast<CharacterInfo*>(rows->objectForKey(id)) : nullptr;
}
