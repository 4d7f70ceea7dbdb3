#pragma once
// The rewards of a ranking event by rank: the body of the reward page, which the ranking screen places
// between the configured header and footer.

#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_RANKING_REWARD_LIST_DATA_FIELDS(FIELD, INHERITED) FIELD(text, String)

class RankingRewardListData : public ServerObject {
public:
    CREATE_FUNC(RankingRewardListData)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_RANKING_REWARD_LIST_DATA_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(RankingRewardListData, replyFields, LV_RANKING_REWARD_LIST_DATA_FIELDS)

protected:
    RankingRewardListData() = default;
    ~RankingRewardListData() override = default;
};
