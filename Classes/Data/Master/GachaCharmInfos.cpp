/*
 * Turns the running charms of a single or ten summon into effect values. The two getters only
 * choose the array; getGachaCharmEffects joins each charm to the privilege-effect table through
 * its effect id.
 */
#include "GachaCharmInfos.h"

#include "GameManager.h"
#include "RowSearch.h"
#include "PrivilegeEffectInfos.h"

std::vector<int> GachaCharmInfos::getGachaCharmEffects(CCArray* charms) {
    std::vector<int> effects;
    PrivilegeEffectInfos* privileges = GameManager::sharedGameManager()->getPrivilegeEffectInfos();
    if (!privileges) return effects;
    lvdata::forEach<GachaCharmInfo>(charms, [&](GachaCharmInfo* charm) {
        // Skips this charm only; the loop goes on with the next one.
        if (!charm->isAvailable()) return;
        privileges->appendEffectNum(charm->getmst_privilege_effect_id(), &PrivilegeEffectInfo::isSummonEffect,
                                    effects);
    });
    return effects;
}

std::vector<int> GachaCharmInfos::getGachaOneCharmEffects() const {
    // Without the charm object a null array is passed down, which gives an empty list.
    return getGachaCharmEffects(m_mst_gacha_charm ? m_mst_gacha_charm->getgem_gacha() : nullptr);
}

std::vector<int> GachaCharmInfos::getGachaTenCharmEffects() const {
    return getGachaCharmEffects(m_mst_gacha_charm ? m_mst_gacha_charm->getgem_gacha_11() : nullptr);
}
