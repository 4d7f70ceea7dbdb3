// The battle result and continue calls against the loopback gateway.

#include <gtest/gtest.h>

#include "AppConfig.h"
#include "BattleInfo.h"
#include "BattleResult.h"
#include "CCValue.h"
#include "DropCharacter.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "PlayerInfo.h"
#include "ServerCallTest.h"
#include "TestSupport.h"
#include "UserInfo.h"
#include "WinDigest.h"

using lvgateway::GatewayFault;

namespace {

// The test's own labels: any ten ASCII characters cut 3 + 2 + 2 + 2 + 1.
constexpr const char* kLabels = "Q#7x=Zk-9!";

// Takes the maximum damage before the defeat point, while requestWinBattle and the win helper take
// the defeat point first. Both are plain ints, so the compiler accepts a swapped pair and only the
// digest comparison would show it.
std::string expectedDigest(int maxDamage, int defeatPoint, const std::string& logId, int movementCount) {
    return lvtest::winDigest(kLabels, maxDamage, defeatPoint, logId, movementCount);
}

class BattleCalls : public lvtest::ServerCallTest {
protected:
    // The base set-up runs first, then valid labels go into the shared configuration, so a win
    // that carries numbers can be signed unless a test replaces or unsets them.
    void SetUp() override {
        ServerCallTest::SetUp();
        AppConfig::shared().set(AppConfig::kWinDigestLabels, kLabels);
    }
    // AppConfig is shared by the whole process, so the labels are taken out again to keep them
    // from reaching tests that run later.
    void TearDown() override { AppConfig::shared().unset(AppConfig::kWinDigestLabels); }

    // The reference points into the calls member, which the next lastCallTo overwrites. Use it up,
    // or copy what is needed, before calling this again. An EXPECT is used because a fatal ASSERT
    // can't return from a function that has a result.
    const lvgateway::GatewayCall& lastCallTo(const char* method) {
        calls = env.gateway().callsTo(method);
        EXPECT_FALSE(calls.empty());
        return calls.back();
    }
    // Sends a win with a fixed status list and waits for one more callback than before. The ASSERT
    // leaves only this helper when it fails, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void win(const std::string& logId, int defeatPoint, int maxDamage, int movementCount) {
        const int before = receiver->calls;
        loader()->requestWinBattle(receiver.get(), cb(), logId, {"1", "0", "2"}, defeatPoint, maxDamage,
                                   movementCount);
        ASSERT_TRUE(replied(before + 1));
    }

    // Keeps the fetched calls alive for the reference that lastCallTo returns.
    std::vector<lvgateway::GatewayCall> calls;
};

// The counter a callback saw when it ran.
struct CounterAtCallback {
    // The reply that the callback was given, null when the call failed.
    CCRefPtr<CCObject> object;
    int continueCounter = 0;
    // Reads the stored counter at the moment the callback runs. A counter that is saved only
    // afterwards therefore shows its old value here and its new one in a later getSeqCount.
    static CounterAtCallback of(CCObject* o) {
        return {o, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle)};
    }
};

}  // namespace

TEST_F(BattleCalls, eachCallSendsItsOwnArgumentsAfterTheCommonOnesWithItsOwnCounter) {
    Receiver* r = receiver.get();
    const int win = AmfLoader::kRequestCountKeyWinBattle;
    const int lose = AmfLoader::kRequestCountKeyLoseBattle;
    const int resume = AmfLoader::kRequestCountKeyContinueBattle;
    const std::vector<std::string> statuses = {"1", "0", "2"};
    // The lambdas capture by reference and run in the loop below, while r and statuses are still
    // in scope. In the second row a movement count of 1 is enough to bring out all the numbers:
    // the two zeros are sent as "0" and the digest follows them.
    const CallCase cases[] = {
        // With nothing for the server to check, the win ends at the status list.
        {"QuestService.winBattle",
         [&] { loader()->requestWinBattle(r, cb(), "900001", statuses, 0, 0, 0); },
         {"900001", "[1,0,2]"},
         win,
         win,
         true},
        {"QuestService.winBattle",
         [&] { loader()->requestWinBattle(r, cb(), "900002", statuses, 0, 0, 1); },
         {"900002", "[1,0,2]", "0", "0", "1", expectedDigest(0, 0, "900002", 1)},
         win,
         win,
         true},
        {"QuestService.loseBattle",
         [&] { loader()->requestLoseBattle(r, cb(), "900003"); },
         {"900003"},
         lose,
         lose,
         true},
        {"QuestService.continueBattle",
         [&] { loader()->requestContinueBattle(r, cb(), "900004", 2); },
         {"900004", "2"},
         resume,
         resume,
         true},
    };
    for (const CallCase& c : cases) expectCall(c);
}

