/*
 * Joins a product to its campaign by id on each call; null covers both an absent campaign table
 * and an id without a row.
 */
#include "GemStoreInfo.h"

#include "GameManager.h"
#include "GemStoreCampaignInfos.h"

GemStoreCampaignInfo* GemStoreInfo::getGemStoreCampaignInfo() const {
    GemStoreCampaignInfos* campaigns = GameManager::sharedGameManager()->getGemStoreCampaignInfos();
    return campaigns ? campaigns->getGemStoreCampaignInfoById(m_mst_gem_store_campaign_id) : nullptr;
}
