/*
 * Chooses the product shown in a shop slot and gathers the effects that the shop footer announces.
 * The slot search stops at an available campaign and otherwise falls back to a regular row; the
 * footer list joins sale rows and the item-store setting to the privilege-effect table.
 */
#include "GemStoreInfos.h"

#include <set>

#include "ConfigInfos.h"
#include "GameManager.h"
#include "GemStoreCampaignInfo.h"
#include "RowSearch.h"
#include "PrivilegeEffectInfos.h"

GemStoreInfo* GemStoreInfos::getDisplayedGemStoreInfoByDisplayOrder(int order) const {
    GemStoreInfo* regular = nullptr;
    // The predicate also records the fallback: returning false keeps the search going, so a later
    // regular row replaces an earlier one. Regular rows A and B give B, unless an available
    // campaign row is found.
    GemStoreInfo* campaign = lvdata::findFirst<GemStoreInfo>(m_mst_gem_store.get(), [&](GemStoreInfo* row) {
        if (row->getos() != GemStoreInfo::kOsAndroid || row->getdisplay_order() != order) return false;
        if (!row->getmst_gem_store_campaign_id().empty()) {
            GemStoreCampaignInfo* running = row->getGemStoreCampaignInfo();
            if (running && running->isAvailable()) return true;
        }
        // A row whose campaign is closed can still be the fallback if its sale_type is 0.
        if (row->getsale_type() == 0) regular = row;
        return false;
    });
    return campaign ? campaign : regular;
}

std::vector<int> GemStoreInfos::getFooterEffects() const {
    std::vector<int> effects;
    GameManager* hub = GameManager::sharedGameManager();
    PrivilegeEffectInfos* privileges = hub->getPrivilegeEffectInfos();
    if (!privileges || !m_mst_gem_store || m_mst_gem_store->count() == 0) return effects;
    // The set drops repeats and sorts ids as numbers: 7, 3, 7 become 3, 7.
    std::set<int> saleEffects;
    lvdata::forEach<GemStoreInfo>(m_mst_gem_store.get(), [&](GemStoreInfo* row) {
        if (row->getsale_type() != 0 && row->getos() == hub->getOs())
            saleEffects.insert(row->getmst_privilege_effect_id());
    });
    for (int id : saleEffects)
        privileges->appendEffectNum(std::to_string(id), &PrivilegeEffectInfo::isFooterEffect, effects);
    // Handled outside the set, so an id already among the sale rows is passed on again.
    ConfigInfos* configs = hub->getConfigs();
    if (configs && configs->getConfigInt(ConfigInfos::ITEM_STORE) == 1)
        privileges->appendEffectNum(std::to_string(configs->getConfigInt(ConfigInfos::ITEM_STORE_EFFECT_ID)),
                                    &PrivilegeEffectInfo::isFooterEffect, effects);
    return effects;
}
