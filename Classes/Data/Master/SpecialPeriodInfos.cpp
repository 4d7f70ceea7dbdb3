/*
 * Answers which special periods are open now and which privilege effects they bring. The
 * experience, stamina and errand queries hand back rows of the table, while the effect queries
 * turn privilege effect ids into effect numbers through the hub's PrivilegeEffectInfos.
 * Availability is tested afresh on every call and no result is kept, so calls on either side of a
 * period's start or finish can differ. isSpecialQuestInSpecialPeriod joins the active quests of
 * SpecialQuestInfos with getSpecialQuestEffects to reach a single yes or no.
 */
#include "SpecialPeriodInfos.h"

#include <algorithm>

#include "GameManager.h"
#include "PrivilegeEffectInfos.h"
#include "RankingInfos.h"
#include "RowSearch.h"
#include "SpecialQuestInfos.h"
#include "SpecialVirtueInfos.h"

namespace {

// The result can be null, so each caller tests it first; addQuestEffect dereferences the table
// unchecked.
PrivilegeEffectInfos* effectTable() { return GameManager::sharedGameManager()->getPrivilegeEffectInfos(); }

// Appends the effect's number when the table has it and it is a quest effect.
void addQuestEffect(const PrivilegeEffectInfos* table, const std::string& effectId,
                    std::vector<int>& effects) {
    PrivilegeEffectInfo* effect = table->getEffectInfoById(effectId);
    // Numbers already in the list are not looked for, so two sources of the same effect give two
    // entries.
    if (effect && effect->isQuestEffect()) effects.push_back(effect->geteffect_num());
}

bool isOfArea(const SpecialPeriodInfo* row, int mapId, int area) {
    // The parameters are text and must match exactly: map 3, area 2 matches "3" and "2", but not
    // "03".
    return row->getparam_id1() == std::to_string(mapId) && row->getparam_id2() == std::to_string(area);
}

}  // namespace

CCArray* SpecialPeriodInfos::getNormalExpPercentage(int mapId, int area) const {
    return lvdata::filter<SpecialPeriodInfo>(m_mst_special_period.get(), [&](const SpecialPeriodInfo* row) {
        const int type = row->getspecial_period_type();
        // The type test is needed because param_id1 changes meaning with the type: here it is a
        // map id, but for a special stamina row it is a quest id.
        return (type == SpecialPeriodInfo::kTypeNormalExperience ||
                type == SpecialPeriodInfo::kTypeNormalExperience2) &&
               isOfArea(row, mapId, area) && row->isAvailable();
    });
}

SpecialPeriodInfo* SpecialPeriodInfos::getNormalStaminaPercentage(int mapId, int area) const {
    return lvdata::findFirst<SpecialPeriodInfo>(
        m_mst_special_period.get(), [&](const SpecialPeriodInfo* row) {
            // A single row comes back, so when two open periods cover the same area the
            // percentages do not add up; the earlier row in the table wins.
            return row->getspecial_period_type() == SpecialPeriodInfo::kTypeNormalStamina &&
                   isOfArea(row, mapId, area) && row->isAvailable();
        });
}

SpecialPeriodInfo* SpecialPeriodInfos::getSpecialStaminaPercentage(const std::string& questId) const {
    return lvdata::findFirst<SpecialPeriodInfo>(
        m_mst_special_period.get(), [&](const SpecialPeriodInfo* row) {
            // Here param_id1 alone names the target, a special quest id.
            // SpecialQuestDetailInfo::getRealStamina applies the row found to a stage's cost.
            return row->getspecial_period_type() == SpecialPeriodInfo::kTypeSpecialStamina &&
                   row->getparam_id1() == questId && row->isAvailable();
        });
}

CCArray* SpecialPeriodInfos::getAvailableSpecialPeriodsOfErrand() const {
    return lvdata::filter<SpecialPeriodInfo>(m_mst_special_period.get(), [](const SpecialPeriodInfo* row) {
        return row->isErrandCategory() && row->isAvailable();
    });
}

