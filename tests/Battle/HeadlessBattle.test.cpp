// A whole ranking battle without drawing: the gateway serves the special quest's start, the loader builds
// the battle set-up from it, the driver plays it on automatic attack to the win, and the won battle's
// hand-over goes back to the gateway with its digest.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "BattleDriver.h"
#include "BattleParty.h"
#include "BattleInfo.h"
#include "BattleRandom.h"
#include "BattleTunables.h"
#include "CCValue.h"
#include "CallbackRecorder.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "RankingEnemyConsecutiveDefeatInfo.h"
#include "RankingEnemyConsecutiveDefeatInfos.h"
#include "ServerApiEnvironment.h"
#include "ServerCallTest.h"
#include "SettingData.h"
#include "WinDigest.h"
#include "YoukaiWorldFixture.h"

namespace {

// The same text goes into AppConfig in SetUp and into the expected digest at the end of the
// ranking test, so both sides compute with equal labels.
constexpr const char* kLabels = "Q#7x=Zk-9!";
// Must match the log_id in the reply below: the hand-over sends the id read from there, and the
// test compares it with this text.
constexpr const char* kLogId = "4242";
// Every chain length scores its defeat points at 1.5, so the banked total is fixed whatever the chains.
constexpr int kChainRate = 15000;

// Two stages: three small enemies, then a boss; defeat points 10, 20, 30 and 40.
const char* kSpecialQuestReply = R"({"code":10000,"time":1711944000,"value":{
    "player":{"name":"出發","stamina":7,"level":12},
    "battle_info":{"battle_background_id":1000,"battle":[
        {"enemy":[{"x_coord":120,"y_coord":869,"mst_enemy_id":900010,"boss_flag":0,"attribute":3,"size":0,
                   "max_life":60,"life":60,"attack":5,"defense":0,"speed":0,"luck":0,"material_attribute":1,
                   "material_amount":2,"level":1,"defeat_point":10,"name":"葉"},
                  {"x_coord":320,"y_coord":869,"mst_enemy_id":900050,"boss_flag":0,"attribute":3,"size":0,
                   "max_life":60,"life":60,"attack":5,"defense":0,"speed":0,"luck":0,"money_amount":30,
                   "level":1,"defeat_point":20,"name":"雫"},
                  {"x_coord":520,"y_coord":869,"mst_enemy_id":900051,"boss_flag":0,"attribute":3,"size":0,
                   "max_life":60,"life":60,"attack":5,"defense":0,"speed":0,"luck":0,"level":1,
                   "defeat_point":30,"name":"流"}]},
        {"enemy":[{"x_coord":320,"y_coord":869,"mst_enemy_id":900101,"boss_flag":1,"attribute":3,"size":2,
                   "max_life":400,"life":400,"attack":5,"defense":0,"speed":0,"luck":0,"level":9,
                   "defeat_point":40,"name":"長"}]}]},
    "log_id":4242,"continue_num":0}})";

