#pragma once
// The virtue of special quests: the youkai it favours in the quest's battles, one base virtue each.

#include "SpecialBaseVirtueInfo.h"

#define LV_SPECIAL_VIRTUE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                   \
    FIELD(mst_privilege_effect_id, String)              \
    FIELD(mst_special_base_virtue_ids, RowArray<SpecialBaseVirtueInfo>)

class SpecialVirtueInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialVirtueInfo, "id", LV_SPECIAL_VIRTUE_INFO_FIELDS)

    // The base virtue that applies to the youkai: of the matching ones (type 1 its id, 2 its species,
    // 3 its attribute), the one of the lowest type, the first in list order among equals; null when none
    // matches or the youkai table lacks the youkai.
    SpecialBaseVirtueInfo* getAvailableSpecialBaseVirtueInfo(const std::string& characterId) const;
};