TEST_F(BattleCalls, theWinsDigestIsTheSha1OfItsNumbersAndLogIdBetweenTheLabels) {
    struct Case {
        const char* logId;
        int defeatPoint, maxDamage, movementCount;
    };
    // The rows cover a negative defeat point, both ends of the int range, and a win where only the
    // defeat point is not zero. The lowest int is written as a subtraction because 2147483648
    // doesn't fit an int literal.
    const Case cases[] = {
        {"900003", 45, 123456, 17},
        {"abc-77", -3, 2147483647, -2147483647 - 1},
        {"900004", 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logId);
        ASSERT_NO_FATAL_FAILURE(win(c.logId, c.defeatPoint, c.maxDamage, c.movementCount));
        const lvgateway::GatewayCall& call = lastCallTo("QuestService.winBattle");
        // Five common arguments come first, then six of the win's own: log id, status list, defeat
        // point, maximum damage, movement count and digest. That makes 11 and puts the status list
        // at index 6.
        ASSERT_EQ(11u, call.argCount());
        ASSERT_EQ(AMF3::DataType::Array, call.arguments[6]->type) << "the status list is one list argument";
        ASSERT_EQ(3u, call.arguments[6]->children.size());
        // The statuses stay strings inside the list, although they look like numbers.
        EXPECT_EQ(AMF3::DataType::String, call.arguments[6]->children[0]->type);
        // Indexes now count from the win's own arguments, so own[0] is the log id, own[1] the
        // status list and own[5] the digest.
        const std::vector<std::string> own = ownArguments(call);
        EXPECT_EQ(std::to_string(c.defeatPoint), own[2]);
        EXPECT_EQ(std::to_string(c.maxDamage), own[3]);
        EXPECT_EQ(std::to_string(c.movementCount), own[4]);
        EXPECT_EQ(expectedDigest(c.maxDamage, c.defeatPoint, c.logId, c.movementCount), own[5]);
        // A SHA-1 is 20 bytes, hence 40 hex digits. The next check also requires them to be lower
        // case.
        EXPECT_EQ(40u, own[5].size());
        EXPECT_EQ(std::string::npos, own[5].find_first_not_of("0123456789abcdef"));
    }
}

