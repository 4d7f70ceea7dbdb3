#pragma once
// One item a seal costs: which item and how many.

#include "ParameterBase.h"

#define LV_SPECIAL_QUEST_SEALS_DETAIL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                               \
    FIELD(mst_special_quest_seals_id, String)                       \
    FIELD(mst_item_id, String)                                      \
    FIELD(item_num, Int)

class SpecialQuestSealsDetailInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestSealsDetailInfo, "id", LV_SPECIAL_QUEST_SEALS_DETAIL_INFO_FIELDS)
};
