// The friend and helper calls against the loopback gateway.

#include <gtest/gtest.h>

#include <functional>

#include "ByteStream.h"
#include "FriendInfo.h"
#include "FriendInfos.h"
#include "FriendMaterialInfo.h"
#include "MyCharacter.h"
#include "MyHelperBonus.h"
#include "ServerCallTest.h"

using lvgateway::GatewayFault;

namespace {

class FriendCalls : public lvtest::ServerCallTest {
protected:
    static FriendInfo* at(CCArray* players, unsigned i) {
        return players && i < players->count() ? dynamic_cast<FriendInfo*>(players->objectAtIndex(i))
                                               : nullptr;
    }
};

// A friend as the server sends one: flat, with dotted members, numbers where texts are kept and back.
const char* kFullPlayer = R"({"id":200000007,"name":"阿狸","level":"33","last_login":1711940000.5,
    "friendship.new_friend":1,"friendship.favorite":"1","friendship.insert_datetime":1711000000,
    "friendship.new_friend_datetime":1711900000.25,
    "character_data.id":"41","character_data.mst_character_id":1002,"character_data.level":25,
    "character_data.experience":"120","character_data.bond_level":3,"character_data.bond_experience":8,
    "character_data.skill_level":2,"character_data.bonus_num":12.0,"character_data.skill_extension_num":1,
    "character_data.status":2,"character_data.favorite":1,
    "material_amount":15,"material":[{"attribute":2,"num":"5"},null,{"attribute":4}]})";

}  // namespace

TEST_F(FriendCalls, eachCallSendsItsOwnArgumentsAfterTheCommonOnesWithCounterZero) {
    Receiver* r = receiver.get();
    const CallCase cases[] = {
        {"FriendService.getMyFriend", [&] { loader()->requestGetMyFriend(r, cb()); }, {}, 0, 0, true},
        {"FriendService.getFriendRequest",
         [&] { loader()->requestGetFriendRequest(r, cb()); },
         {},
         0,
         0,
         true},
        {"FriendService.sendFriendRequest",
         [&] { loader()->requestSendFriendRequest(r, cb(), "200000007"); },
         {"200000007"},
         0,
         0,
         true},
        {"FriendService.acceptFriendRequest",
         [&] { loader()->requestAcceptFriendRequest(r, cb(), "200000008"); },
         {"200000008"},
         0,
         0,
         true},
        {"FriendService.rejectFriendRequest",
         [&] { loader()->requestRejectFriendRequest(r, cb(), "200000009"); },
         {"200000009"},
         0,
         0,
         true},
        {"FriendService.cutFriendship",
         [&] { loader()->requestCutFriendRelations(r, cb(), "200000010"); },
         {"200000010"},
         0,
         0,
         true},
        {"FriendService.setFavoriteFlag",
         [&] { loader()->requestSetFavoriteFlag(r, cb(), "200000011"); },
         {"200000011"},
         0,
         0,
         true},
        {"FriendService.releaseFavoriteFlag",
         [&] { loader()->requestReleaseFavoriteFlag(r, cb(), "200000012"); },
         {"200000012"},
         0,
         0,
         true},
        {"PlayerService.getOtherPlayer",
         [&] { loader()->requestGetOtherPlayer(r, cb(), "200000013"); },
         {"200000013"},
         0,
         0,
         true},
        {"QuestService.getHelper", [&] { loader()->requestGetHelper(r, cb()); }, {}, 0, 0, true},
        {"PlayerService.getMyHelperBonus",
         [&] { loader()->requestGetMyHelperBonus(r, cb()); },
         {},
         0,
         0,
         false},
    };
    for (const CallCase& c : cases) expectCall(c);
}

