#pragma once
// The special errand reward periods ("mst_errand_reward"), in file order.

#include "ErrandRewardInfo.h"

#define LV_ERRAND_REWARD_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_errand_reward, RowArray<ErrandRewardInfo>)

class ErrandRewardInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandRewardInfos, nullptr, LV_ERRAND_REWARD_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ErrandRewardInfos)

    // A new array of the rows open now, in table order.
    CCArray* getAvailableErrandRewardInfos() const;
};
