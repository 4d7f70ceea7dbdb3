/*
 * Leads from the condition id stored on a SpecialQuestInfo to the condition row, whose references
 * in turn name the base conditions.
 */
#pragma once
// The entry conditions of special quests ("mst_special_quest_condition"), keyed by id.

#include "RowSearch.h"
#include "SpecialQuestConditionInfo.h"

#define LV_SPECIAL_QUEST_CONDITION_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_special_quest_condition, RowDict<SpecialQuestConditionInfo>)

class SpecialQuestConditionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestConditionInfos, nullptr, LV_SPECIAL_QUEST_CONDITION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialQuestConditionInfos)

    SpecialQuestConditionInfo* getSpecialQuestConditionInfoById(const std::string& id) const {
        // SpecialQuestInfo::canContinue takes a null from here as no restriction.
        return lvdata::rowForKey<SpecialQuestConditionInfo>(m_mst_special_quest_condition, id);
    }
};
