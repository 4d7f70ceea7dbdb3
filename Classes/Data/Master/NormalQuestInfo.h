#pragma once
// One area of a normal-quest map: its place on the map, the number of local enemies to be found there,
// and its stages in order.

#include <vector>

#include "NormalQuestDetailInfo.h"

#define LV_NORMAL_QUEST_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                 \
    FIELD(local_enemy, Int)                           \
    FIELD(name, String)                               \
    FIELD(image_id, Int)                              \
    FIELD(x_coord, Int)                               \
    FIELD(y_coord, Int)                               \
    FIELD(mst_normal_quest_detail, RowArray<NormalQuestDetailInfo>)

class NormalQuestInfo : public ParameterBase {
    LV_PARAMETER_CLASS(NormalQuestInfo, nullptr, LV_NORMAL_QUEST_INFO_FIELDS)

    // 0-based; null past the end.
    NormalQuestDetailInfo* getNormalQuestDetailInfoByIndex(int index) const;
    // The index of the first stage with that id, or -1.
    int getIndexById(const std::string& detailId) const;
    NormalQuestDetailInfo* getNormalQuestDetailInfoByDetailId(const std::string& detailId) const;
    // Whether the id is that of the area's last stage (false for an area without stages).
    bool isLastQuest(const std::string& detailId) const;

    // The effect numbers that open special periods give the area (by its first stage's map and area
    // numbers); empty without the special-period table or without stages.
    std::vector<int> getQuestCharmEffects() const;

    int getNormalQuestStatus(const QuestDataArray* questData) const;
    // found x 100 / local_enemy in single precision, truncated; found is the number of local enemies the
    // player found here. An area without local enemies gives 0.
    int getPercentageOfFoundEnemy(const QuestDataArray* questData) const;
};
