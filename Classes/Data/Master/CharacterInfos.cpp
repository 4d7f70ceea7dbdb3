#include "CharacterInfos.h"

CharacterInfos* CharacterInfos::deserialize(const std::string& path) {
    CharacterInfos* table = ParameterBase::loadFromJsonFile<CharacterInfos>(path);
    if (table && table->m_mst_character)
        for (const CCDictElement& e : *table->m_mst_character)
            if (auto* row = dynamic_cast<CharacterInfo*>(e.getObject())) row->copyData();
    return table;
}
