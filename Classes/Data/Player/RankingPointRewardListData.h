#pragma once
// The rewards of a ranking event by points: reward id text -> CCInteger, 1 once the player got it.

#include <string>

#include "CCDictionary.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_RANKING_POINT_REWARD_LIST_DATA_FIELDS(FIELD, INHERITED) FIELD(point_rewards, Object<CCDictionary>)

class RankingPointRewardListData : public ServerObject {
public:
    CREATE_FUNC(RankingPointRewardListData)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_RANKING_POINT_REWARD_LIST_DATA_FIELDS)
#define LV_RANKING_POINT_REWARD_LIST_DATA_REPLY(KEY, READ, WITHIN) \
    READ(point_rewards, Always<IntegersByName>, "point_rewards")
    LV_RECORD_REPLY(RankingPointRewardListData, replyFields, LV_RANKING_POINT_REWARD_LIST_DATA_REPLY)

    // The reward's entry holds 1; false without the dictionary or the entry.
    bool isAlreadyGot(const std::string& id) const;

protected:
    RankingPointRewardListData() = default;
    ~RankingPointRewardListData() override = default;
};
