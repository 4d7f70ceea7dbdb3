#pragma once
// The special periods ("mst_special_period"), in file order. Every query looks only at the rows open
// now (the server clock); map ids and area numbers are compared as decimal text with param_id1 and
// param_id2.

#include <vector>

#include "SpecialPeriodInfo.h"

#define LV_SPECIAL_PERIOD_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_special_period, RowArray<SpecialPeriodInfo>)

class SpecialPeriodInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialPeriodInfos, nullptr, LV_SPECIAL_PERIOD_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialPeriodInfos)

    // A new array of the open experience rows (types 14 and 15) of that normal-quest area.
    CCArray* getNormalExpPercentage(int mapId, int area) const;
    // The first open stamina row (type 3) of that normal-quest area, or null.
    SpecialPeriodInfo* getNormalStaminaPercentage(int mapId, int area) const;
    // The first open stamina row (type 7) of that special quest, or null.
    SpecialPeriodInfo* getSpecialStaminaPercentage(const std::string& questId) const;
    // A new array of the open errand rows (category 4).
    CCArray* getAvailableSpecialPeriodsOfErrand() const;

    // Effect numbers of privilege effects (through the hub's effect table; every list is empty without
    // it). A special quest's, in this order: with withRanking, the effect of the ranking event open on the
    // quest; the effect of the quest's virtue; the effects of the open special-quest rows (category 3) of
    // the quest; each only when it is a quest effect.
    std::vector<int> getSpecialQuestEffects(const std::string& questId, const std::string& virtueId,
                                            bool withRanking) const;
    // The quest effects of the open normal-quest rows (category 2) of that area, in table order.
    std::vector<int> getNormalQuestEffects(int mapId, int area) const;
    // The effects of type 1 of the open youkai rows (category 1), by special_period_type ascending.
    std::vector<int> getYoukaiSpecialEffects() const;
    // Some special quest is favoured now: a footer effect of the active special quests, or an effect of
    // one of them (without its ranking event).
    bool isSpecialQuestInSpecialPeriod() const;
};
