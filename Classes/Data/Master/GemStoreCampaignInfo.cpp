/*
 * Decides whether a gem-shop offer can still be bought and how many purchases remain. Both methods
 * use purchaseCount, whose return value tells unknown counters apart from a count of zero.
 */
#include "GemStoreCampaignInfo.h"

#include "CCValue.h"
#include "CampaignInfo.h"
#include "GameManager.h"
#include "ParameterPeriodBase.h"

namespace {

// The purchases of the campaign; false without the player's counters.
bool purchaseCount(const std::string& id, int* count) {
    CampaignInfo* counters = GameManager::sharedGameManager()->getMyCampaignInfo();
    if (!counters) return false;
    CCDictionary* bought = counters->getstore_campaign();
    // No entry for the id means no purchases yet.
    auto* value = bought ? dynamic_cast<CCInteger*>(bought->objectForKey(id)) : nullptr;
    *count = value ? value->getValue() : 0;
    return true;
}

}  // namespace

bool GemStoreCampaignInfo::isAvailable() const {
    if (!ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime)) return false;
    // Tested before the counters are read, so an unlimited offer stays available even while they
    // are unknown.
    if (m_limit_num == 0) return true;
    int bought = 0;
    return purchaseCount(m_id, &bought) && bought < m_limit_num;
}

int GemStoreCampaignInfo::getRestCount() const {
    int bought = 0;
    return purchaseCount(m_id, &bought) ? m_limit_num - bought : 0;
}
