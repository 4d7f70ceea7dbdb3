#pragma once
// The special periods ("mst_special_period"), in file order. Every query looks only at the rows open
// now (the server clock); map ids and area numbers are compared as decimal text with param_id1 and
// param_id2.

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
};
