/*
 * Keeps the base-condition rows in a dictionary, so that the id held by a
 * SpecialQuestBaseConditionArray leads to its row by key.
 */
#pragma once
// The base conditions of special quests ("mst_special_quest_base_condition"), keyed by id.

#include "RowSearch.h"
#include "SpecialQuestBaseConditionInfo.h"

#define LV_SPECIAL_QUEST_BASE_CONDITION_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_special_quest_base_condition, RowDict<SpecialQuestBaseConditionInfo>)

class SpecialQuestBaseConditionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestBaseConditionInfos, nullptr, LV_SPECIAL_QUEST_BASE_CONDITION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialQuestBaseConditionInfos)

    SpecialQuestBaseConditionInfo* getSpecialQuestBaseConditionInfoById(const std::string& id) const {
        // Callers must expect null for an id without a row; SpecialQuestConditionInfo leaves such
        // references out of its list.
        return lvdata::rowForKey<SpecialQuestBaseConditionInfo>(m_mst_special_quest_base_condition, id);
    }
};
