#pragma once
// The item costs of the seals ("mst_special_quest_seals_detail"), keyed by the row's id.

#include "SpecialQuestSealsDetailInfo.h"

#define LV_SPECIAL_QUEST_SEALS_DETAIL_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_special_quest_seals_detail, RowDict<SpecialQuestSealsDetailInfo>)

class SpecialQuestSealsDetailInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestSealsDetailInfos, nullptr, LV_SPECIAL_QUEST_SEALS_DETAIL_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialQuestSealsDetailInfos)

    // A new array of every item row of that seal, in the dictionary's order; empty when none.
    CCArray* getSpecialQuestSealsDetailInfoById(const std::string& sealId) const;
};