TEST_F(BattleCalls, aWinThatNeedsADigestIsNotSentWithoutValidLabelsAndTheLabelsAreNeverLogged) {
    // Valid labels have exactly ten characters. "short" has 5 and "eleven-char" has 11, so both
    // sides of that length are tried.
    for (const char* labels : {"", "short", "eleven-char"}) {
        SCOPED_TRACE(labels);
        AppConfig::shared().set(AppConfig::kWinDigestLabels, labels);
        const int counter = AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyWinBattle);
        const int before = receiver->calls;
        // The capture must exist before the request, because the refusal is logged during the call
        // itself.
        lvtest::LogCapture log;
        loader()->requestWinBattle(receiver.get(), cb(), "900001", {"1"}, 1, 1, 1);
        // No frame has run since the request, so the callback must have come from inside
        // requestWinBattle. A caller has to be ready for its callback before the request returns.
        EXPECT_EQ(before + 1, receiver->calls);
        EXPECT_EQ(nullptr, receiver->reply.get());
        // An unsent win must leave the counter alone, since the server has not seen a call to
        // match it.
        EXPECT_EQ(counter, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyWinBattle));
        EXPECT_TRUE(log.contains(AppConfig::kWinDigestLabels)) << "the log names the setting";
        // Any text contains the empty string, so the check makes sense only for labels that have
        // characters.
        if (*labels) {
            EXPECT_FALSE(log.contains(labels));
        }
    }
    // A few frames give a wrongly queued request the chance to reach the gateway. Without them the
    // empty list would prove little.
    for (int i = 0; i < 5; ++i) env.frame();
    EXPECT_TRUE(env.gateway().callsTo("QuestService.winBattle").empty());

    // A win with nothing to check needs no labels.
    AppConfig::shared().unset(AppConfig::kWinDigestLabels);
    ASSERT_NO_FATAL_FAILURE(win("900001", 0, 0, 0));
    // Exactly one call in the whole test: this one, and none from the refused wins above.
    EXPECT_EQ(1u, env.gateway().callsTo("QuestService.winBattle").size());
}

TEST_F(BattleCalls, aWinWithoutItsBattleLogIdIsNeverSent) {
    struct Case {
        const char* what;
        int defeatPoint, maxDamage, movementCount;
    };
    // The labels from SetUp are valid here, so the refusal comes from the log id alone. The first
    // row shows that it also holds for a win that would carry no digest.
    const Case cases[] = {{"nothing to check", 0, 0, 0}, {"numbers to report", 5, 100, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = receiver->calls;
        const int counter = AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyWinBattle);
        lvtest::LogCapture log;
        loader()->requestWinBattle(receiver.get(), cb(), "", {"-1", "-1"}, c.defeatPoint, c.maxDamage,
                                   c.movementCount);
        EXPECT_EQ(before + 1, receiver->calls) << "the caller hears at once";
        EXPECT_EQ(nullptr, receiver->reply.get());
        EXPECT_EQ(counter, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyWinBattle));
        EXPECT_TRUE(log.contains("log id"));
    }
    for (int i = 0; i < 5; ++i) env.frame();
    EXPECT_TRUE(env.gateway().callsTo("QuestService.winBattle").empty());
}

