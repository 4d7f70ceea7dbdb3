/*
 * Finds special quests and their stages in the quest table and derives the open quests, the lowest
 * stage cost and the footer effects. Lookups by stage id search through each quest's own stage
 * list. getFooterEffects builds on getActiveQuests, so its result changes as quests open and
 * close.
 */
#include "SpecialQuestInfos.h"

#include <algorithm>

#include "GameManager.h"
#include "PrivilegeEffectInfos.h"
#include "RowSearch.h"

CCArray* SpecialQuestInfos::getActiveQuests() const {
    // The array is a snapshot: a quest that closes later stays in it until the caller asks again.
    return lvdata::filter<SpecialQuestInfo>(m_mst_special_quest.get(),
                                            [](SpecialQuestInfo* quest) { return quest->isOpenNow(); });
}

int SpecialQuestInfos::getIndexById(const std::string& id) const {
    return lvdata::indexOfFirst<SpecialQuestInfo>(
        m_mst_special_quest.get(), [&](SpecialQuestInfo* quest) { return quest->getid() == id; });
}

SpecialQuestInfo* SpecialQuestInfos::getSpecialQuestInfoByIndex(int index) const {
    return lvdata::rowAt<SpecialQuestInfo>(m_mst_special_quest, index);
}

SpecialQuestInfo* SpecialQuestInfos::getSpecialQuestInfoById(const std::string& id) const {
    return getSpecialQuestInfoByIndex(getIndexById(id));
}

SpecialQuestInfo* SpecialQuestInfos::getSpecialQuestInfoByDetailId(const std::string& detailId) const {
    return lvdata::findFirst<SpecialQuestInfo>(m_mst_special_quest.get(), [&](SpecialQuestInfo* quest) {
        // Stages carry no link back to their quest, so each quest is asked whether it holds the
        // stage.
        return quest->getSpecialQuestDetailInfoByDetailId(detailId) != nullptr;
    });
}

SpecialQuestDetailInfo* SpecialQuestInfos::getSpecialQuestDetailInfoByDetailId(
    const std::string& detailId) const {
    SpecialQuestInfo* quest = getSpecialQuestInfoByDetailId(detailId);
    // The stage list is searched a second time, because the first search yields only the quest.
    return quest ? quest->getSpecialQuestDetailInfoByDetailId(detailId) : nullptr;
}

int SpecialQuestInfos::getMinStaminaById(const std::string& id) const {
    SpecialQuestInfo* quest = getSpecialQuestInfoById(id);
    // Marks whether a stage has been seen. Without it the starting 0 would win every comparison
    // with a positive cost.
    bool any = false;
    int least = 0;
    lvdata::forEach<SpecialQuestDetailInfo>(
        quest ? quest->getmst_special_quest_detail() : nullptr, [&](SpecialQuestDetailInfo* stage) {
            // Costs 12, 8, 10 leave least at 12, 8, 8. This is the plain cost, without the
            // reduction or change a stamina period makes in getRealStamina.
            least = any ? std::min(least, stage->getstamina()) : stage->getstamina();
            any = true;
        });
    // An unknown quest and one without stages both give 0, the same as a stage that costs nothing.
    return least;
}

std::vector<int> SpecialQuestInfos::getFooterEffects() const {
    std::vector<int> effects;
    PrivilegeEffectInfos* table = GameManager::sharedGameManager()->getPrivilegeEffectInfos();
    if (!table) return effects;
    lvdata::forEach<SpecialQuestInfo>(getActiveQuests(), [&](SpecialQuestInfo* quest) {
        PrivilegeEffectInfo* effect =
            table->getEffectInfoById(std::to_string(quest->getmst_privilege_effect_id()));
        // Quests sharing an effect each add its number, so the list can hold duplicates.
        if (effect && effect->isFooterEffect()) effects.push_back(effect->geteffect_num());
    });
    return effects;
}
