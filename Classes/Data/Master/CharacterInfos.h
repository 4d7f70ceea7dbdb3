#pragma once
// The youkai master table ("mst_character"): rows keyed by the decimal text of the youkai id.
// Not yet registered for the start-up load: its row class is still partial, and a cache written from a
// partial row would have to be thrown away once the full row exists.

#include "CharacterInfo.h"

#define LV_CHARACTER_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_character, RowDict<CharacterInfo>)

class CharacterInfos : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterInfos, nullptr, LV_CHARACTER_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(CharacterInfos)

    // The row of that youkai id, or null.
    CharacterInfo* getCharacterInfoById(const std::string& id) const;
};