TEST_F(BattleCalls, theWinReplyFillsTheResultWithDropsYoukaiThePlayerAndTheBonuses) {
    // A player with 100 money is held before the win, so that the checks below can tell the held
    // object from the one built out of the reply.
    PlayerInfo* held = PlayerInfo::create();
    held->setMoney(100);
    env.user()->setPlayerInfo(held);
    auto* result =
        answer<BattleResult>("QuestService.winBattle", R"({"code":10000,"value":{
            "battle_result":{"player_experience":120,"character_experience":"80","bond_experience":5.0,
                "material_wood":1,"material_fire":2,"material_earth":3,"material_metal":4,"material_water":5,
                "material_high_wood":6,"material_high_fire":7,"material_high_earth":8,"material_high_metal":9,
                "material_high_water":10,"material_high_unattribute":11,"money":1500,
                "normal_quest_area_clear":1,"normal_quest_local_enemy_complete":0,"normal_quest_new_local_enemy":"1",
                "bond_quest_clear":2,"special_quest_all_clear":true,"new_bond_quest":1,
                "new_character":[{"drop_mst_character_id":1003,"drop_character_level":"2"},null,{}]},
            "character_data_insert":[{"id":"10","mst_character_id":"1003","level":2},null],
            "character_data_update":{"1":{"id":"1","level":11,"experience":30},"2":null},
            "player":{"name":"勝者","money":16500,"level":13},
            "max_damage_bonus":100,"movement_count_bonus":"50","character_count_bonus":25,"battle_grade_id":3,
            "attribute_bonus":10,"species_bonus":20,"time_bonus":30,"accumulated_total_point":1500,
            "attribute_bonus_type":[1,"3",null,5],"species_bonus_type":[]}})",
                             [&] { loader()->requestWinBattle(receiver.get(), cb(), "1", {}, 0, 0, 0); });
    ASSERT_NE(nullptr, result);
    // The three experience values arrive as a number, a string and a decimal, and all must end up
    // as whole numbers.
    EXPECT_EQ(120, result->getplayer_experience());
    EXPECT_EQ(80, result->getcharacter_experience());
    EXPECT_EQ(5, result->getbond_experience());
    // Listed in the order of the reply, where the values run from 1 to 11. As they all differ, two
    // fields read from each other's keys would fail the loop.
    const int materials[] = {result->getmaterial_wood(),
                             result->getmaterial_fire(),
                             result->getmaterial_earth(),
                             result->getmaterial_metal(),
                             result->getmaterial_water(),
                             result->getmaterial_high_wood(),
                             result->getmaterial_high_fire(),
                             result->getmaterial_high_earth(),
                             result->getmaterial_high_metal(),
                             result->getmaterial_high_water(),
                             result->getmaterial_high_unattribute()};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(i + 1, materials[i]);
    EXPECT_EQ(1500, result->getmoney());
    // The flags in the reply come in several forms: 1, "1" and true read as true, while 0 and 2
    // read as false.
    EXPECT_TRUE(result->getnormal_quest_area_clear());
    EXPECT_FALSE(result->getnormal_quest_local_enemy_complete());
    EXPECT_TRUE(result->getnormal_quest_new_local_enemy());
    EXPECT_FALSE(result->getbond_quest_clear()) << "only 1 is true";
    EXPECT_TRUE(result->getspecial_quest_all_clear());
    EXPECT_TRUE(result->getnew_bond_quest());

    ASSERT_NE(nullptr, result->getnew_character());
    // The reply lists three entries. The null is skipped, but the empty object still makes a drop,
    // which leaves two.
    ASSERT_EQ(2u, result->getnew_character()->count());
    auto* drop = dynamic_cast<DropCharacter*>(result->getnew_character()->objectAtIndex(0));
    ASSERT_NE(nullptr, drop);
    EXPECT_EQ("1003", drop->getdrop_mst_character_id());
    EXPECT_EQ(2, drop->getdrop_character_level());

    ASSERT_NE(nullptr, result->getcharacter_data_insert());
    // The null entry is dropped here too, so only the character with id 10 remains.
    ASSERT_EQ(1u, result->getcharacter_data_insert()->count());
    EXPECT_EQ(
        "10",
        dynamic_cast<MyCharacter*>(result->getcharacter_data_insert()->objectAtIndex(0))->getMyCardNo());
    ASSERT_NE(nullptr, result->getcharacter_data_update());
    // Updates arrive as an object and stay keyed by its names. Key "2" holds null and gets no
    // entry.
    ASSERT_EQ(1u, result->getcharacter_data_update()->count());
    auto* updated = dynamic_cast<MyCharacter*>(result->getcharacter_data_update()->objectForKey("1"));
    ASSERT_NE(nullptr, updated);
    EXPECT_EQ(11, updated->getLevel());
    EXPECT_EQ(30, updated->getExperience());

    ASSERT_NE(nullptr, result->getNewPlayerInfo());
    // The reply's player is a separate object: it has 16500 money while the held one keeps its
    // 100.
    EXPECT_NE(held, result->getNewPlayerInfo());
    EXPECT_EQ("勝者", result->getNewPlayerInfo()->getName());
    EXPECT_EQ(16500, result->getNewPlayerInfo()->getMoney());
    EXPECT_EQ(100, held->getMoney()) << "the held player is the result scene's to update";
    EXPECT_EQ(held, env.user()->getPlayerInfo());

    EXPECT_EQ(100, result->getmax_damage_bonus());
    EXPECT_EQ(50, result->getmovement_count_bonus());
    EXPECT_EQ(25, result->getcharacter_count_bonus());
    EXPECT_EQ(3, result->getbattle_grade_id());
    EXPECT_EQ(10, result->getattribute_bonus());
    EXPECT_EQ(20, result->getspecies_bonus());
    EXPECT_EQ(30, result->gettime_bonus());
    EXPECT_DOUBLE_EQ(1500.0, result->getaccumulated_total_point());
    ASSERT_NE(nullptr, result->getattribute_bonus_type());
    // [1,"3",null,5] becomes 1, 3, 5. The null leaves no gap, and the string at index 1 turns into
    // an integer.
    ASSERT_EQ(3u, result->getattribute_bonus_type()->count());
    EXPECT_EQ(3, dynamic_cast<CCInteger*>(result->getattribute_bonus_type()->objectAtIndex(1))->getValue());
    // An empty list in the reply gives an empty array, not null.
    ASSERT_NE(nullptr, result->getspecies_bonus_type());
    EXPECT_EQ(0u, result->getspecies_bonus_type()->count());
}

