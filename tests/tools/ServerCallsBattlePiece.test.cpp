// The sample player's friend, helper, quest-start and battle-result replies, served from a written sample
// deployment, land in the records the screens read.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "BattleInfo.h"
#include "BattleResult.h"
#include "BattleSetup.h"
#include "BattleStageInfo.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "DropCharacter.h"
#include "AttackPatternInfos.h"
#include "EnemyAction.h"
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
namespace bf = sample::battlefield;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

// gtest builds a new fixture object for each test, so each one starts with its own folder,
// environment and receiver. What a test changes in shared objects, such as AppConfig, does not go
// away with the fixture and has to be undone by hand.
class ServerCallsBattlePiece : public ::testing::Test {
protected:
    // The order matters: the sample is built, written to disk, and only then served from that
    // folder. If the write fails, the ASSERT leaves SetUp and gtest skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        sample::SampleDeployment deployment({"testdata", "testbttl"});
        sample::buildSample(deployment);
        std::string error;
        ASSERT_TRUE(deployment.write(dir.str() + "/d", &error)) << error;
        lvgateway::DeploymentFolder(dir.str() + "/d").serve(env.gateway());
        receiver = Receiver::create();
        // This setting lives in the shared AppConfig and would outlast the fixture, which is why
        // TearDown takes it out again.
        AppConfig::shared().set(AppConfig::kWinDigestLabels, "abcdefghij");
    }
    void TearDown() override { AppConfig::shared().unset(AppConfig::kWinDigestLabels); }

    // Sends one request and runs frames until its reply has come, then returns the reply as a T
    // after comparing its status with the expected one. A function that returns a value cannot use
    // ASSERT, so a missing reply is only recorded here, and the caller must test the pointer
    // before it reads from it.
    template <class T>
    T* call(const std::function<void(AmfLoader*, CCObject*, SEL_CallFuncO)>& request,
            int status = ServerObject::kStatusCodeSuccess) {
        // The count is taken before the request goes out. With 2 calls counted so far, the wait
        // ends at 3, so the reply to an earlier request cannot be taken for this one, and a reply
        // that arrives while the request is still being made is counted too.
        const int before = receiver->calls;
        request(env.loader(), receiver.get(), callfuncO_selector(Receiver::onReply));
        EXPECT_TRUE(env.framesUntil([&] { return receiver->calls > before; }));
        T* reply = receiver->as<T>();
        EXPECT_NE(nullptr, reply);
        // EXPECT_NE above does not stop the function, so the status is read only when there is a
        // reply to read it from.
        if (reply) {
            EXPECT_EQ(status, reply->getStatus());
        }
        return reply;
    }
    // The quests' battle: the small enemies with their drops, then the boss.
    static void expectQuestBattle(BattleInfo* battle, int firstDefeatPoint, int bossDefeatPoint) {
        // The ASSERTs in this helper leave only the helper. The calling test carries on after such
        // a failure, though gtest still marks it as failed.
        EXPECT_EQ(bf::kQuestBackgroundId, battle->getBattleBackgroundId());
        ASSERT_NE(nullptr, battle->getBattleStages());
        ASSERT_EQ(2u, battle->getBattleStages()->count());
        // The arrays hand out plain CCObject pointers. The cast gives null for an entry of another
        // class, and the ASSERT below stops the helper before such a null is used.
        auto* first = dynamic_cast<BattleStageInfo*>(battle->getBattleStages()->objectAtIndex(0));
        auto* last = dynamic_cast<BattleStageInfo*>(battle->getBattleStages()->objectAtIndex(1));
        ASSERT_TRUE(first && last);
        // Both counts are settled before entry 0 of either list is taken, so a short list ends as
        // a clear failure and not as a read past its end.
        ASSERT_EQ(static_cast<unsigned>(bf::kSmallEnemies), first->getEnemies()->count());
        ASSERT_EQ(1u, last->getEnemies()->count());
        auto* small = dynamic_cast<EnemyInfo*>(first->getEnemies()->objectAtIndex(0));
        auto* boss = dynamic_cast<EnemyInfo*>(last->getEnemies()->objectAtIndex(0));
        ASSERT_TRUE(small && boss);
        EXPECT_EQ(bf::kEnemyIds[0], small->getEnemyId());
        EXPECT_EQ(bf::kSmallEnemyLife, small->getMaxLife());
        EXPECT_EQ(bf::kEnemyMoney, small->getMoneyAmount());
        EXPECT_EQ(bf::kEnemyMaterialAmount, small->getMaterialAmount());
        // The win reply's new character is checked against this same id in the win test, so the
        // drop announced by the enemy and the drop handed out must stay in step.
        EXPECT_EQ(sc::kDropCharacterId, small->getDropCharacterId());
        EXPECT_EQ(firstDefeatPoint, small->getDefeatPoint());
        ASSERT_NE(nullptr, small->getAttackPatterns());
        EXPECT_EQ(1u, small->getAttackPatterns()->count());
        // The boss's id follows those of the small enemies in the table: with three small ones at
        // indexes 0 to 2, the boss is at index 3. Adding a small enemy therefore means putting its
        // id in front of the boss's.
        EXPECT_EQ(bf::kEnemyIds[bf::kSmallEnemies], boss->getEnemyId());
        EXPECT_EQ(1, boss->getBossFlag());
        EXPECT_EQ(bf::kBossLife, boss->getMaxLife());
        EXPECT_EQ(bossDefeatPoint, boss->getDefeatPoint());
    }
    // Gives null for a null list, for an index at or past the count and for an entry that is no
    // FriendInfo. With one entry in the list, index 0 gives the friend and index 1 gives null.
    static FriendInfo* friendAt(CCArray* list, unsigned i) {
        return list && i < list->count() ? dynamic_cast<FriendInfo*>(list->objectAtIndex(i)) : nullptr;
    }

    // Members are destroyed in reverse order: the receiver reference first, then the environment,
    // and the folder last. The folder thus outlives the environment whose gateway serves from it,
    // so keep it declared first.
    lvtest::TempDir dir;
    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace

// Goes through the friend, helper and friend-request lists with the default player, then switches
// the gateway to the helped player, because the help log differs between the two.
TEST_F(ServerCallsBattlePiece, theFriendAndHelperListsHoldTheSamplesPlayersWithTheirLeaders) {
    auto* friends =
        call<FriendInfos>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetMyFriend(t, c); });
    ASSERT_NE(nullptr, friends);
    // The number of entries must match before the loop compares them one by one. The comparison
    // goes by position, so a reply with the right friends in another order fails as well.
    ASSERT_EQ(std::size(sc::kFriends), friends->getFriends()->count());
    for (unsigned i = 0; i < std::size(sc::kFriends); ++i) {
        FriendInfo* info = friendAt(friends->getFriends(), i);
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(sc::kFriends[i].id, info->getId());
        EXPECT_EQ(sc::kFriends[i].name, info->getName());
        EXPECT_EQ(sc::kFriends[i].level, info->getLevel());
        EXPECT_EQ(sc::kFriends[i].leaderCharacterId, info->getLeader()->getCharacterId());
        // The times are doubles, so they are compared to within a few units in the last place and
        // not bit for bit.
        EXPECT_DOUBLE_EQ(sample::kServerTime, info->getCurrentTime());
        EXPECT_DOUBLE_EQ(sc::kFriendSince, info->getInsertDate());
    }

    auto* helpers =
        call<FriendInfos>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetHelper(t, c); });
    ASSERT_NE(nullptr, helpers);
    EXPECT_EQ(std::size(sc::kFriends), helpers->getFriends()->count());
    // The helper reply keeps two lists apart: the same number of friends as in the sample's table,
    // and one stranger, whose own flag must also say that he is no friend.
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
    // An unchanged reply may leave the log out or send it empty. Both count as no help given.
    EXPECT_TRUE(!none->gethelp_log() || none->gethelp_log()->count() == 0);
    // The folder written in SetUp is served again on the same gateway, now for another player. The
    // calls after this line get that player's answers, so checks on the default player belong
    // above it.
    lvgateway::DeploymentFolder(dir.str() + "/d", sc::kHelpedPlayer).serve(env.gateway());
    auto* bonus = call<MyHelperBonus>(
        [](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetMyHelperBonus(t, c); });
    ASSERT_NE(nullptr, bonus);
    ASSERT_NE(nullptr, bonus->gethelp_log());
    ASSERT_EQ(1u, bonus->gethelp_log()->count());
    EXPECT_TRUE(friendAt(bonus->gethelp_log(), 0)->getIsFriend());
    // The log's single entry is a friend, so the count of helping friends is 1.
    EXPECT_EQ(1, bonus->gethelper_friend());
}

