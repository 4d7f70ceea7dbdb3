#pragma once
// A named entry condition of special quests: the list of its base conditions.

#include "SpecialQuestBaseConditionArray.h"

#define LV_SPECIAL_QUEST_CONDITION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                            \
    FIELD(name, String)                                          \
    FIELD(mst_special_quest_base_condition_id, RowArray<SpecialQuestBaseConditionArray>)

class SpecialQuestConditionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestConditionInfo, "id", LV_SPECIAL_QUEST_CONDITION_INFO_FIELDS)

    // A new array of the base conditions (SpecialQuestBaseConditionInfo) its references name, in list
    // order; references the base-condition table lacks are left out.
    CCArray* getSpecialQuestBaseConditionInfos() const;
};
