#pragma once
// The seals ("mst_special_quest_seals"), keyed by id.

#include "SpecialQuestSealsInfo.h"

#define LV_SPECIAL_QUEST_SEALS_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_special_quest_seals, RowDict<SpecialQuestSealsInfo>)

class SpecialQuestSealsInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestSealsInfos, nullptr, LV_SPECIAL_QUEST_SEALS_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialQuestSealsInfos)

    // A new array of the seals open now, in the dictionary's order.
    CCArray* getAvailableSpecialQuestSealsInfos() const;
};