// Starts each kind of quest in turn, then reports a win for the last one and checks the rewards.
// The closing last-quest call shows that this player's deployment holds no battle to resume.
TEST_F(ServerCallsBattlePiece, aQuestStartGivesTheSamplesBattleAndTheWinItsResult) {
    const sc::OtherPlayer& helper = sc::kFriends[0];
    // The normal and the ranking special quest: three small enemies, then the boss; only the ranking
    // one's enemies carry defeat points.
    const struct {
        const char* what;
        bool special;
        BattleInfo::BattleTypes type;
        // The boss is worth four small enemies: if a small one gave 10 points, the boss would give
        // 40. In the normal quest both numbers are 0.
        int firstDefeatPoint, bossDefeatPoint;
    } quests[] = {{"normal", false, BattleInfo::kBattleTypeNormal, 0, 0},
                  {"special", true, BattleInfo::kBattleTypeSpecial, bf::kSmallEnemyDefeatPoint,
                   4 * bf::kSmallEnemyDefeatPoint}};
    // Declared outside the loop because the win request further down needs its log id. After the
    // loop it points to the special quest's battle, the last one started.
    BattleInfo* battle = nullptr;
    for (const auto& q : quests) {
        SCOPED_TRACE(q.what);
        // Capturing by reference is enough, as call() runs the request before it returns and so
        // while q is still alive. Only the special quest's request takes the extra bool at its
        // end.
        battle = call<BattleInfo>([&](AmfLoader* l, CCObject* t, SEL_CallFuncO c) {
            if (q.special)
                l->requestSpecialQuest(t, c, sc::kSealQuestDetailId, helper.id, 2, sc::kCurrentPartyId,
                                       helper.leaderCharacterId, false);
            else
                l->requestNormalQuest(t, c, sc::kNormalQuestDetailId, helper.id, 2, sc::kCurrentPartyId,
                                      helper.leaderCharacterId);
        });
        // Here the ASSERT stands in the test body itself, so a missing battle ends the whole test
        // and the win request never sees a null battle.
        ASSERT_NE(nullptr, battle);
        EXPECT_EQ(q.type, battle->getBattleType());
        EXPECT_EQ(bf::kQuestLogId, battle->getLogId());
        expectQuestBattle(battle, q.firstDefeatPoint, q.bossDefeatPoint);
    }

    auto* result = call<BattleResult>([&](AmfLoader* l, CCObject* t, SEL_CallFuncO c) {
        // The log id comes from the battle just received and not from the constant, which ties the
        // win to the started quest as the game's own flow does.
        l->requestWinBattle(t, c, battle->getLogId(), {"1"}, bf::kSmallEnemyDefeatPoint * 3, 250, 4);
    });
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(sc::kBattleMoney, result->getmoney());
    ASSERT_NE(nullptr, result->getnew_character());
    ASSERT_EQ(1u, result->getnew_character()->count());
    // The dropped character appears twice in the result: as a drop that names the character, and
    // as an inserted MyCharacter that has a card number of its own. The two are checked against
    // separate constants.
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
    // An unchanged answer still delivers a BattleInfo. What shows that there is nothing to resume
    // is its null list of stages, not a null reply.
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(nullptr, last->getBattleStages());
}

