#pragma once
// The special quests ("mst_special_quest"), in file order.

#include <vector>

#include "SpecialQuestInfo.h"

#define LV_SPECIAL_QUEST_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_special_quest, RowArray<SpecialQuestInfo>)

class SpecialQuestInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestInfos, nullptr, LV_SPECIAL_QUEST_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialQuestInfos)

    // A new array of the quests open now by their own rule, in table order.
    CCArray* getActiveQuests() const;
    // The index of the quest with that id, or -1.
    int getIndexById(const std::string& id) const;
    // 0-based; null past the end.
    SpecialQuestInfo* getSpecialQuestInfoByIndex(int index) const;
    SpecialQuestInfo* getSpecialQuestInfoById(const std::string& id) const;
    // The first quest holding that stage, or null.
    SpecialQuestInfo* getSpecialQuestInfoByDetailId(const std::string& detailId) const;
    SpecialQuestDetailInfo* getSpecialQuestDetailInfoByDetailId(const std::string& detailId) const;
    // The smallest stamina among the quest's stages; 0 for an unknown quest or one without stages.
    int getMinStaminaById(const std::string& id) const;
    // For each active quest, the effect number of its privilege effect when that is a footer effect, in
    // the order of the active quests; empty without the privilege-effect table.
    std::vector<int> getFooterEffects() const;
};