// Holds what both tests share: a scripted gateway, a party of three and a chain rate table in the
// hub, and a repeatable random source. The order is startQuest, then seed, then a Driver, which
// takes no arguments and so finds its battle through the hub.
class HeadlessBattleTest : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        // Kept before a test can change the shared tunables; TearDown puts this copy back.
        m_tunables = BattleTunables::current();
        env.emplace();
        // Calls without a reply of their own, such as the win hand-over, get this bare success
        // code, so waiting for their answer ends.
        env->gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
        AppConfig::shared().set(AppConfig::kWinDigestLabels, kLabels);
        receiver = lvtest::CallbackRecorder<>::create();

        hub()->setSettingData(SettingData::create());
        hub()->getSettingData()->setTutorialStep(16);
        hub()->getSettingData()->setIsAutoAttack(true);
        card("c0", "100", 8);
        card("c1", "200", 4);
        card("c9", "101", 5);
        // Ten places, with "0" for an empty one. The two leading cards and the last one reappear
        // after the battle in status slots 1, 2 and 4.
        battletest::setBattleParty({"c0", "c1", "0", "0", "0", "0", "0", "0", "0", "c9"});

        RankingEnemyConsecutiveDefeatInfos* rates = RankingEnemyConsecutiveDefeatInfos::create();
        CCDictionary* rows = CCDictionary::create();
        // One row per chain length, keyed by the number as text. All carry the same rate, so how
        // the random battle groups its defeats cannot change the total.
        for (int n = 1; n <= 7; ++n) {
            auto* row = RankingEnemyConsecutiveDefeatInfo::create();
            row->setdefeat_point_rate(kChainRate);
            rows->setObject(row, std::to_string(n));
        }
        rates->setmst_ranking_enemy_consecutive_defeat(rows);
        hub()->setRankingEnemyConsecutiveDefeatInfos(rates);
    }
    void TearDown() override {
        // Random source, tunables and labels outlive the fixture; left as they are, they would
        // carry over into the next test. The receiver and the environment then go in the reverse
        // order of their creation.
        BattleRandom::setSource({});
        BattleTunables::current() = m_tunables;
        AppConfig::shared().unset(AppConfig::kWinDigestLabels);
        receiver = nullptr;
        env.reset();
        YoukaiWorldFixture::TearDown();
    }
    // Steps a 48-bit linear congruential generator and returns its top 31 bits, as lrand48 does,
    // but starts from the bare seed. Seed 1 gives state 25214903928, whose shift by 17 yields
    // 192374. The state lives in the closure, so each call of seed restarts the sequence.
    static void seed(unsigned long s) {
        BattleRandom::setSource([state = s]() mutable {
            state = (state * 25214903917ul + 11ul) & ((1ul << 48) - 1);
            return static_cast<long>(state >> 17);
        });
    }
    // The special quest started through the gateway, its battle taken as the party screen takes it.
    BattleInfo* startQuest() {
        env->gateway().onJson("QuestService.specialQuest", kSpecialQuestReply);
        // Counted before the request, so that the wait ends on this reply and not on an earlier
        // one.
        const int before = receiver->calls;
        env->loader()->requestSpecialQuest(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply),
                                           "3101", "200000007", 2, "1", "101", false);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers check the returned pointer for null instead.
        EXPECT_TRUE(env->framesUntil([&] { return receiver->calls > before; }));
        BattleInfo* info = receiver->as<BattleInfo>();
        if (!info) return nullptr;
        info->setIsRanking(true);
        hub()->setBattleInfo(info);
        return info;
    }

    // The battle's hits, frame by frame.
    class Driver : public BattleDriver {
    public:
        // One text per hit, from youkai and enemies alike: clock, attacker, damage and "!" for a
        // critical. A critical 12 by card 100 at frame 57 reads "57 100 12!".
        std::vector<std::string> hits;
        // Stands in for the number of youkai actions, which holds as long as each action lands a
        // single hit. A skill with several hits would break the comparison with the movement
        // count.
        int youkaiHits = 0;
        void attackReached(BattleCard* attacker, const BattleHit& hit) override {
            hits.push_back(std::to_string(model().timeline().now()) + " " + attacker->getID() + " " +
                           std::to_string(hit.damage) + (hit.critical ? "!" : ""));
            if (attacker->getType() == BattleCard::kYoukai) ++youkaiHits;
        }
    };

    std::optional<lvgateway::ServerApiEnvironment> env;
    CCRefPtr<lvtest::CallbackRecorder<>> receiver;

private:
    BattleTunables m_tunables;
};

