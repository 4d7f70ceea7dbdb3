/*
 * Works out whether a price campaign can still be used and how many summons the player's gems pay
 * for. The answers rest on getUsedCount, which reads the player's counters afresh on each call.
 */
#include "GemGachaCampaignInfo.h"

#include "CCValue.h"
#include "CampaignInfo.h"
#include "GameManager.h"
#include "PlayerInfo.h"
#include "UserInfo.h"
#include "ParameterPeriodBase.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

int GemGachaCampaignInfo::getUsedCount() const {
    CampaignInfo* counters = GameManager::sharedGameManager()->getMyCampaignInfo();
    CCDictionary* used = counters ? counters->getgacha_campaign() : nullptr;
    // Missing counters, a missing entry and a value that is not a CCInteger all count as 0 used.
    auto* count = used ? dynamic_cast<CCInteger*>(used->objectForKey(m_id)) : nullptr;
    return count ? count->getValue() : 0;
}

bool GemGachaCampaignInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime) &&
           getUsedCount() < m_limit_num;
}

int GemGachaCampaignInfo::getRestGachaCount() const { return m_limit_num - getUsedCount(); }

int GemGachaCampaignInfo::getRestGachaCountAll() const {
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    // 64-bit arithmetic keeps rest * m_gem_num from overflowing int.
    const long long gems = player ? player->getTotalGem() : 0;
    const long long rest = getRestGachaCount();
    const long long campaignCost = rest * m_gem_num;
    // With 3 single summons left at 3 gems, 20 gems give 3 + 11 / 5 = 5; exactly 9 gems fail this
    // test and give 9 / 3 = 3 below.
    if (campaignCost < gems) {
        const int normalPrice = m_campaign_type == kCampaignTen ? kNormalPriceTen : kNormalPriceOne;
        return static_cast<int>(rest + (gems - campaignCost) / normalPrice);
    }
    // No price defines no answer; nothing is affordable is the safe one.
    if (m_gem_num == 0) return 0;
    return static_cast<int>(gems / m_gem_num);
}
