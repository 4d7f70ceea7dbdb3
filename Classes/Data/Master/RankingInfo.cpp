/*
 * Decides whether a ranking event is running and which point rewards a score gain reaches. The
 * rewards sit in a keyed table without threshold order, so getPointRewards first goes through
 * getSortedPointAwards, which builds a fresh sorted array on each call.
 */
#include "RankingInfo.h"

#include "ParameterPeriodBase.h"
#include "RowSearch.h"

bool RankingInfo::isAvailable() const {
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}

RankingPointRewardInfo* RankingInfo::getRankingPointRewardInfoById(const std::string& id) const {
    return lvdata::rowForKey<RankingPointRewardInfo>(m_mst_ranking_point_reward, id);
}

CCArray* RankingInfo::getSortedPointAwards() const {
    // The array is autoreleased, so a caller that keeps it must retain it.
    CCArray* sorted = CCArray::create();
    lvdata::forEach<RankingPointRewardInfo>(
        m_mst_ranking_point_reward.get(), [&](RankingPointRewardInfo* reward) {
            lvdata::insertSorted(sorted, reward,
                                  [](RankingPointRewardInfo* item, RankingPointRewardInfo* placed) {
                                      // True means the placed reward belongs after the new one: a
                                      // placed 500 gives way to a new 300.
                                      if (placed->getpoint_threshold() != item->getpoint_threshold())
                                          return placed->getpoint_threshold() > item->getpoint_threshold();
                                      return placed->getid() > item->getid();
                                  });
        });
    return sorted;
}

std::vector<std::string> RankingInfo::getPointRewards(double before, double after) const {
    std::vector<std::string> reached;
    lvdata::forEach<RankingPointRewardInfo>(getSortedPointAwards(), [&](RankingPointRewardInfo* reward) {
        const double threshold = reward->getpoint_threshold();
        // The lower bound is strict so that back-to-back gains do not report a threshold twice:
        // going from 100 to 300 reaches 200 and 300 but not 100.
        if (before < threshold && threshold <= after) reached.push_back(reward->getid());
    });
    return reached;
}
