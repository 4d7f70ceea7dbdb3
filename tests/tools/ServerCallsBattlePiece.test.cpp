// The sample player's friend, helper, quest-start and battle-result replies, served from a written sample
// deployment, land in the records the screens read.

#include <gtest/gtest.h>

#include <functional>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "BattleInfo.h"
#include "BattleResult.h"
#include "BattleStageInfo.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "DropCharacter.h"
#include "EnemyInfo.h"
#include "FriendInfo.h"
#include "FriendInfos.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyHelperBonus.h"
#include "NewInformation.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "QuestDataArray.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "TestSupport.h"
#include "UserInfo.h"

namespace sc = sample::servercalls;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

class ServerCallsBattlePiece : public ::testing::Test {
protected:
    void SetUp() override {
        sample::SampleDeployment deployment({"testdata", "testbttl"});
        sample::buildSample(deployment);
        std::string error;
        ASSERT_TRUE(deployment.write(dir.str() + "/d", &error)) << error;
        lvgateway::DeploymentFolder(dir.str() + "/d").serve(env.gateway());
        receiver = Receiver::create();
        AppConfig::shared().set(AppConfig::kWinDigestLabels, "abcdefghij");
    }
    void TearDown() override { AppConfig::shared().unset(AppConfig::kWinDigestLabels); }

    template <class T>
    T* call(const std::function<void(AmfLoader*, CCObject*, SEL_CallFuncO)>& request,
            int status = ServerObject::kStatusCodeSuccess) {
        const int before = receiver->calls;
        request(env.loader(), receiver.get(), callfuncO_selector(Receiver::onReply));
        EXPECT_TRUE(env.framesUntil([&] { return receiver->calls > before; }));
        T* reply = receiver->as<T>();
        EXPECT_NE(nullptr, reply);
        if (reply) {
            EXPECT_EQ(status, reply->getStatus());
        }
        return reply;
    }
    static FriendInfo* friendAt(CCArray* list, unsigned i) {
        return list && i < list->count() ? dynamic_cast<FriendInfo*>(list->objectAtIndex(i)) : nullptr;
    }

    lvtest::TempDir dir;
    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace

TEST_F(ServerCallsBattlePiece, theFriendAndHelperListsHoldTheSamplesPlayersWithTheirLeaders) {
    auto* friends =
        call<FriendInfos>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetMyFriend(t, c); });
    ASSERT_NE(nullptr, friends);
    ASSERT_EQ(std::size(sc::kFriends), friends->getFriends()->count());
    for (unsigned i = 0; i < std::size(sc::kFriends); ++i) {
        FriendInfo* info = friendAt(friends->getFriends(), i);
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(sc::kFriends[i].id, info->getId());
        EXPECT_EQ(sc::kFriends[i].name, info->getName());
        EXPECT_EQ(sc::kFriends[i].level, info->getLevel());
        EXPECT_EQ(sc::kFriends[i].leaderCharacterId, info->getLeader()->getCharacterId());
        EXPECT_DOUBLE_EQ(sample::kServerTime, info->getCurrentTime());
        EXPECT_DOUBLE_EQ(sc::kFriendSince, info->getInsertDate());
    }

    auto* helpers =
        call<FriendInfos>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetHelper(t, c); });
    ASSERT_NE(nullptr, helpers);
    EXPECT_EQ(std::size(sc::kFriends), helpers->getFriends()->count());
    ASSERT_EQ(1u, helpers->getStrangers()->count());
    EXPECT_EQ(sc::kStranger.id, friendAt(helpers->getStrangers(), 0)->getId());
    EXPECT_FALSE(friendAt(helpers->getStrangers(), 0)->getIsFriend());

    auto* requests = call<FriendInfos>(
        [](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetFriendRequest(t, c); });
    ASSERT_NE(nullptr, requests);
    EXPECT_EQ(sc::kFriendRequest.id, friendAt(requests->getFriends(), 0)->getId());

    // The default player helped no one since the last login; the helped player did.
    auto* none = call<MyHelperBonus>(
        [](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetMyHelperBonus(t, c); },
        ServerObject::kStatusCodeUnchanged);
    ASSERT_NE(nullptr, none);
    EXPECT_TRUE(!none->gethelp_log() || none->gethelp_log()->count() == 0);
    lvgateway::DeploymentFolder(dir.str() + "/d", sc::kHelpedPlayer).serve(env.gateway());
    auto* bonus = call<MyHelperBonus>(
        [](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetMyHelperBonus(t, c); });
    ASSERT_NE(nullptr, bonus);
    ASSERT_NE(nullptr, bonus->gethelp_log());
    ASSERT_EQ(1u, bonus->gethelp_log()->count());
    EXPECT_TRUE(friendAt(bonus->gethelp_log(), 0)->getIsFriend());
    EXPECT_EQ(1, bonus->gethelper_friend());
}

