#pragma once
// The virtues of special quests ("mst_special_virtue"), keyed by id.

#include "RowSearch.h"
#include "SpecialVirtueInfo.h"

#define LV_SPECIAL_VIRTUE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_special_virtue, RowDict<SpecialVirtueInfo>)

class SpecialVirtueInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialVirtueInfos, nullptr, LV_SPECIAL_VIRTUE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialVirtueInfos)

    SpecialVirtueInfo* getSpecialVirtueInfoById(const std::string& id) const {
        return lvdata::rowForKey<SpecialVirtueInfo>(m_mst_special_virtue, id);
    }
    // The base virtue that the special quest's virtue gives the youkai; null when the quest table, the
    // quest, its virtue or a matching base virtue is missing.
    SpecialBaseVirtueInfo* getAvailableSpecialBaseVirtueInfo(const std::string& questId,
                                                             const std::string& characterId) const;
};