TEST_F(BattleCalls, theWinsDropListAndPointsFollowWhatTheReplyCarries) {
    struct Case {
        const char* value;
        bool dropList;
        double points;
    };
    // Only the first row has a battle_result, and that alone decides whether there is a drop list:
    // empty with it, null without it. The points may be absent, a decimal or a string, and read as
    // 0 when absent.
    const Case cases[] = {
        {R"({"battle_result":{"money":1}})", true, 0},
        {R"({"player_experience":3})", false, 0},
        {R"({"accumulated_total_point":0.0})", false, 0},
        {R"({"accumulated_total_point":2750.5})", false, 2750.5},
        {R"({"accumulated_total_point":"880"})", false, 880},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Reset on each pass, so that 41 afterwards means exactly one step from 40.
        AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyWinBattle, 40);
        auto* result = answer<BattleResult>(
            "QuestService.winBattle", std::string(R"({"code":30000,"value":)") + c.value + "}",
            [&] { loader()->requestWinBattle(receiver.get(), cb(), "1", {}, 0, 0, 0); });
        ASSERT_NE(nullptr, result);
        // Code 30000 marks the result as an error, yet its value is still parsed, as the points
        // below show.
        EXPECT_EQ(ServerObject::kStatusCodeError, result->getStatus());
        EXPECT_EQ(c.dropList, result->getnew_character() != nullptr);
        if (c.dropList) {
            EXPECT_EQ(0u, result->getnew_character()->count());
        }
        EXPECT_DOUBLE_EQ(c.points, result->getaccumulated_total_point());
        EXPECT_EQ(41, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyWinBattle))
            << "a refused win counts too";
    }

    // With an HTTP failure there is no reply object, so the callback gets null and the counter
    // stays at the 41 left by the last row.
    env.gateway().inject("QuestService.winBattle", {GatewayFault::Http500, -1});
    const int before = receiver->calls;
    loader()->requestWinBattle(receiver.get(), cb(), "1", {}, 0, 0, 0);
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(nullptr, receiver->reply.get());
    EXPECT_EQ(41, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyWinBattle));
}

TEST_F(BattleCalls, aLossSendsTheLogIdWithCounterThreeAndAnswersWithTheEnvelope) {
    AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyLoseBattle, 8);
    auto* reply = answer<ServerObject>("QuestService.loseBattle",
                                       R"({"code":30000,"message":"已結束","value":{"x":1}})",
                                       [&] { loader()->requestLoseBattle(receiver.get(), cb(), "900001"); });
    ASSERT_NE(nullptr, reply);
    // A refused loss still reaches the caller as an object with its message and value, unlike the
    // failed call further down, which gives null.
    EXPECT_EQ(ServerObject::kStatusCodeError, reply->getStatus());
    EXPECT_EQ("已結束", reply->getMessage());
    EXPECT_FALSE(reply->getValue().isnull());
    const lvgateway::GatewayCall& call = lastCallTo("QuestService.loseBattle");
    // The counter is the last of the five common arguments. The call carries the stored 8, and 9
    // is saved for the next one.
    EXPECT_EQ("8", call.arg(4));
    EXPECT_EQ(std::vector<std::string>{"900001"}, ownArguments(call));
    EXPECT_EQ(9, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyLoseBattle));

    env.gateway().inject("QuestService.loseBattle", {GatewayFault::Http500, -1});
    const int before = receiver->calls;
    loader()->requestLoseBattle(receiver.get(), cb(), "900001");
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(nullptr, receiver->reply.get());
    EXPECT_EQ(9, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyLoseBattle));
}

