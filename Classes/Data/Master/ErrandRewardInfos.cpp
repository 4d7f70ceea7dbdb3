#include "ErrandRewardInfos.h"

#include "RowLookup.h"

CCArray* ErrandRewardInfos::getAvailableErrandRewardInfos() const {
    return lvrows::filter<ErrandRewardInfo>(m_mst_errand_reward.get(),
                                            [](const ErrandRewardInfo* row) { return row->isAvailable(); });
}
