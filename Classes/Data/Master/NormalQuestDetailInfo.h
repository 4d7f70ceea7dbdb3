#pragma once
// One stage of a normal-quest area: its place and icons on the map, its stamina cost, its enemy and the
// scripts played before and after its battle.

#include "ParameterBase.h"

class QuestDataArray;

#define LV_NORMAL_QUEST_DETAIL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(battle, Int)                                       \
    FIELD(description, String)                               \
    FIELD(epilogue_script, String)                           \
    FIELD(icon_earth, Int)                                   \
    FIELD(icon_fire, Int)                                    \
    FIELD(icon_metal, Int)                                   \
    FIELD(icon_water, Int)                                   \
    FIELD(icon_wood, Int)                                    \
    FIELD(id, String)                                        \
    FIELD(image_id, Int)                                     \
    FIELD(local_enemy_flag, Int)                             \
    FIELD(mst_enemy_id, String)                              \
    FIELD(mst_normal_quest_map_id, Int)                      \
    FIELD(mst_normal_quest_num, Int)                         \
    FIELD(name, String)                                      \
    FIELD(prologue_script, String)                           \
    FIELD(stamina, Int)                                      \
    FIELD(x_coord, Int)                                      \
    FIELD(y_coord, Int)

class NormalQuestDetailInfo : public ParameterBase {
    LV_PARAMETER_CLASS(NormalQuestDetailInfo, nullptr, LV_NORMAL_QUEST_DETAIL_INFO_FIELDS)

    // The progress statuses of stages, areas and maps.
    enum QuestStatus : int { kStatusOpen = 0, kStatusCleared = 1, kStatusLocked = 2 };

    // "【" + the name of the stage's area + "】" + the stage's name; the name alone when the game's normal
    // quest table has no area holding the stage.
    std::string getStageName() const;
    // The stamina cost in force now: under the stamina period of the stage's area when one is open.
    int getRealStamina() const;
    // Locked without a progress record, cleared with status 1, open with any other status.
    int getNormalQuestDetailStatus(const QuestDataArray* questData) const;

    // Areas and maps combine their elements' statuses: cleared when every one is (or there are none),
    // else open when any one is open, else locked.
    static int combineStatuses(const CCArray* elements, int (*statusOf)(CCObject*, const QuestDataArray*),
                               const QuestDataArray* questData);
};