TEST_F(BattleCalls, aContinueUpdatesThePlayerAndTheBattleAndCountsItsCounterOnceAfterTheCallback) {
    using Recorder = lvtest::CallbackRecorder<CounterAtCallback>;
    // This test has its own recorder in place of the fixture's receiver, because it needs the
    // counter as it stood during each callback.
    CCRefPtr<Recorder> caller = Recorder::create();
    SEL_CallFuncO onReply = callfuncO_selector(Recorder::onReply);
    GameManager* hub = GameManager::sharedGameManager();
    BattleInfo* battle = BattleInfo::create();
    // Starts at 0, so the 1 checked later can only come from the reply's continue_num.
    battle->setContinueNum(0);
    hub->setBattleInfo(battle);
    PlayerInfo* held = PlayerInfo::create();
    env.user()->setPlayerInfo(held);
    AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyContinueBattle, 21);

    // The player comes as a list of partial objects with a null between them. Both objects must be
    // applied to the held player, the second without clearing the gems set by the first.
    env.gateway().onJson(
        "QuestService.continueBattle",
        R"({"code":10000,"value":{"player":[{"gem":25,"free_gem":"3"},null,{"stamina":9}],"continue_num":"1"}})");
    loader()->requestContinueBattle(caller.get(), onReply, "900001", 0);
    ASSERT_TRUE(env.framesUntil([&] { return caller->calls >= 1; }));
    const lvgateway::GatewayCall& call = lastCallTo("QuestService.continueBattle");
    EXPECT_EQ("21", call.arg(4));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"900001", "0"}), ownArguments(call));
    ASSERT_NE(nullptr, caller->reply.get());
    EXPECT_EQ(21, caller->replies[0].continueCounter) << "the counter has not moved while the callback runs";
    EXPECT_EQ(22, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));
    // Unlike a win, a continue writes straight into the player the user already holds.
    EXPECT_EQ(25, held->getGem());
    EXPECT_EQ(3, held->getFreeGem());
    EXPECT_EQ(9, held->getStamina());
    EXPECT_EQ(1, battle->getContinueNum());

    // A refused continue without a code still counts once; no reply counts nothing.
    env.gateway().onJson("QuestService.continueBattle", R"({"message":"寶石不足"})");
    loader()->requestContinueBattle(caller.get(), onReply, "900001", 1);
    ASSERT_TRUE(env.framesUntil([&] { return caller->calls >= 2; }));
    EXPECT_EQ("1", ownArguments(lastCallTo("QuestService.continueBattle")).at(1));
    EXPECT_EQ(22, caller->replies[1].continueCounter);
    EXPECT_EQ(23, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));
    // This reply has no continue_num, so the battle keeps the number from the first continue.
    EXPECT_EQ(1, battle->getContinueNum());

    env.gateway().inject("QuestService.continueBattle", {GatewayFault::Http500, -1});
    loader()->requestContinueBattle(caller.get(), onReply, "900001", 1);
    ASSERT_TRUE(env.framesUntil([&] { return caller->calls >= 3; }));
    EXPECT_EQ(nullptr, caller->replies[2].object.get());
    EXPECT_EQ(23, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));
    // GameManager is shared as well, so the battle is taken out before other tests run.
    hub->setBattleInfo(nullptr);
}
