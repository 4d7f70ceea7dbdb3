// The ranking and seal calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include "AmfLoader.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "FriendInfo.h"
#include "FriendMaterialInfo.h"
#include "LoopbackGateway.h"
#include "MyCharacter.h"
#include "MyItem.h"
#include "QuestData.h"
#include "RankingListData.h"
#include "RankingPointData.h"
#include "RankingPointRewardListData.h"
#include "RankingRewardListData.h"
#include "UnlockSealsResult.h"

using lvgateway::GatewayFault;

namespace {

class RankingCalls : public lvtest::ServerCallTest {};

FriendInfo* row(RankingListData* list, unsigned i) {
    CCArray* rows = list ? list->getRanking() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<FriendInfo*>(rows->objectAtIndex(i)) : nullptr;
}

}  // namespace

TEST_F(RankingCalls, eachCallSendsItsArgumentsAfterTheCommonOnesAndThePageOnlyWhenNotZero) {
    Receiver* r = receiver.get();
    const CallCase cases[] = {
        {"QuestService.getRankingList", [&] { loader()->requestGetRankingList(r, cb(), "8", 1, 0); }, {"8", "1"}, 0, 0,
         true},
        {"QuestService.getRankingList", [&] { loader()->requestGetRankingList(r, cb(), "8", 3, 3); }, {"8", "3", "3"},
         0, 0, true},
        {"QuestService.getRankingPoint", [&] { loader()->requestGetRankingPoint(r, cb(), "8"); }, {"8"}, 0, 0, true},
        {"QuestService.getRankingPointRewardList", [&] { loader()->requestGetRankingPointRewardList(r, cb(), "8"); },
         {"8"}, 0, 0, true},
        {"QuestService.getRankingRewardList", [&] { loader()->requestGetRankingRewardList(r, cb(), "9"); }, {"9"}, 0, 0,
         true},
        {"ItemService.UnlockSpecialQuestSeal", [&] { loader()->requestUnlockSpecialQuestSeal(r, cb(), "s21"); },
         {"s21"}, 0, 0, true},
    };
    for (const CallCase& c : cases) expectCall(c);
}

TEST_F(RankingCalls, theListReadsThePageTheOwnStandingAndEachRankedPlayer) {
    auto* list = answer<RankingListData>("QuestService.getRankingList", R"({"code":10000,"time":1711944000,"value":{
        "page_no":"2","max_page_no":9,"rank":57,"accumulated_total_point":12345.5,
        "ranking":[{"id":"200000011","name":"阿天","level":80,"last_login":1711940400,"rank":1,
                    "accumulated_total_point":98000,"is_friend":1,"character_data.id":"55",
                    "character_data.mst_character_id":1205,"character_data.level":"70","material":[{"attribute":2,"num":30}]},
                   null,
                   {"id":"200000012","name":"小雪","rank":"2","accumulated_total_point":97500.25,"is_friend":2}]}})",
                                         [&] { loader()->requestGetRankingList(receiver.get(), cb(), "8", 1, 2); });
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(2, list->getpage_no());
    EXPECT_EQ(9, list->getmax_page_no());
    ASSERT_NE(nullptr, list->getRankingPointData());
    EXPECT_EQ(57, list->getRankingPointData()->getrank());
    EXPECT_DOUBLE_EQ(12345.5, list->getRankingPointData()->getaccumulated_total_point());

    ASSERT_NE(nullptr, list->getRanking());
    ASSERT_EQ(2u, list->getRanking()->count());
    FriendInfo* top = row(list, 0);
    EXPECT_EQ("200000011", top->getId());
    EXPECT_EQ("阿天", top->getName());
    EXPECT_EQ(80, top->getLevel());
    EXPECT_EQ(1, top->getRankingRank());
    EXPECT_DOUBLE_EQ(98000, top->getAccumulatedTotalPoint()) << "integer points are taken as well";
    EXPECT_TRUE(top->getIsFriend()) << "the row's flag wins over the reader's";
    EXPECT_DOUBLE_EQ(1711944000, top->getCurrentTime());
    ASSERT_NE(nullptr, top->getLeader());
    EXPECT_EQ("55", top->getLeader()->getMyCardNo());
    EXPECT_EQ("1205", top->getLeader()->getCharacterId());
    EXPECT_EQ(70, top->getLeader()->getLevel());
    ASSERT_NE(nullptr, top->getMaterialInfos());
    ASSERT_EQ(1u, top->getMaterialInfos()->count());
    EXPECT_EQ(30, dynamic_cast<FriendMaterialInfo*>(top->getMaterialInfos()->objectAtIndex(0))->getNum());

    FriendInfo* second = row(list, 1);
    EXPECT_EQ(2, second->getRankingRank());
    EXPECT_DOUBLE_EQ(97500.25, second->getAccumulatedTotalPoint());
    EXPECT_FALSE(second->getIsFriend()) << "only 1 is a friend";
    ASSERT_NE(nullptr, second->getLeader()) << "a leader without any of its members is still set";
    EXPECT_EQ("", second->getLeader()->getMyCardNo());

    // Without a rank of its own and without rows: an own standing all the same, no list.
    list = answer<RankingListData>("QuestService.getRankingList", R"({"code":10000,"value":{"page_no":1}})",
                                   [&] { loader()->requestGetRankingList(receiver.get(), cb(), "8", 2, 0); });
    ASSERT_NE(nullptr, list->getRankingPointData());
    EXPECT_EQ(0, list->getRankingPointData()->getrank());
    EXPECT_EQ(nullptr, list->getRanking());
}

