#pragma once
// A condition's reference to one of its base conditions.

#include "ParameterBase.h"

class SpecialQuestBaseConditionInfo;

#define LV_SPECIAL_QUEST_BASE_CONDITION_ARRAY_FIELDS(FIELD, INHERITED) FIELD(id, String)

class SpecialQuestBaseConditionArray : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestBaseConditionArray, nullptr, LV_SPECIAL_QUEST_BASE_CONDITION_ARRAY_FIELDS)

    // The base condition named, from the hub's table; null without the table or the row.
    SpecialQuestBaseConditionInfo* getSpecialQuestBaseConditionInfo() const;
};
