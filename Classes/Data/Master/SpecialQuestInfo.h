#pragma once
// One special (event) quest: its stages, its opening rule (special_type 1 dated, 2 weekly; any other
// value never opens; the inherited period_setting_type is not part of this table), its entry condition
// and its virtue set.

#include <vector>

#include "ParameterPeriodBase.h"
#include "SpecialQuestDetailInfo.h"

class QuestDataArray;
class SpecialQuestConditionInfo;
class SpecialQuestType2Info;

#define LV_SPECIAL_QUEST_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                  \
    FIELD(name, String)                                \
    FIELD(open_flag, Int)                              \
    FIELD(special_type, Int)                           \
    FIELD(special_type2, Int)                          \
    FIELD(limited_flag, Int)                           \
    FIELD(mst_enemy_id, String)                        \
    FIELD(mst_privilege_effect_id, Int)                \
    INHERITED(start_datetime)                          \
    INHERITED(finish_datetime)                         \
    INHERITED(appearance_fri)                          \
    INHERITED(appearance_mon)                          \
    INHERITED(appearance_sat)                          \
    INHERITED(appearance_sun)                          \
    INHERITED(appearance_thu)                          \
    INHERITED(appearance_tue)                          \
    INHERITED(appearance_wed)                          \
    FIELD(mst_special_virtue_id, String)               \
    INHERITED(appearance_time)                         \
    FIELD(mst_special_quest_condition_id, String)      \
    FIELD(mst_special_quest_detail, RowArray<SpecialQuestDetailInfo>)

class SpecialQuestInfo : public ParameterPeriodBase {
    LV_PARAMETER_CLASS(SpecialQuestInfo, "id", LV_SPECIAL_QUEST_INFO_FIELDS)

    enum SpecialTypes : int { kSpecialDated = 1, kSpecialWeekly = 2 };

    // The dated rule: start <= now <= finish on the server clock.
    bool isSpecialQuestAvailable() const;
    // The weekly rule: today's flag at UTC+8 is 1 and the time of day lies in one of the windows.
    bool isWeeklyQuestAvailable() const;
    // Whether the quest's own rule opens it now.
    bool isOpenNow() const;
    // Seconds until it closes: finish - now when dated; when weekly, to the finish of the first window
    // holding the time of day (0 outside every window); 0 for any other type.
    double getRestTime() const;

    // No stage has a progress record (true without stages).
    bool isNew(const QuestDataArray* questData) const;
    // Every stage is cleared (true without stages).
    bool isComp(const QuestDataArray* questData) const;
    // Some stage is cleared.
    bool isDetailQuestCleared(const QuestDataArray* questData) const;

    // 0-based; null past the end.
    SpecialQuestDetailInfo* getSpecialQuestDetailInfoByIndex(int index) const;
    SpecialQuestDetailInfo* getSpecialQuestDetailInfoByDetailId(const std::string& detailId) const;

    // Through the hub's tables; null without the table or the row.
    SpecialQuestConditionInfo* getSpecialQuestConditionInfo() const;
    // The base virtues (SpecialBaseVirtueInfo) of its virtue.
    CCArray* getVirtues() const;
    SpecialQuestType2Info* getSpecialQuestType2Info() const;
    // False when its condition has a base condition of type 8 (no continue); true otherwise.
    bool canContinue() const;
    // The effect numbers that open special periods, its virtue and (withRanking) its ranking event give
    // the quest; empty without the special-period table.
    std::vector<int> getQuestCharmEffects(bool withRanking) const;
};