TEST_F(RankingCalls, ownPointsRewardsAndTheirMarksAndTheRewardPage) {
    auto* own = answer<RankingPointData>("QuestService.getRankingPoint",
                                         R"({"code":10000,"value":{"rank":"12","accumulated_total_point":4321}})",
                                         [&] { loader()->requestGetRankingPoint(receiver.get(), cb(), "8"); });
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(12, own->getrank());
    EXPECT_DOUBLE_EQ(4321, own->getaccumulated_total_point());
    EXPECT_EQ("4321", own->getAccumulatedTotalPointText());

    auto* rewards = answer<RankingPointRewardListData>(
        "QuestService.getRankingPointRewardList",
        R"({"code":10000,"value":{"point_rewards":{"100":1,"200":2,"300":"1","400":null}}})",
        [&] { loader()->requestGetRankingPointRewardList(receiver.get(), cb(), "8"); });
    ASSERT_NE(nullptr, rewards);
    ASSERT_NE(nullptr, rewards->getpoint_rewards());
    EXPECT_EQ(3u, rewards->getpoint_rewards()->count());
    EXPECT_TRUE(rewards->isAlreadyGot("100"));
    EXPECT_FALSE(rewards->isAlreadyGot("200")) << "2 is not 'got'";
    EXPECT_TRUE(rewards->isAlreadyGot("300"));
    EXPECT_FALSE(rewards->isAlreadyGot("400"));
    EXPECT_FALSE(rewards->isAlreadyGot("999"));

    rewards = answer<RankingPointRewardListData>("QuestService.getRankingPointRewardList",
                                                 R"({"code":10000,"value":{}})",
                                                 [&] { loader()->requestGetRankingPointRewardList(receiver.get(), cb(), "8"); });
    ASSERT_NE(nullptr, rewards->getpoint_rewards()) << "a value always sets the dictionary";
    EXPECT_EQ(0u, rewards->getpoint_rewards()->count());
    EXPECT_FALSE(RankingPointRewardListData::create()->isAlreadyGot("100")) << "never set";

    auto* page = answer<RankingRewardListData>("QuestService.getRankingRewardList",
                                               R"({"code":10000,"value":{"text":"<p>第1名：鑽石500</p>"}})",
                                               [&] { loader()->requestGetRankingRewardList(receiver.get(), cb(), "8"); });
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("<p>第1名：鑽石500</p>", page->gettext());
}

TEST_F(RankingCalls, aSealUnlockGivesTheItemsByIdAndTheOpenedQuestsBySeal) {
    auto* unlocked = answer<UnlockSealsResult>("ItemService.UnlockSpecialQuestSeal", R"({"code":10000,"value":{
        "item_data":{"501":2,"502":"0","503":null},
        "special_quest_seals":{"21":{"mst_normal_quest_detail_id":"n","mst_special_quest_detail_id":"s21","open_num":1}}}})",
                                               [&] { loader()->requestUnlockSpecialQuestSeal(receiver.get(), cb(), "21"); });
    ASSERT_NE(nullptr, unlocked);
    ASSERT_NE(nullptr, unlocked->getMyItems());
    ASSERT_EQ(2u, unlocked->getMyItems()->count());
    auto* item = dynamic_cast<MyItem*>(unlocked->getMyItems()->objectAtIndex(0));
    EXPECT_EQ("501", item->getmst_item_id());
    EXPECT_EQ(2, item->getitem_num());
    EXPECT_EQ(0, dynamic_cast<MyItem*>(unlocked->getMyItems()->objectAtIndex(1))->getitem_num());
    ASSERT_NE(nullptr, unlocked->getMyQuests());
    auto* quest = dynamic_cast<QuestData*>(unlocked->getMyQuests()->objectForKey("21"));
    ASSERT_NE(nullptr, quest);
    EXPECT_EQ("s21", quest->getQuestDetailId());

    unlocked = answer<UnlockSealsResult>("ItemService.UnlockSpecialQuestSeal", R"({"code":10000,"value":{}})",
                                         [&] { loader()->requestUnlockSpecialQuestSeal(receiver.get(), cb(), "21"); });
    ASSERT_NE(nullptr, unlocked->getMyItems()) << "a reply without items still gives an empty list";
    EXPECT_EQ(0u, unlocked->getMyItems()->count());
    ASSERT_NE(nullptr, unlocked->getMyQuests());
    EXPECT_EQ(0u, unlocked->getMyQuests()->count());
}

TEST_F(RankingCalls, aRefusedReplyKeepsItsRecordsUnsetAndNoReplyGivesNull) {
    auto* refused = answer<RankingListData>("QuestService.getRankingList", R"({"code":30000,"message":"活動已結束"})",
                                            [&] { loader()->requestGetRankingList(receiver.get(), cb(), "8", 1, 0); });
    ASSERT_NE(nullptr, refused);
    EXPECT_EQ(ServerObject::kStatusCodeError, refused->getStatus());
    EXPECT_EQ(nullptr, refused->getRankingPointData()) << "no value, no own standing";
    EXPECT_EQ(nullptr, refused->getRanking());

    env.gateway().inject("ItemService.UnlockSpecialQuestSeal", {GatewayFault::Http500, -1});
    const int before = receiver->calls;
    loader()->requestUnlockSpecialQuestSeal(receiver.get(), cb(), "21");
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(nullptr, receiver->reply.get());
}

TEST(RankingRecords, settingTheHeldObjectAgainKeepsOneReference) {
    CCRefPtr<RankingListData> list = RankingListData::create();
    CCRefPtr<CCArray> rows = CCArray::create();
    const unsigned alone = rows->retainCount();
    list->setRanking(rows.get());
    list->setRanking(rows.get());
    EXPECT_EQ(alone + 1, rows->retainCount());
    list->setRanking(nullptr);
    EXPECT_EQ(alone, rows->retainCount());
}
