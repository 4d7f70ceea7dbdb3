#pragma once
// The ranking events ("mst_ranking"), keyed by event id.

#include "RankingInfo.h"
#include "RowSearch.h"

#define LV_RANKING_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_ranking, RowDict<RankingInfo>)

class RankingInfos : public ParameterBase {
    LV_PARAMETER_CLASS(RankingInfos, nullptr, LV_RANKING_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(RankingInfos)

    // The first running event in key order, or null.
    RankingInfo* getAvailableRankingInfo() const;
    RankingInfo* getRankingInfoById(const std::string& id) const {
        return lvdata::rowForKey<RankingInfo>(m_mst_ranking, id);
    }
    // The first event in key order on that special quest, running or not; null when none.
    RankingInfo* getRankingInfoBySpecialQuestId(const std::string& questId) const;
    // The first running event, when it is on that special quest; null otherwise (a later running event
    // on the quest is not looked at).
    RankingInfo* getAvailableRankingInfoBySpecialQuestId(const std::string& questId) const;
    // The same two look-ups for the special quest holding that stage (in the hub's special-quest table);
    // null without the table or such a quest.
    RankingInfo* getRankingInfoBySpecialQuestDetailId(const std::string& detailId) const;
    RankingInfo* getAvailableRankingInfoBySpecialQuestDetailId(const std::string& detailId) const;
};
