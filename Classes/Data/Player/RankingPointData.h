#pragma once
// The player's standing in a ranking event: rank and accumulated points, as the ranking calls reply.

#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_RANKING_POINT_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(rank, Int)                                   \
    FIELD(accumulated_total_point, Double)

class RankingPointData : public ServerObject {
public:
    CREATE_FUNC(RankingPointData)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_RANKING_POINT_DATA_FIELDS)
#define LV_RANKING_POINT_DATA_REPLY(KEY, READ, WITHIN) \
    KEY(rank, "rank") READ(accumulated_total_point, Points, "accumulated_total_point")
    LV_RECORD_REPLY(RankingPointData, replyFields, LV_RANKING_POINT_DATA_REPLY)

    // "12"; "-" while the player has no rank (0).
    std::string getRankText() const;
    // The points rounded to a whole number ("1235"); "-" while there are none (0).
    std::string getAccumulatedTotalPointText() const;

protected:
    RankingPointData() = default;
    ~RankingPointData() override = default;
};
