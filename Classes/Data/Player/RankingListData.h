#pragma once
// One page of a ranking event's list: the ranked players (FriendInfo, with their rank, points and
// whether they are friends), the page and the number of pages, and the player's own standing.

#include "CCArray.h"
#include "RankingPointData.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_RANKING_LIST_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(Ranking, Object<CCArray>)                   \
    FIELD(page_no, Int)                               \
    FIELD(max_page_no, Int)                           \
    FIELD(RankingPointData, Object<RankingPointData>)

class RankingListData : public ServerObject {
public:
    CREATE_FUNC(RankingListData)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_RANKING_LIST_DATA_FIELDS)
    // The players' rows need the reply's time and are read by the call itself.
#define LV_RANKING_LIST_DATA_REPLY(KEY, READ, WITHIN) KEY(page_no, "page_no") KEY(max_page_no, "max_page_no")
    LV_RECORD_REPLY(RankingListData, replyFields, LV_RANKING_LIST_DATA_REPLY)

protected:
    RankingListData() = default;
    ~RankingListData() override = default;
};
