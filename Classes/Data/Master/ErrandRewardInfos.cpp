/*
 * Filters the reward rows by their own period test at the moment of the call, so a kept result can
 * go stale.
 */
#include "ErrandRewardInfos.h"

#include "RowSearch.h"

CCArray* ErrandRewardInfos::getAvailableErrandRewardInfos() const {
    return lvdata::filter<ErrandRewardInfo>(m_mst_errand_reward.get(),
                                            [](const ErrandRewardInfo* row) { return row->isAvailable(); });
}
