/*
 * Finds ranking events by running state, by special quest or by a stage of that quest. The stage
 * look-ups first turn the stage id into a quest id through the special-quest table of GameManager,
 * then hand over to the matching quest look-up.
 */
#include "RankingInfos.h"

#include "GameManager.h"
#include "SpecialQuestInfos.h"

RankingInfo* RankingInfos::getAvailableRankingInfo() const {
    return lvdata::findFirst<RankingInfo>(m_mst_ranking.get(),
                                          [](RankingInfo* event) { return event->isAvailable(); });
}

RankingInfo* RankingInfos::getRankingInfoBySpecialQuestId(const std::string& questId) const {
    return lvdata::findFirst<RankingInfo>(
        m_mst_ranking.get(), [&](RankingInfo* event) { return event->getmst_special_quest_id() == questId; });
}

RankingInfo* RankingInfos::getAvailableRankingInfoBySpecialQuestId(const std::string& questId) const {
    RankingInfo* running = getAvailableRankingInfo();
    // The running event is picked before its quest is compared, so with two events running at once
    // only the first in key order can be returned.
    return running && running->getmst_special_quest_id() == questId ? running : nullptr;
}

namespace {

// The id of the special quest holding the stage; empty without the table or such a quest.
std::string questIdOfDetail(const std::string& detailId) {
    SpecialQuestInfos* quests = GameManager::sharedGameManager()->getSpecialQuests();
    SpecialQuestInfo* quest = quests ? quests->getSpecialQuestInfoByDetailId(detailId) : nullptr;
    return quest ? quest->getid() : std::string();
}

}  // namespace

RankingInfo* RankingInfos::getRankingInfoBySpecialQuestDetailId(const std::string& detailId) const {
    const std::string questId = questIdOfDetail(detailId);
    // An empty id means no quest was found; stopping here keeps it from matching an event whose
    // own quest id is empty.
    return questId.empty() ? nullptr : getRankingInfoBySpecialQuestId(questId);
}

RankingInfo* RankingInfos::getAvailableRankingInfoBySpecialQuestDetailId(const std::string& detailId) const {
    const std::string questId = questIdOfDetail(detailId);
    return questId.empty() ? nullptr : getAvailableRankingInfoBySpecialQuestId(questId);
}