// A restarted game of the in-quest player: the last-quest reply names the normal quest's battle, and its
// save file gives back the box, the battle party with reserves and helper, and the helper.
TEST_F(ServerCallsBattlePiece, theInQuestPlayersLastQuestAndSaveFileGiveBackTheBattle) {
    // Replaces the default player served in SetUp. It has to come before the first request, or the
    // last-quest call would get the default player's unchanged answer.
    lvgateway::DeploymentFolder(dir.str() + "/d", bf::kInQuestPlayer).serve(env.gateway());
    auto* last =
        call<BattleInfo>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetLastQuest(t, c); });
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(BattleInfo::kBattleTypeNormal, last->getBattleType());
    EXPECT_EQ(sc::kNormalQuestDetailId, last->getQuestDetailId());
    // The battle comes from the normal quest, whose enemies carry no defeat points, hence the two
    // zeros.
    expectQuestBattle(last, 0, 0);

    // Called without options, copy_file throws if the target already exists, so no save file may
    // be at the hub's path at this point. The copy must be in place before deserialize() reads it.
    std::filesystem::copy_file(dir.str() + "/d/data/" + bf::kInQuestPlayer + "/" + GameManager::kSaveFileName,
                               GameManager::getFilePath());
    AppConfig::shared().set(AppConfig::kDataKey, "testdata");
    GameManager* hub = GameManager::sharedGameManager();
    // The result is kept in a variable so that the data key is unset before anything is asserted.
    // An ASSERT around the call itself would leave the test on failure with the key still set in
    // the shared AppConfig for later tests.
    const bool read = hub->deserialize();
    AppConfig::shared().unset(AppConfig::kDataKey);
    ASSERT_TRUE(read);
    // The battle read from the file is held to the same checks as the server's reply above, so
    // both ways back into the battle must agree.
    BattleInfo* saved = hub->getBattleInfo();
    ASSERT_NE(nullptr, saved);
    EXPECT_EQ(BattleInfo::kBattleTypeNormal, saved->getBattleType());
    EXPECT_EQ(sc::kNormalQuestDetailId, saved->getQuestDetailId());
    EXPECT_EQ(bf::kQuestLogId, saved->getLogId());
    expectQuestBattle(saved, 0, 0);
    ASSERT_NE(nullptr, hub->getBattleHelper());
    EXPECT_EQ(bf::kInQuestHelper.id, hub->getBattleHelper()->getId());
    EXPECT_EQ(bf::kInQuestHelper.leaderCharacterId, hub->getBattleHelper()->getLeader()->getCharacterId());

    // The battle's set-up read from it: the next party's first four as reserves, found in the box.
    const BattleSetup setup = BattleSetup::read(*hub, nullptr);
    // Index 1 is the second party in the sample's table. The in-quest player's reserves are
    // expected to come from it, slot by slot.
    const sample::world::Party& next = sample::world::kParties[1];
    for (int i = 0; i < BattleSetup::kReserveButtons; ++i) {
        SCOPED_TRACE(i);
        const std::string cardNo = next.cards[i];
        EXPECT_EQ(cardNo, setup.reserves[static_cast<std::size_t>(i)].cardNo);
        // A card number of "0" marks a slot without a card. Its reserve keeps the "0" but must not
        // be available, while any other number must be.
        EXPECT_EQ(cardNo != "0", setup.reserves[static_cast<std::size_t>(i)].available);
        // Stays empty when no card in the box has the number, so for a slot without a card the
        // reserve's character id is expected to be empty as well.
        std::string characterId;
        for (const sample::world::OwnedYoukai& owned : sample::world::kBox)
            if (cardNo == owned.cardNo) characterId = owned.characterId;
        EXPECT_EQ(characterId, setup.reserves[static_cast<std::size_t>(i)].characterId);
    }
}

