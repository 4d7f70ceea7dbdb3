#pragma once
// The list class of special quests (special_type2) with the flags the list screens read.

#include "ParameterBase.h"

#define LV_SPECIAL_QUEST_TYPE2_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(special_type2, Int)                                \
    FIELD(kitan_flag, Int)                                   \
    FIELD(list_id, Int)

class SpecialQuestType2Info : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestType2Info, "special_type2", LV_SPECIAL_QUEST_TYPE2_INFO_FIELDS)
};