std::vector<int> SpecialPeriodInfos::getSpecialQuestEffects(const std::string& questId,
                                                            const std::string& virtueId,
                                                            bool withRanking) const {
    std::vector<int> effects;
    PrivilegeEffectInfos* table = effectTable();
    if (!table) return effects;
    GameManager* hub = GameManager::sharedGameManager();
    // Without withRanking, or without a ranking table, this stays null and only the ranking step
    // is passed over; the virtue and the periods still contribute.
    RankingInfos* rankings = withRanking ? hub->getRankingInfos() : nullptr;
    RankingInfo* ranking = rankings ? rankings->getAvailableRankingInfoBySpecialQuestId(questId) : nullptr;
    // An id of 0 means the ranking event carries no effect, so it never reaches the lookup.
    if (ranking && ranking->getmst_privilege_effect_id() != 0)
        addQuestEffect(table, std::to_string(ranking->getmst_privilege_effect_id()), effects);
    SpecialVirtueInfos* virtues = hub->getSpecialVirtueInfos();
    // The virtue holds its effect id as text already, unlike the ranking and period rows, whose
    // numeric ids need std::to_string.
    if (SpecialVirtueInfo* virtue = virtues ? virtues->getSpecialVirtueInfoById(virtueId) : nullptr)
        addQuestEffect(table, virtue->getmst_privilege_effect_id(), effects);
    lvdata::forEach<SpecialPeriodInfo>(m_mst_special_period.get(), [&](SpecialPeriodInfo* row) {
        if (row->isSpecialQuestCategory() && row->getparam_id1() == questId && row->isAvailable())
            addQuestEffect(table, std::to_string(row->getmst_privilege_effect_id()), effects);
    });
    return effects;
}

std::vector<int> SpecialPeriodInfos::getNormalQuestEffects(int mapId, int area) const {
    std::vector<int> effects;
    PrivilegeEffectInfos* table = effectTable();
    if (!table) return effects;
    lvdata::forEach<SpecialPeriodInfo>(m_mst_special_period.get(), [&](SpecialPeriodInfo* row) {
        if (row->isNormalQuestCategory() && isOfArea(row, mapId, area) && row->isAvailable())
            addQuestEffect(table, std::to_string(row->getmst_privilege_effect_id()), effects);
    });
    return effects;
}

std::vector<int> SpecialPeriodInfos::getYoukaiSpecialEffects() const {
    std::vector<int> effects;
    PrivilegeEffectInfos* table = effectTable();
    if (!table) return effects;
    // The type is kept beside each number because the result is ordered by type, which the effect
    // number alone does not give.
    std::vector<std::pair<int, int>> found;  // (special_period_type, effect number)
    lvdata::forEach<SpecialPeriodInfo>(m_mst_special_period.get(), [&](SpecialPeriodInfo* row) {
        if (row->getspecial_period_category() != SpecialPeriodInfo::kCategoryYoukai || !row->isAvailable())
            return;
        PrivilegeEffectInfo* effect =
            table->getEffectInfoById(std::to_string(row->getmst_privilege_effect_id()));
        // The test is on effect type 1 instead of isQuestEffect, so addQuestEffect cannot serve
        // here.
        if (effect && effect->geteffect_type() == 1)
            found.emplace_back(row->getspecial_period_type(), effect->geteffect_num());
    });
    // The stable sort keeps table order among rows of equal type: (5, 20), (2, 11), (5, 7) becomes
    // 11, 20, 7. A plain std::sort could swap 20 and 7.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : found) effects.push_back(entry.second);
    return effects;
}

bool SpecialPeriodInfos::isSpecialQuestInSpecialPeriod() const {
    SpecialQuestInfos* quests = GameManager::sharedGameManager()->getSpecialQuests();
    if (!quests) return false;
    // Footer effects come from the active quests' own privilege effect ids; the search below
    // covers their virtues and open periods. One hit in either is enough, and without the effect
    // table both come up empty.
    if (!quests->getFooterEffects().empty()) return true;
    return lvdata::findFirst<SpecialQuestInfo>(quests->getActiveQuests(), [&](SpecialQuestInfo* quest) {
               return !getSpecialQuestEffects(quest->getid(), quest->getmst_special_virtue_id(), false)
                           .empty();
           }) != nullptr;
}
