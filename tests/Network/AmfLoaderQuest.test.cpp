// The quest start and battle set-up calls against the loopback gateway.

#include <gtest/gtest.h>

#include <functional>

#include "AttackPatternInfos.h"
#include "BattleInfo.h"
#include "BattleStageInfo.h"
#include "ContinueData.h"
#include "EnemyAction.h"
#include "EnemyActions.h"
#include "EnemyInfo.h"
#include "EnemyTurnAction.h"
#include "GameManager.h"
#include "PlayerInfo.h"
#include "ServerCallTest.h"
#include "UserInfo.h"

using lvgateway::GatewayFault;

namespace {

// Checks the requests that start a quest or pick up the last one, and the battle objects built
// from their replies. One large prepared reply serves the three kinds of quest start; it nests
// stages, enemies, attack patterns, turns, action groups and actions, with nulls and missing keys
// at many levels. The tests fix where such a gap gives null, where it gives an empty list and
// where it is skipped, because code that walks the battle depends on it. They also show that a
// start updates the user's player record while reading the last quest does not.
class QuestCalls : public lvtest::ServerCallTest {
protected:
    // Fetches element i as a T and gives null when the list is null, too short or holds another
    // class there. Failed lookups are therefore caught by the null checks and not by a crash in
    // the list.
    template <class T>
    static T* at(CCArray* list, unsigned i) {
        return list && i < list->count() ? dynamic_cast<T*>(list->objectAtIndex(i)) : nullptr;
    }
};

// A quest start's battle as the server nests it: two stages and an empty one between them, one enemy
// with every member (numbers sent as texts and doubles too) and a pattern of two turns.
const char* kBattleReply = R"({"code":10000,"time":1711944000,"value":{
    "player":{"name":"出發","stamina":7,"level":12},
    "battle_info":{"battle_background_id":3,"battle":[
        {"enemy":[{"x_coord":120,"y_coord":"340","mst_enemy_id":5001,"boss_flag":1,"attribute":2,"rikiddo_flag":0,
                   "size":3,"local_enemy_flag":1,"max_life":1500,"life":1400.0,"attack":"210","defense":80,
                   "speed":12,"luck":5,"money_amount":300,"material_attribute":4,"material_amount":6,
                   "drop_mst_character_id":1003,"drop_character_level":2,"prefix":"兇暴的","name":"火車",
                   "kana_name":"かしゃ","level":20,"defeat_point":45,"icon":"ignored.png",
                   "attack_pattern":[
                       {"life_rate":50,"pattern":[
                           [{"probability":70,"actions":[{"type":1,"count":2,"skill_type":3,"param1":10,"param2":"20",
                              "param3":30,"param4":40,"param5":50,"param6":60,"param7":70,"param8":80,"param9":90,
                              "effect_num":7,"message":"噴火"},null,{"type":2}]},
                            {"probability":30}],
                           null,
                           [{"probability":100,"actions":[]}]]},
                       null,
                       {"life_rate":0}]},
                  null,
                  {"mst_enemy_id":"5002"}]},
        null,
        {}]},
    "log_id":987654,"continue_num":"2"}})";

}  // namespace

TEST_F(QuestCalls, eachCallSendsItsOwnArgumentsAfterTheCommonOnesWithItsCounter) {
    Receiver* r = receiver.get();
    // Normal, special and bond starts share this one counter, while the two calls about the last
    // quest use counter 0.
    const int quest = AmfLoader::kRequestCountKeyQuest;
    // Empty texts and the -1 in the bond row are sent as they are. Leaving one out would shift the
    // arguments behind it.
    const CallCase cases[] = {
        {"QuestService.normalQuest",
         [&] { loader()->requestNormalQuest(r, cb(), "1101", "200000007", 2, "1", "1002"); },
         {"1101", "200000007", "2", "1", "1002"},
         quest,
         quest,
         false},
        // The seals flag adds a sixth argument; the other starts never send one.
        {"QuestService.specialQuest",
         [&] { loader()->requestSpecialQuest(r, cb(), "3101", "200000007", 5, "2", "1003", true); },
         {"3101", "200000007", "5", "2", "1003", "1"},
         quest,
         quest,
         false},
        {"QuestService.specialQuest",
         [&] { loader()->requestSpecialQuest(r, cb(), "3101", "200000007", 5, "2", "1003", false); },
         {"3101", "200000007", "5", "2", "1003"},
         quest,
         quest,
         false},
        {"QuestService.bondQuest",
         [&] { loader()->requestBondQuest(r, cb(), "2101", "", -1, "3", ""); },
         {"2101", "", "-1", "3", ""},
         quest,
         quest,
         false},
        {"QuestService.getLastQuest", [&] { loader()->requestGetLastQuest(r, cb()); }, {}, 0, 0, true},
        {"QuestService.getLastContinueSeq",
         [&] { loader()->requestGetLastContinueSeq(r, cb()); },
         {},
         0,
         0,
         false},
    };
    for (const CallCase& c : cases) expectCall(c);
}

