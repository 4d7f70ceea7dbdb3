#pragma once
// One normal-quest map: its picture, its name and its areas in order.

#include "NormalQuestInfo.h"

#define LV_NORMAL_QUEST_MAP_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                     \
    FIELD(image_id, Int)                                  \
    FIELD(name, String)                                   \
    FIELD(mst_normal_quest, RowArray<NormalQuestInfo>)

class NormalQuestMapInfo : public ParameterBase {
    LV_PARAMETER_CLASS(NormalQuestMapInfo, nullptr, LV_NORMAL_QUEST_MAP_INFO_FIELDS)

    // 0-based; null past the end.
    NormalQuestInfo* getNormalQuestInfoByIndex(int index) const;
    // The index of the first area with that id, or -1.
    int getIndexById(const std::string& id) const;
    NormalQuestInfo* getNormalQuestInfoById(const std::string& id) const;
    // The first area that holds the stage, or null.
    NormalQuestInfo* getNormalQuestInfoByDetailId(const std::string& detailId) const;

    int getNormalQuestMapStatus(const QuestDataArray* questData) const;
};