// One request starts the whole chain, and the reply awaited here is its final one. The other
// records are then looked up in the hub and the user, where the steps in between have put them.
TEST_F(ServerCallsBattlePiece, theAllBattleDataChainRunsThroughTheSamplesAnswers) {
    auto* news = call<NewInformation>(
        [](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestAllBattleData(t, c); });
    ASSERT_NE(nullptr, news) << "every step succeeded";
    GameManager* hub = GameManager::sharedGameManager();
    // This compares pointers: the object handed to the caller must be the very one the hub keeps,
    // not a second one with equal contents.
    EXPECT_EQ(news, hub->getMyNewInformation());
    ASSERT_NE(nullptr, hub->getMyQuestData());
    EXPECT_NE(nullptr, hub->getMyQuestData()->getNormalQuestDataByDetailId(sc::kNormalQuestDetailId));
    // The player's record hangs on the environment's user and not on the hub, unlike the quest
    // data above.
    ASSERT_NE(nullptr, env.user()->getPlayerInfo());
    EXPECT_EQ(sc::kPlayerName, env.user()->getPlayerInfo()->getName());
}

// The bond quest's enemies must fight back: every action of their patterns is a normal attack (type 0)
// or an enemy skill with a skill type, never the empty skill that does nothing.
TEST_F(ServerCallsBattlePiece, theBondQuestsEnemiesAttack) {
    auto* battle = call<BattleInfo>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) {
        l->requestBondQuest(t, c, sample::world::kBondProgress[0].detailId, sc::kFriends[0].id, 2, sc::kCurrentPartyId,
                            sc::kFriends[0].leaderCharacterId);
    });
    ASSERT_NE(nullptr, battle);
    ASSERT_NE(nullptr, battle->getBattleStages());
    // Counts the actions visited. Loops over empty lists would check nothing and still pass, so
    // the test ends by demanding at least one.
    int actions = 0;
    // The path down is stage, enemy, attack pattern, turn, group of actions and single action.
    // Each level is a list of plain CCObject pointers and needs its own cast.
    for (CCObject* s : *battle->getBattleStages())
        for (CCObject* e : *dynamic_cast<BattleStageInfo*>(s)->getEnemies())
            for (CCObject* p : *dynamic_cast<EnemyInfo*>(e)->getAttackPatterns())
                for (CCObject* turn : *dynamic_cast<AttackPatternInfos*>(p)->getTurnActions())
                    for (CCObject* group : *dynamic_cast<EnemyTurnAction*>(turn)->getActions())
                        for (CCObject* a : *dynamic_cast<EnemyActions*>(group)->getActions()) {
                            auto* action = dynamic_cast<EnemyAction*>(a);
                            ASSERT_NE(nullptr, action);
                            ++actions;
                            // Type 0 passes whatever its skill type is. Another type needs a skill
                            // type: type 1 with skill type 5 passes, while type 1 with skill type
                            // 0 fails.
                            EXPECT_TRUE(action->getType() == 0 || action->getSkillType() != 0)
                                << "type " << action->getType() << ", skill type " << action->getSkillType();
                        }
    EXPECT_GT(actions, 0);
}

// The in-quest player's record as the server gives it after the battle: the rank the win brings, and
// after a lost battle the rank it had.
TEST_F(ServerCallsBattlePiece, theInQuestPlayersRecordAfterALossKeepsItsRank) {
    lvgateway::DeploymentFolder(dir.str() + "/d", bf::kInQuestPlayer).serve(env.gateway());
    // Asks the server anew each time it is called, so two calls can show two different ranks.
    // Without a reply it gives -1, which makes the comparison fail in place of reading through a
    // null pointer.
    const auto level = [this] {
        auto* player = call<PlayerInfo>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetPlayerData(t, c); });
        return player ? player->getLevel() : -1;
    };
    EXPECT_EQ(sample::battleresult::kNewRank, level());
    // The order is the point of the test. Before this request the served record has the new rank,
    // and after it the old one. The reply itself is not needed, since call() has already checked
    // its arrival and status.
    call<ServerObject>([](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestLoseBattle(t, c, bf::kQuestLogId); });
    EXPECT_EQ(sample::servercalls::kPlayerLevel, level());
}
