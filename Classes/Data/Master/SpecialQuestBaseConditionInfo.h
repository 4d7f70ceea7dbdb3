#pragma once
// One rule a special quest's party must keep, by condition_type with its param: 1 rarity at most param,
// 2 attribute param, 3 all five attributes, 4 species param, 5 total cost at most param, 6 fewer than
// param members, 7 no skill of class param, 8 no continue (no restriction on the party).

#include "ParameterBase.h"

#define LV_SPECIAL_QUEST_BASE_CONDITION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                                 \
    FIELD(name, String)                                               \
    FIELD(condition_type, Int)                                        \
    FIELD(param, Int)

class SpecialQuestBaseConditionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestBaseConditionInfo, "id", LV_SPECIAL_QUEST_BASE_CONDITION_INFO_FIELDS)

    enum ConditionTypes : int {
        kConditionRarity = 1,
        kConditionAttribute = 2,
        kConditionAllAttributes = 3,
        kConditionSpecies = 4,
        kConditionCost = 5,
        kConditionMemberCount = 6,
        kConditionSkillClass = 7,
        kConditionNoContinue = 8,
    };
};