TEST_F(QuestCalls, aQuestStartBuildsTheWholeBattleTreeOfItsKindAndUpdatesThePlayer) {
    struct Case {
        const char* method;
        std::function<void()> request;
        // The kind follows from the request that was made: the shared reply says nothing about it.
        BattleInfo::BattleTypes type;
    };
    Receiver* r = receiver.get();
    const Case cases[] = {
        {"QuestService.normalQuest", [&] { loader()->requestNormalQuest(r, cb(), "1", "2", 1, "1", "3"); },
         BattleInfo::kBattleTypeNormal},
        {"QuestService.specialQuest",
         [&] { loader()->requestSpecialQuest(r, cb(), "1", "2", 1, "1", "3", false); },
         BattleInfo::kBattleTypeSpecial},
        {"QuestService.bondQuest", [&] { loader()->requestBondQuest(r, cb(), "1", "2", 1, "1", "3"); },
         BattleInfo::kBattleTypeBond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Every row gets a fresh player record, so values written by the row before cannot make
        // this one pass.
        PlayerInfo* held = PlayerInfo::create();
        // The reply's player has no money, so these 900 must still be there afterwards; a reader
        // that reset missing keys would turn them into 0.
        held->setMoney(900);
        // The record must be in place before the request, because the reply is written into the
        // one the user holds.
        env.user()->setPlayerInfo(held);
        auto* battle = answer<BattleInfo>(c.method, kBattleReply, c.request);
        ASSERT_NE(nullptr, battle);
        EXPECT_EQ(c.type, battle->getBattleType());
        EXPECT_EQ("", battle->getQuestDetailId()) << "the quest detail is not read from the reply";
        // The log id is sent as a number and kept as text; the continue count is sent as the text
        // "2" and becomes a number.
        EXPECT_EQ("987654", battle->getLogId());
        EXPECT_EQ(2, battle->getContinueNum());
        EXPECT_EQ("3", battle->getBattleBackgroundId());
        // The held player record is updated in place, with the reply's time.
        EXPECT_EQ(held, env.user()->getPlayerInfo());
        EXPECT_EQ("出發", held->getName());
        EXPECT_EQ(7, held->getStamina());
        EXPECT_EQ(900, held->getMoney());
        EXPECT_DOUBLE_EQ(1711944000, held->getTime());
        EXPECT_EQ(nullptr, GameManager::sharedGameManager()->getBattleInfo())
            << "the battle is the caller's to keep";

        CCArray* stages = battle->getBattleStages();
        ASSERT_NE(nullptr, stages);
        ASSERT_EQ(3u, stages->count()) << "the empty element is a stage too";
        // The two gaps differ: the null stage exists but has no enemy list, while the stage sent
        // as an empty object has an empty one. Stages keep their positions this way, so the battle
        // still has three.
        EXPECT_EQ(nullptr, at<BattleStageInfo>(stages, 1)->getEnemies());
        ASSERT_NE(nullptr, at<BattleStageInfo>(stages, 2)->getEnemies());
        EXPECT_EQ(0u, at<BattleStageInfo>(stages, 2)->getEnemies()->count());
        CCArray* enemies = at<BattleStageInfo>(stages, 0)->getEnemies();
        ASSERT_NE(nullptr, enemies);
        // Among the enemies a null is skipped, unlike among the stages, so the enemy sent third is
        // at index 1.
        ASSERT_EQ(2u, enemies->count());
    }

    // The receiver still holds the reply of the last row. All rows were given the same battle, so
    // checking its details once is enough.
    auto* battle = receiver->as<BattleInfo>();
    CCArray* enemies = at<BattleStageInfo>(battle->getBattleStages(), 0)->getEnemies();
    auto* enemy = at<EnemyInfo>(enemies, 0);
    ASSERT_NE(nullptr, enemy);
    EXPECT_EQ(120, enemy->getXCoord());
    EXPECT_EQ(340, enemy->getYCoord());
    EXPECT_EQ("5001", enemy->getEnemyId());
    EXPECT_EQ(1, enemy->getBossFlag());
    EXPECT_EQ(2, enemy->getAttribute());
    EXPECT_EQ(0, enemy->getRikiddoFlag());
    EXPECT_EQ(3, enemy->getSize());
    EXPECT_EQ(1, enemy->getLocalEnemyFlag());
    EXPECT_EQ(1500, enemy->getMaxLife());
    // The life was sent as the double 1400.0; the y coordinate and the attack were sent as texts.
    // All end up as integers.
    EXPECT_EQ(1400, enemy->getLife());
    EXPECT_EQ(210, enemy->getAttack());
    EXPECT_EQ(80, enemy->getDefense());
    EXPECT_EQ(12, enemy->getSpeed());
    EXPECT_EQ(5, enemy->getLuck());
    EXPECT_EQ(300, enemy->getMoneyAmount());
    EXPECT_EQ(4, enemy->getMaterialAttribute());
    EXPECT_EQ(6, enemy->getMaterialAmount());
    EXPECT_EQ("1003", enemy->getDropCharacterId());
    EXPECT_EQ(2, enemy->getDropCharacterLevel());
    EXPECT_EQ("兇暴的", enemy->getPrefix());
    EXPECT_EQ("火車", enemy->getName());
    EXPECT_EQ("かしゃ", enemy->getKanaName());
    EXPECT_EQ(20, enemy->getLevel());
    EXPECT_EQ(45, enemy->getDefeatPoint());
    // The reply does send an icon name, but it is not read and the field stays empty.
    EXPECT_EQ("", enemy->getIcon());
    EXPECT_EQ(nullptr, enemy->getFirstAttacks()) << "no \"first_attack\": no array, not an empty one";

    CCArray* patterns = enemy->getAttackPatterns();
    ASSERT_NE(nullptr, patterns);
    // The null between the two patterns is dropped, so the one with life rate 0 is at index 1.
    ASSERT_EQ(2u, patterns->count());
    EXPECT_EQ(50, at<AttackPatternInfos>(patterns, 0)->getLifeRate());
    EXPECT_EQ(nullptr, at<AttackPatternInfos>(patterns, 1)->getTurnActions()) << "a pattern without turns";
    CCArray* turns = at<AttackPatternInfos>(patterns, 0)->getTurnActions();
    ASSERT_NE(nullptr, turns);
    // With the null turn gone, the turn sent third is at index 1; the position in this list is not
    // the position in the reply.
    ASSERT_EQ(2u, turns->count()) << "the null turn is skipped";
    CCArray* groups = at<EnemyTurnAction>(turns, 0)->getActions();
    ASSERT_NE(nullptr, groups);
    ASSERT_EQ(2u, groups->count());
    EXPECT_EQ(70, at<EnemyActions>(groups, 0)->getProbability());
    EXPECT_EQ(30, at<EnemyActions>(groups, 1)->getProbability());
    // A missing "actions" gives an empty list here, but a missing "pattern" one level higher gives
    // null. Code that walks down the tree needs a null check for the turns.
    ASSERT_NE(nullptr, at<EnemyActions>(groups, 1)->getActions())
        << "a group without actions keeps an empty list";
    EXPECT_EQ(0u, at<EnemyActions>(groups, 1)->getActions()->count());
    CCArray* actions = at<EnemyActions>(groups, 0)->getActions();
    // The null between the two actions is skipped, which puts the action of type 2 at index 1.
    ASSERT_EQ(2u, actions->count());
    auto* action = at<EnemyAction>(actions, 0);
    EXPECT_EQ(1, action->getType());
    EXPECT_EQ(2, action->getCount());
    EXPECT_EQ(3, action->getSkillType());
    const int params[] = {action->getParam1(), action->getParam2(), action->getParam3(),
                          action->getParam4(), action->getParam5(), action->getParam6(),
                          action->getParam7(), action->getParam8(), action->getParam9()};
    // Parameter number i + 1 was sent as ten times its number, so i = 1 expects 20 from param2,
    // which was sent as text. Two parameters swapped by the reader would show up at once.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(10 * (i + 1), params[i]);
    EXPECT_EQ(7, action->getEffectNum());
    EXPECT_EQ("噴火", action->getMessage());
    EXPECT_EQ(2, at<EnemyAction>(actions, 1)->getType());
    ASSERT_NE(nullptr, at<EnemyTurnAction>(turns, 1)->getActions());
    // The last turn has a single group whose "actions" is an empty list, and the group is kept all
    // the same.
    EXPECT_EQ(1u, at<EnemyTurnAction>(turns, 1)->getActions()->count());

    auto* sparse = at<EnemyInfo>(enemies, 1);
    ASSERT_NE(nullptr, sparse);
    EXPECT_EQ("5002", sparse->getEnemyId());
    // An enemy with nothing but an id gets null for its patterns, not an empty list.
    EXPECT_EQ(nullptr, sparse->getAttackPatterns());
}

TEST_F(QuestCalls, aQuestStartWithoutValueOrBattleLeavesTheBattleAsCreated) {
    // A special quest is requested on purpose: the kind that remains is the normal one a battle is
    // created with, so the check shows that the kind was not set.
    auto* battle = answer<BattleInfo>(
        "QuestService.specialQuest", R"({"code":30000,"message":"體力不足"})",
        [&] { loader()->requestSpecialQuest(receiver.get(), cb(), "1", "2", 1, "1", "3", false); });
    ASSERT_NE(nullptr, battle);
    EXPECT_EQ(ServerObject::kStatusCodeError, battle->getStatus());
    EXPECT_EQ("體力不足", battle->getMessage());
    EXPECT_EQ(BattleInfo::kBattleTypeNormal, battle->getBattleType()) << "no value: the kind is not set";

    // Here "value" exists but holds just the log id. That is enough for the kind to be set, since
    // it does not depend on "battle_info".
    battle = answer<BattleInfo>(
        "QuestService.specialQuest", R"({"code":10000,"value":{"log_id":"77"}})",
        [&] { loader()->requestSpecialQuest(receiver.get(), cb(), "1", "2", 1, "1", "3", false); });
    ASSERT_NE(nullptr, battle);
    EXPECT_EQ(BattleInfo::kBattleTypeSpecial, battle->getBattleType());
    EXPECT_EQ("77", battle->getLogId());
    EXPECT_EQ(nullptr, battle->getBattleStages()) << "no \"battle_info\": the stages are not touched";

    // One step further, "battle_info" is there without "battle". The stage list then exists and is
    // empty, where the reply before left it null.
    battle =
        answer<BattleInfo>("QuestService.bondQuest", R"({"code":10000,"value":{"battle_info":{}}})",
                           [&] { loader()->requestBondQuest(receiver.get(), cb(), "1", "2", 1, "1", "3"); });
    ASSERT_NE(nullptr, battle->getBattleStages())
        << "\"battle_info\" without \"battle\": an empty stage list";
    EXPECT_EQ(0u, battle->getBattleStages()->count());

    env.gateway().inject("QuestService.normalQuest", {GatewayFault::Http500, -1});
    const int counter = AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyQuest);
    // Three replies have already arrived in this test, so the wait below is measured from the
    // current count.
    const int before = receiver->calls;
    loader()->requestNormalQuest(receiver.get(), cb(), "1", "2", 1, "1", "3");
    ASSERT_TRUE(replied(before + 1));
    // A failed request calls the receiver with null, unlike the refusal at the top of this test,
    // which came as a battle with an error status.
    EXPECT_EQ(nullptr, receiver->reply.get());
    // Without a reply the counter stays where it was, so the next start sends the same value
    // again.
    EXPECT_EQ(counter, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyQuest));
}

