#pragma once
// The normal quests ("mst_normal_quest_map"): maps, their areas and the areas' stages, each level in
// file order. Screens walk it by index and look stages up by id.

#include "NormalQuestMapInfo.h"

#define LV_NORMAL_QUEST_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_normal_quest_map, RowArray<NormalQuestMapInfo>)

class NormalQuestInfos : public ParameterBase {
    LV_PARAMETER_CLASS(NormalQuestInfos, nullptr, LV_NORMAL_QUEST_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(NormalQuestInfos)

    // 0-based; null past the end.
    NormalQuestMapInfo* getNormalQuestMapInfoByIndex(int index) const;
    // The index of the first map with that id, or -1.
    int getIndexById(const std::string& id) const;
    NormalQuestMapInfo* getNormalQuestMapInfoById(const std::string& id) const;
    // Through the tree by stage id: the first map holding it, its first area holding it, the stage; null
    // when no map holds it.
    NormalQuestMapInfo* getNormalQuestMapInfoByDetailId(const std::string& detailId) const;
    NormalQuestInfo* getNormalQuestInfoByDetailId(const std::string& detailId) const;
    NormalQuestDetailInfo* getNormalQuestDetailInfoByDetailId(const std::string& detailId) const;
};
