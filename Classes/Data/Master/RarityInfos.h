#pragma once
// The rarities ("mst_rarity"), keyed by the decimal text of the rarity number.

#include "RowSearch.h"
#include "RarityInfo.h"

#define LV_RARITY_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_rarity, RowDict<RarityInfo>)

class RarityInfos : public ParameterBase {
    LV_PARAMETER_CLASS(RarityInfos, nullptr, LV_RARITY_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(RarityInfos)

    RarityInfo* getRarityInfoByRarity(int rarity) const { return lvdata::rowForNumber<RarityInfo>(m_mst_rarity, rarity); }
};
