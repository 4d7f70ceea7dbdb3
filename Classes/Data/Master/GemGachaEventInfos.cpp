/*
 * Collects the footer effect values of the running summon events by looking up each event's effect
 * id in the privilege-effect table.
 */
#include "GemGachaEventInfos.h"

#include "GameManager.h"
#include "RowSearch.h"
#include "PrivilegeEffectInfos.h"

std::vector<int> GemGachaEventInfos::getFooterEffects() const {
    std::vector<int> effects;
    PrivilegeEffectInfos* privileges = GameManager::sharedGameManager()->getPrivilegeEffectInfos();
    if (!privileges) return effects;
    lvdata::forEach<GemGachaEventInfo>(m_mst_gem_gacha.get(), [&](GemGachaEventInfo* event) {
        if (!event->isAvailable()) return;
        // The id is an Int in this table but the look-up takes text, hence the conversion.
        privileges->appendEffectNum(std::to_string(event->getmst_privilege_effect_id()),
                                    &PrivilegeEffectInfo::isFooterEffect, effects);
    });
    return effects;
}