TEST_F(ServerCallsBattlePiece, aQuestStartGivesTheSamplesBattleAndTheWinItsResult) {
    const sc::OtherPlayer& helper = sc::kFriends[0];
    auto* battle = call<BattleInfo>([&](AmfLoader* l, CCObject* t, SEL_CallFuncO c) {
        l->requestNormalQuest(t, c, sc::kNormalQuestDetailId, helper.id, 2, sc::kCurrentPartyId,
                              helper.leaderCharacterId);
    });
    ASSERT_NE(nullptr, battle);
    EXPECT_EQ(BattleInfo::kBattleTypeNormal, battle->getBattleType());
    EXPECT_EQ(sc::kBattleLogId, battle->getLogId());
    EXPECT_EQ(sc::kBattleBackgroundId, battle->getBattleBackgroundId());
    ASSERT_NE(nullptr, battle->getBattleStages());
    ASSERT_EQ(2u, battle->getBattleStages()->count());
    auto* stage = dynamic_cast<BattleStageInfo*>(battle->getBattleStages()->objectAtIndex(0));
    ASSERT_NE(nullptr, stage);
    ASSERT_EQ(2u, stage->getEnemies()->count());
    auto* enemy = dynamic_cast<EnemyInfo*>(stage->getEnemies()->objectAtIndex(0));
    EXPECT_EQ(sc::kEnemyId, enemy->getEnemyId());
    EXPECT_EQ(sc::kEnemyDefeatPoint, enemy->getDefeatPoint());
    ASSERT_NE(nullptr, enemy->getAttackPatterns());
    EXPECT_EQ(1u, enemy->getAttackPatterns()->count());

    auto* result = call<BattleResult>([&](AmfLoader* l, CCObject* t, SEL_CallFuncO c) {
        l->requestWinBattle(t, c, battle->getLogId(), {"1"}, sc::kEnemyDefeatPoint * 3, 250, 4);
    });
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(sc::kBattleMoney, result->getmoney());
    ASSERT_NE(nullptr, result->getnew_character());
    ASSERT_EQ(1u, result->getnew_character()->count());
    EXPECT_EQ(sc::kDropCharacterId, dynamic_cast<DropCharacter*>(result->getnew_character()->objectAtIndex(0))
                                        ->getdrop_mst_character_id());
    ASSERT_NE(nullptr, result->getcharacter_data_insert());
    EXPECT_EQ(
        sc::kDropCardNo,
        dynamic_cast<MyCharacter*>(result->getcharacter_data_insert()->objectAtIndex(0))->getMyCardNo());
    ASSERT_NE(nullptr, result->getNewPlayerInfo());
    EXPECT_EQ(sc::kPlayerName, result->getNewPlayerInfo()->getName());

    // The sample player left no battle unfinished.
    auto* last =
        call<BattleInfo>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetLastQuest(t, c); },
                         ServerObject::kStatusCodeUnchanged);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(nullptr, last->getBattleStages());
}

TEST_F(ServerCallsBattlePiece, theAllBattleDataChainRunsThroughTheSamplesAnswers) {
    auto* news = call<NewInformation>(
        [](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestAllBattleData(t, c); });
    ASSERT_NE(nullptr, news) << "every step succeeded";
    GameManager* hub = GameManager::sharedGameManager();
    EXPECT_EQ(news, hub->getMyNewInformation());
    ASSERT_NE(nullptr, hub->getMyQuestData());
    EXPECT_NE(nullptr, hub->getMyQuestData()->getNormalQuestDataByDetailId(sc::kNormalQuestDetailId));
    ASSERT_NE(nullptr, env.user()->getPlayerInfo());
    EXPECT_EQ(sc::kPlayerName, env.user()->getPlayerInfo()->getName());
}
