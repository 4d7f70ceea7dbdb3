// A ranking event's calls (its list by pages, the player's own rank and points, the rewards by points and
// by rank) and the unlocking of a sealed special quest with items.

#include "AmfLoader.h"

#include "CCArray.h"
#include "FriendInfo.h"
#include "RankingListData.h"
#include "RankingPointData.h"
#include "RankingPointRewardListData.h"
#include "RankingRewardListData.h"
#include "UnlockSealsResult.h"

namespace {

// What a ranked player's row adds to the player: the place, the points and whether they are friends
// (whatever the reader was told).
#define LV_RANKED_PLAYER_REPLY(KEY, READ, WITHIN) \
    KEY(RankingRank, "rank") READ(AccumulatedTotalPoint, Points, "accumulated_total_point") KEY(IsFriend, "is_friend")

// Built on the first call and kept from then on, so the rows of a ranking list share one table.
const lvreply::Table<FriendInfo>& rankedPlayerFields() {
    static const lvreply::Table<FriendInfo> fields = LV_REPLY_TABLE(FriendInfo, LV_RANKED_PLAYER_REPLY);
    return fields;
}

}  // namespace

void AmfLoader::requestGetRankingList(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId,
                                      int listKind, int page) {
    std::vector<argument> own = {text(rankingId), text(std::to_string(listKind))};
    // Page 0 is not sent at all: list kind 2 with page 0 gives two own arguments, with page 3 a
    // third one, "3".
    if (page != 0) own.push_back(text(std::to_string(page)));
    send({.method = "QuestService.getRankingList",
          .end = &AmfLoader::endRequestGetRankingList,
          .commonArguments = true,
          .busy = true},
         target, callback, own);
}

// One reply value feeds three things: the list's own fields, the player's RankingPointData and the
// rows under "ranking". They are read before callBack runs, so the caller gets the list already
// filled.
void AmfLoader::endRequestGetRankingList(AmfRequest* request) {
    request->callBack(readReply<RankingListData>(request, [](RankingListData* list, const AMF3::amf_object_handle& value) {
        if (!lvreply::present(value)) return;
        lvreply::fill(list, value, RankingListData::replyFields());
        // The player's own standing lies beside the list's fields in the same value, not in a
        // child. It is attached before the ranking is looked up, so it reaches the caller even
        // when the reply has no rows.
        RankingPointData* own = RankingPointData::create();
        lvreply::fill(own, value, RankingPointData::replyFields());
        list->setRankingPointData(own);
        AMF3::amf_object_handle ranking = lvreply::member(value, "ranking");
        // A missing ranking leaves setRanking uncalled, while one without rows still sets an empty
        // array.
        if (ranking.isnull()) return;
        CCArray* players = CCArray::createWithCapacity(static_cast<unsigned int>(ranking->children.size()));
        lvreply::forEachPresent(ranking, [&](const AMF3::amf_object_handle& row) {
            // The rows take the list's time as it stands after the fill above, so that fill has to
            // stay ahead of this loop.
            FriendInfo* player = parseFriend(row, list->getTime(), false);
            // Has to run after parseFriend, so that is_friend in the row has the last word over
            // the false passed there.
            lvreply::fill(player, row, rankedPlayerFields());
            players->addObject(player);
        });
        list->setRanking(players);
    }));
}

void AmfLoader::requestGetRankingPoint(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId) {
    send({.method = "QuestService.getRankingPoint",
          .end = &AmfLoader::endRequestGetRankingPoint,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(rankingId)});
}

void AmfLoader::endRequestGetRankingPoint(AmfRequest* request) {
    // Uses the same table as the player's own part of the ranking list, so a change to
    // RankingPointData::replyFields() affects both replies.
    request->callBack(readFields<RankingPointData>(request, RankingPointData::replyFields()));
}

void AmfLoader::requestGetRankingPointRewardList(CCObject* target, SEL_CallFuncO callback,
                                                 const std::string& rankingId) {
    // The method and the end handler belong together: the handler fixes the type the reply is read
    // into, so change both or neither.
    send({.method = "QuestService.getRankingPointRewardList",
          .end = &AmfLoader::endRequestGetRankingPointRewardList,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(rankingId)});
}

void AmfLoader::endRequestGetRankingPointRewardList(AmfRequest* request) {
    request->callBack(readFields<RankingPointRewardListData>(request, RankingPointRewardListData::replyFields()));
}

void AmfLoader::requestGetRankingRewardList(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId) {
    send({.method = "QuestService.getRankingRewardList",
          .end = &AmfLoader::endRequestGetRankingRewardList,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(rankingId)});
}

void AmfLoader::endRequestGetRankingRewardList(AmfRequest* request) {
    request->callBack(readFields<RankingRewardListData>(request, RankingRewardListData::replyFields()));
}

void AmfLoader::requestUnlockSpecialQuestSeal(CCObject* target, SEL_CallFuncO callback, const std::string& sealId) {
    // The capital U is part of the name sent to the server.
    send({.method = "ItemService.UnlockSpecialQuestSeal",
          .end = &AmfLoader::endRequestUnlockSpecialQuestSeal,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(sealId)});
}

// The seals screen merges the result into the player's items and quests; nothing is stored here.
void AmfLoader::endRequestUnlockSpecialQuestSeal(AmfRequest* request) {
    request->callBack(readFields<UnlockSealsResult>(request, UnlockSealsResult::replyFields()));
}