TEST_F(FriendCalls, theFriendListsReadEachPlayerWithItsLeaderMaterialsAndTheReplysTime) {
    const std::string reply = std::string(R"({"code":10000,"time":1711944000.5,"value":{"player":[)") +
                              kFullPlayer + R"(,null,{"id":"200000020"}]}})";
    struct Case {
        const char* method;
        std::function<void()> request;
    };
    Receiver* r = receiver.get();
    const Case cases[] = {
        {"FriendService.getMyFriend", [&] { loader()->requestGetMyFriend(r, cb()); }},
        {"FriendService.getFriendRequest", [&] { loader()->requestGetFriendRequest(r, cb()); }},
        {"PlayerService.getOtherPlayer", [&] { loader()->requestGetOtherPlayer(r, cb(), "200000007"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto* infos = answer<FriendInfos>(c.method, reply, c.request);
        ASSERT_NE(nullptr, infos);
        EXPECT_EQ(nullptr, infos->getStrangers());
        ASSERT_NE(nullptr, infos->getFriends());
        ASSERT_EQ(2u, infos->getFriends()->count()) << "the null element is skipped";
        FriendInfo* full = at(infos->getFriends(), 0);
        ASSERT_NE(nullptr, full);
        EXPECT_EQ("200000007", full->getId());
        EXPECT_EQ("阿狸", full->getName());
        EXPECT_EQ(33, full->getLevel());
        EXPECT_DOUBLE_EQ(1711940000.5, full->getLastLogin());
        EXPECT_EQ(1, full->getNewFriend());
        EXPECT_EQ(1, full->getIsFavorite());
        EXPECT_DOUBLE_EQ(1711000000, full->getInsertDate());
        EXPECT_DOUBLE_EQ(1711900000.25, full->getnew_friend_datetime());
        EXPECT_DOUBLE_EQ(1711944000.5, full->getCurrentTime());
        EXPECT_TRUE(full->getIsFriend());
        EXPECT_EQ(15, full->getMaterialAmount());
        MyCharacter* leader = full->getLeader();
        ASSERT_NE(nullptr, leader);
        EXPECT_EQ("41", leader->getMyCardNo());
        EXPECT_EQ("1002", leader->getCharacterId());
        EXPECT_EQ(25, leader->getLevel());
        EXPECT_EQ(120, leader->getExperience());
        EXPECT_EQ(3, leader->getBondLevel());
        EXPECT_EQ(8, leader->getBondExperience());
        EXPECT_EQ(2, leader->getSkillLevel());
        EXPECT_EQ(12, leader->getBonusNum());
        EXPECT_EQ(1, leader->getskill_extension_num());
        EXPECT_EQ(0, leader->getStatus()) << "the leader's status is not read";
        EXPECT_EQ(0, leader->getIsFavorite()) << "the leader's favourite mark is not read";
        CCArray* materials = full->getMaterialInfos();
        ASSERT_NE(nullptr, materials);
        ASSERT_EQ(2u, materials->count());
        auto* second = dynamic_cast<FriendMaterialInfo*>(materials->objectAtIndex(1));
        ASSERT_NE(nullptr, second);
        EXPECT_EQ(4, second->getAttribute());
        EXPECT_EQ(0, second->getNum());
        EXPECT_EQ(5, dynamic_cast<FriendMaterialInfo*>(materials->objectAtIndex(0))->getNum());

        // Without any leader member the leader is still there, empty.
        FriendInfo* bare = at(infos->getFriends(), 1);
        ASSERT_NE(nullptr, bare);
        ASSERT_NE(nullptr, bare->getLeader());
        EXPECT_EQ("", bare->getLeader()->getMyCardNo());
        EXPECT_EQ("", bare->getLeader()->getCharacterId());
        EXPECT_EQ(nullptr, bare->getMaterialInfos());
    }
}

TEST_F(FriendCalls, theSamePlayerFromTwoRepliesDiffersOnlyInItsTime) {
    auto playerAt = [&](const char* time) {
        auto* infos = answer<FriendInfos>(
            "FriendService.getMyFriend",
            std::string(R"({"code":10000,"time":)") + time + R"(,"value":{"player":[)" + kFullPlayer + "]}}",
            [&] { loader()->requestGetMyFriend(receiver.get(), cb()); });
        EXPECT_NE(nullptr, infos);
        return CCRefPtr<FriendInfo>(infos ? at(infos->getFriends(), 0) : nullptr);
    };
    CCRefPtr<FriendInfo> early = playerAt("1711944000");
    CCRefPtr<FriendInfo> late = playerAt("1711947600");
    ASSERT_TRUE(early && late);
    EXPECT_DOUBLE_EQ(1711944000, early->getCurrentTime());
    EXPECT_DOUBLE_EQ(1711947600, late->getCurrentTime());
    late->setCurrentTime(early->getCurrentTime());
    ByteStream a, b;
    early->serialize(a);
    late->serialize(b);
    EXPECT_EQ(a.str(), b.str());
}

TEST_F(FriendCalls, theHelperListSplitsFriendsFromStrangersAndSetsBothWheneverPlayerIsThere) {
    auto* helpers = answer<FriendInfos>("QuestService.getHelper",
                                        R"({"code":10000,"time":1711944000,"value":{"player":{
            "friend":[{"id":"200000001","character_data.id":"7"},{"id":"200000002"}],
            "stranger":[null,{"id":300000001,"level":9}]}}})",
                                        [&] { loader()->requestGetHelper(receiver.get(), cb()); });
    ASSERT_NE(nullptr, helpers);
    ASSERT_NE(nullptr, helpers->getFriends());
    ASSERT_EQ(2u, helpers->getFriends()->count());
    EXPECT_EQ("200000002", at(helpers->getFriends(), 1)->getId());
    EXPECT_TRUE(at(helpers->getFriends(), 0)->getIsFriend());
    EXPECT_EQ("7", at(helpers->getFriends(), 0)->getLeader()->getMyCardNo());
    ASSERT_NE(nullptr, helpers->getStrangers());
    ASSERT_EQ(1u, helpers->getStrangers()->count());
    EXPECT_EQ("300000001", at(helpers->getStrangers(), 0)->getId());
    EXPECT_EQ(9, at(helpers->getStrangers(), 0)->getLevel());
    EXPECT_FALSE(at(helpers->getStrangers(), 0)->getIsFriend());

    helpers = answer<FriendInfos>("QuestService.getHelper",
                                  R"({"code":10000,"value":{"player":{"friend":[{"id":"200000001"}]}}})",
                                  [&] { loader()->requestGetHelper(receiver.get(), cb()); });
    ASSERT_NE(nullptr, helpers);
    ASSERT_NE(nullptr, helpers->getFriends());
    EXPECT_EQ(1u, helpers->getFriends()->count());
    ASSERT_NE(nullptr, helpers->getStrangers()) << "a missing stranger list gives an empty array";
    EXPECT_EQ(0u, helpers->getStrangers()->count());

    helpers = answer<FriendInfos>("QuestService.getHelper", R"({"code":10000,"value":{}})",
                                  [&] { loader()->requestGetHelper(receiver.get(), cb()); });
    ASSERT_NE(nullptr, helpers);
    EXPECT_EQ(nullptr, helpers->getFriends());
    EXPECT_EQ(nullptr, helpers->getStrangers());
}

