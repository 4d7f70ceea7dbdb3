#pragma once
// One ranking event: the special quest it runs on, its period, the privilege effect it grants, its
// point rewards and top pictures.

#include <vector>

#include "RankingPointRewardInfo.h"
#include "RankingTopImageArray.h"

#define LV_RANKING_INFO_FIELDS(FIELD, INHERITED)                     \
    FIELD(id, String)                                                \
    FIELD(mst_special_quest_id, String)                              \
    FIELD(name, String)                                              \
    FIELD(resource_id, Int)                                          \
    FIELD(start_datetime, Double)                                    \
    FIELD(finish_datetime, Double)                                   \
    FIELD(mst_privilege_effect_id, Int)                              \
    FIELD(mst_ranking_point_reward, RowDict<RankingPointRewardInfo>) \
    FIELD(top_image_ids, RowArray<RankingTopImageArray>)

class RankingInfo : public ParameterBase {
    LV_PARAMETER_CLASS(RankingInfo, "id", LV_RANKING_INFO_FIELDS)

    // Running at the server clock, both ends included.
    bool isAvailable() const;
    // The reward under the id, or null.
    RankingPointRewardInfo* getRankingPointRewardInfoById(const std::string& id) const;
    // A new array of the rewards by ascending threshold, equal thresholds by ascending id (bytewise).
    CCArray* getSortedPointAwards() const;
    // The ids of the rewards, in that order, that a gain from `before` to `after` points reaches:
    // before < threshold <= after.
    std::vector<std::string> getPointRewards(double before, double after) const;

    void dump() const override {}
};