// This request does not know the kind of quest beforehand, so both the kind and the detail id come
// from the reply.
TEST_F(QuestCalls, theLastQuestTakesItsKindFromTheLastDetailIdTheReplyNames) {
    struct Case {
        const char* ids;
        BattleInfo::BattleTypes type;
        const char* detail;
    };
    // With two ids in one reply, the special or the bond id wins over the normal one. The last row
    // names the bond id first and still ends as a bond quest, so the order of reading decides and
    // not the order in the reply.
    const Case cases[] = {
        {R"("mst_normal_quest_detail_id":1101)", BattleInfo::kBattleTypeNormal, "1101"},
        {R"("mst_bond_quest_detail_id":"2101")", BattleInfo::kBattleTypeBond, "2101"},
        {R"("mst_normal_quest_detail_id":1101,"mst_special_quest_detail_id":3101)",
         BattleInfo::kBattleTypeSpecial, "3101"},
        {R"("mst_bond_quest_detail_id":2101,"mst_normal_quest_detail_id":1101)", BattleInfo::kBattleTypeBond,
         "2101"},
    };
    // One record with an empty name serves all rows, because none of them may write to it.
    PlayerInfo* held = PlayerInfo::create();
    env.user()->setPlayerInfo(held);
    for (const Case& c : cases) {
        // The method is the same in each row, so a failure is traced by the ids.
        SCOPED_TRACE(c.ids);
        auto* battle = answer<BattleInfo>(
            "QuestService.getLastQuest",
            std::string(R"({"code":10001,"value":{)") + c.ids +
                R"(,"player":{"name":"not read"},"battle_info":{"battle":[{"enemy":[{"mst_enemy_id":9}]}]},"log_id":"55","continue_num":1}})",
            [&] { loader()->requestGetLastQuest(receiver.get(), cb()); });
        ASSERT_NE(nullptr, battle);
        // Code 10001 is reported as unchanged, but the value is read all the same: kind, ids and
        // stages are filled.
        EXPECT_EQ(ServerObject::kStatusCodeUnchanged, battle->getStatus());
        EXPECT_EQ(c.type, battle->getBattleType());
        EXPECT_EQ(c.detail, battle->getQuestDetailId());
        EXPECT_EQ("55", battle->getLogId());
        EXPECT_EQ(1, battle->getContinueNum());
        ASSERT_NE(nullptr, battle->getBattleStages());
        EXPECT_EQ(1u, battle->getBattleStages()->count());
        EXPECT_EQ("", held->getName()) << "the last quest does not touch the player";
    }
}