TEST_F(FriendCalls, theHelperRewardReadsTheLogWithItsFriendFlagsAndThePlayersCounts) {
    auto* bonus = answer<MyHelperBonus>("PlayerService.getMyHelperBonus",
                                        R"({"code":10000,"time":1711944000,"value":{"old_type_flag":"1",
            "help_log":[{"id":"a","friendship_flag":1},{"id":"b","friendship_flag":0},null,{"id":"c"},
                        {"id":"d","friendship_flag":2}],
            "player":{"helper_friend":2,"helper_stranger":"3","overflow":1,
                      "helper_material_wood":10,"material_wood":110,"helper_material_fire":11.0,"material_fire":111,
                      "helper_material_earth":12,"material_earth":112,"helper_material_metal":13,"material_metal":113,
                      "helper_material_water":14,"material_water":114}}})",
                                        [&] { loader()->requestGetMyHelperBonus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(1, bonus->getold_type_flag());
    CCArray* log = bonus->gethelp_log();
    ASSERT_NE(nullptr, log);
    ASSERT_EQ(4u, log->count());
    const bool friends[] = {true, false, false, false};
    const char* ids[] = {"a", "b", "c", "d"};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(ids[i], at(log, i)->getId());
        EXPECT_EQ(friends[i], at(log, i)->getIsFriend()) << ids[i];
        EXPECT_DOUBLE_EQ(1711944000, at(log, i)->getCurrentTime());
    }
    EXPECT_EQ(2, bonus->gethelper_friend());
    EXPECT_EQ(3, bonus->gethelper_stranger());
    EXPECT_TRUE(bonus->getoverflow());
    EXPECT_EQ(10, bonus->gethelper_material_wood());
    EXPECT_EQ(11, bonus->gethelper_material_fire());
    EXPECT_EQ(12, bonus->gethelper_material_earth());
    EXPECT_EQ(13, bonus->gethelper_material_metal());
    EXPECT_EQ(14, bonus->gethelper_material_water());
    EXPECT_EQ(110, bonus->getmaterial_wood());
    EXPECT_EQ(111, bonus->getmaterial_fire());
    EXPECT_EQ(112, bonus->getmaterial_earth());
    EXPECT_EQ(113, bonus->getmaterial_metal());
    EXPECT_EQ(114, bonus->getmaterial_water());

    bonus = answer<MyHelperBonus>("PlayerService.getMyHelperBonus",
                                  R"({"code":10000,"value":{"player":{"overflow":2,"helper_friend":1}}})",
                                  [&] { loader()->requestGetMyHelperBonus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, bonus);
    EXPECT_FALSE(bonus->getoverflow()) << "only 1 means materials were lost";
    EXPECT_EQ(nullptr, bonus->gethelp_log());
    EXPECT_EQ(1, bonus->gethelper_friend());
}

