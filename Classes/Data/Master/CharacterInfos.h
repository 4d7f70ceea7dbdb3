#pragma once
// The youkai master table ("mst_character"): rows keyed by the decimal text of the youkai id. A load
// from JSON copies every row's stat ints into their twins (CharacterInfo::copyData); the cache keeps the
// twins themselves.

#include "CharacterInfo.h"
#include "RowSearch.h"

#define LV_CHARACTER_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_character, RowDict<CharacterInfo>)

class CharacterInfos : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterInfos, nullptr, LV_CHARACTER_INFOS_FIELDS)

public:
    using ParameterBase::deserialize;
    // The table from its master JSON file, with the stat twins filled; null when the file gives no table.
    static CharacterInfos* deserialize(const std::string& path);

    // The row of that youkai id, or null.
    CharacterInfo* getCharacterInfoById(const std::string& id) const {
        return lvdata::rowForKey<CharacterInfo>(m_mst_character, id);
    }
};
