#include "RankingInfos.h"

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
    return running && running->getmst_special_quest_id() == questId ? running : nullptr;
}
