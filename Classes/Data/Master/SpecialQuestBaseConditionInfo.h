#pragma once
// One rule a special quest's party must keep, by condition_type with its param: 1 rarity at most param,
// 2 attribute param, 3 all five attributes, 4 species param, 5 total cost at most param, 6 fewer than
// param members, 7 no skill of class param, 8 no continue (no restriction on the party).

#include <string>
#include <vector>

#include "ParameterBase.h"

class MyCharacter;
class MyParty;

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

    // Whether the party keeps the rule. For rarity, attribute, species, member count and skill class the
    // party-slot id of every member that breaks it is appended to failedDetailIds, in slot order; the
    // all-attributes and cost rules append nothing. The helper counts for all attributes and member
    // count only; empty slots never count.
    bool isConditionClear(const MyParty* party, std::vector<std::string>& failedDetailIds) const;
    // The rule for one youkai: attribute, species and skill class apply; any other type passes.
    bool isConditionClear(const MyCharacter* youkai) const;

    // The one-youkai tests; each passes for a null youkai, one the master table lacks, and (skill
    // class) one without a skill type. Only skill classes 1 and 2 restrict.
    bool isRarityConditionClear(const MyCharacter* youkai) const;
    bool isAttributeConditionClear(const MyCharacter* youkai) const;
    bool isSpeciesConditionClear(const MyCharacter* youkai) const;
    bool isSkillClassConditionClear(const MyCharacter* youkai) const;
};