TEST_F(FriendCalls, aRefusedReplyIsReadAsFarAsItGoesAndNoReplyGivesNull) {
    auto* infos = answer<FriendInfos>("FriendService.getMyFriend",
                                      R"({"code":30000,"message":"維護中","value":{"player":[{"id":"1"}]}})",
                                      [&] { loader()->requestGetMyFriend(receiver.get(), cb()); });
    ASSERT_NE(nullptr, infos);
    EXPECT_EQ(ServerObject::kStatusCodeError, infos->getStatus());
    EXPECT_EQ("維護中", infos->getMessage());
    ASSERT_NE(nullptr, infos->getFriends());
    EXPECT_EQ(1u, infos->getFriends()->count());

    auto* plain =
        answer<ServerObject>("FriendService.cutFriendship", R"({"code":30000,"message":"no"})",
                             [&] { loader()->requestCutFriendRelations(receiver.get(), cb(), "5"); });
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(ServerObject::kStatusCodeError, plain->getStatus());

    const int counter = AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyGeneral);
    for (const char* method : {"QuestService.getHelper", "PlayerService.getMyHelperBonus"})
        env.gateway().inject(method, {GatewayFault::Http500, -1});
    int before = receiver->calls;
    loader()->requestGetHelper(receiver.get(), cb());
    loader()->requestGetMyHelperBonus(receiver.get(), cb());
    ASSERT_TRUE(replied(before + 2));
    EXPECT_EQ(nullptr, receiver->replies[before].object.get());
    EXPECT_EQ(nullptr, receiver->replies[before + 1].object.get());
    EXPECT_EQ(counter, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyGeneral))
        << "no reply counts nothing";
}
