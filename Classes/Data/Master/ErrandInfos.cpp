#include "ErrandInfos.h"

#include "ErrandRewardInfos.h"
#include "GameManager.h"
#include "RowSearch.h"
#include "SpecialPeriodInfos.h"

ErrandInfo* ErrandInfos::getErrandInfoByType(ErrandTypes type) const {
    return lvdata::rowForNumber<ErrandInfo>(m_mst_errand.get(), static_cast<int>(type));
}

CCArray* ErrandInfos::getSpecialPeriodInfos() const {
    GameManager* hub = GameManager::sharedGameManager();
    if (SpecialPeriodInfos* periods = hub->getSpecialPeriodInfos()) {
        CCArray* open = periods->getAvailableSpecialPeriodsOfErrand();
        if (open->count() > 0) return open;
    }
    if (ErrandRewardInfos* rewards = hub->getErrandRewardInfos())
        return rewards->getAvailableErrandRewardInfos();
    return CCArray::create();
}