TEST_F(HeadlessBattleTest, aRankingQuestIsPlayedToTheWinAndItsHandOverReachesTheServerWithItsDigest) {
    BattleInfo* info = startQuest();
    ASSERT_NE(nullptr, info);
    ASSERT_NE(nullptr, info->getBattleStages());
    ASSERT_EQ(2u, info->getBattleStages()->count());
    EXPECT_EQ(BattleInfo::kBattleTypeSpecial, info->getBattleType());

    // Seeded before the driver is built, so that numbers drawn during its set-up are repeatable
    // too.
    seed(2024);
    Driver driver;
    EXPECT_TRUE(driver.setup().ranking);
    // At most 3600 frames, two minutes at 30 frames a second.
    const int frames = driver.runUntilResult(30 * 120);
    // An optional tells three outcomes apart: true for a win, false for a defeat, and empty when
    // the frame limit came first.
    ASSERT_EQ(std::optional<bool>(true), driver.result()) << "no end after " << frames << " frames";
    EXPECT_EQ(GameManager::BattleResultTypes::Win, hub()->getBattleResult());

    // The status after the battle: the leader in slot 1, the member in 2, the helper in 4.
    CCArray* status = hub()->getStatusAfterBattle();
    ASSERT_NE(nullptr, status);
    // Six slots of six texts: slot n starts at index 6n, so slot 4 starts at 24. An unused slot
    // holds "-1" in all six.
    ASSERT_EQ(36u, status->count());
    std::vector<std::string> texts;
    for (CCObject* o : *status) texts.push_back(static_cast<CCString*>(o)->getCString());
    for (int slot : {0, 3, 5})
        for (int i = 0; i < 6; ++i) EXPECT_EQ("-1", texts[static_cast<std::size_t>(slot * 6 + i)]) << "slot " << slot;
    EXPECT_EQ("100", texts[6]);
    EXPECT_EQ("200", texts[12]);
    EXPECT_EQ("101", texts[24]);
    const CardBattleModel& m = driver.model();
    // Null unless the first youkai stands in slot 1, so a changed order fails at the next line
    // instead of comparing another card's values.
    const BattleCard* leader = m.getYoukais().front()->getSlotNo() == 1 ? m.getYoukais().front() : nullptr;
    ASSERT_NE(nullptr, leader);
    EXPECT_EQ(std::to_string(leader->getMaxHP_withSkill()), texts[7]);
    EXPECT_EQ(std::to_string(leader->getAttackWithLS()), texts[8]);

    // Every chain banked at 1.5 before the hand-over: (10 + 20 + 30 + 40) × 1.5.
    EXPECT_EQ(150, info->getDefeatPoint());
    EXPECT_EQ(m.maxDamage, info->getMaxDamage());
    EXPECT_GT(info->getMaxDamage(), 0);
    EXPECT_EQ(driver.youkaiHits, info->getMovementCount()) << "one move per finished youkai action";
    // Each total comes from a single enemy: the material amount of 2 from 900010, the money of 30
    // from 900050.
    EXPECT_EQ(2, m.dropTotals[1]);
    EXPECT_EQ(30, m.dropTotals[0]);

    // The result screen's call with the hand-over.
    const int before = receiver->calls;
    env->loader()->requestWinBattle(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply),
                                    info->getLogId(), texts, info->getDefeatPoint(), info->getMaxDamage(),
                                    info->getMovementCount());
    ASSERT_TRUE(env->framesUntil([&] { return receiver->calls > before; }));
    const auto calls = env->gateway().callsTo("QuestService.winBattle");
    ASSERT_EQ(1u, calls.size());
    std::string statusList = "[";
    // The length exceeds 1 once something follows the bracket, so the first entry gets no comma:
    // "[-1,-1" after two.
    for (const std::string& t : texts) statusList += (statusList.size() > 1 ? "," : "") + t;
    statusList += "]";
    // The order counts: the arguments carry defeat points before maximum damage, while the digest
    // helper takes the damage first.
    const std::vector<std::string> expected = {
        kLogId, statusList, "150", std::to_string(info->getMaxDamage()), std::to_string(info->getMovementCount()),
        lvtest::winDigest(kLabels, info->getMaxDamage(), 150, kLogId, info->getMovementCount())};
    EXPECT_EQ(expected, lvtest::ownArgumentsOf(calls.front()));
}

TEST_F(HeadlessBattleTest, theSameSeedPlaysTheSameBattleAndAnotherSeedAnother) {
    ASSERT_NE(nullptr, startQuest());
    // The quest is fetched once and each run builds a new Driver on the same BattleInfo, so a
    // battle must not depend on what an earlier run left there.
    const auto play = [](unsigned long s) {
        seed(s);
        Driver driver;
        driver.runUntilResult(30 * 120);
        EXPECT_EQ(std::optional<bool>(true), driver.result());
        return driver.hits;
    };
    const std::vector<std::string> first = play(99);
    // Two empty records would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, play(99));
    EXPECT_NE(first, play(100));
}

}  // namespace