TEST_F(QuestCalls, theLastContinueReadsItsSequenceAndTheGemsInsidePlayer) {
    // The reply has a gem count inside "player" and another, 99, beside it. Expecting 30 shows
    // that the outer one is ignored.
    auto* data = answer<ContinueData>(
        "QuestService.getLastContinueSeq",
        R"({"code":10000,"value":{"seq":"15","player":{"gem":30,"free_gem":5.0},"gem":99}})",
        [&] { loader()->requestGetLastContinueSeq(receiver.get(), cb()); });
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(15, data->getSeq());
    EXPECT_EQ(30, data->getgem());
    EXPECT_EQ(5, data->getfree_gem());

    data = answer<ContinueData>("QuestService.getLastContinueSeq", R"({"code":10000,"value":{"seq":3}})",
                                [&] { loader()->requestGetLastContinueSeq(receiver.get(), cb()); });
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(3, data->getSeq());
    // Without "player" the gems stay at 0, so 0 can mean either no gems or none sent.
    EXPECT_EQ(0, data->getgem());

    // A failed request for the last continue ends like a failed quest start, with one more
    // callback and a null reply.
    env.gateway().inject("QuestService.getLastContinueSeq", {GatewayFault::Http500, -1});
    const int before = receiver->calls;
    loader()->requestGetLastContinueSeq(receiver.get(), cb());
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(nullptr, receiver->reply.get());
}
