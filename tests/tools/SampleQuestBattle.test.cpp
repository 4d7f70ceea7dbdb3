// The sample's normal quest played without drawing, as the restarted in-quest player has it: the world's
// tables from the sample's master load, the box, party, helper and battle from the player's save file,
// automatic attack on. The enemies' skill content reaches the rules: the small enemies strike with their
// skill, the boss strikes first, and below half its life it charges and lets the charged strike go.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "BattleCard.h"
#include "BattleDriver.h"
#include "BattleRandom.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "GameManager.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "TestSupport.h"

namespace bf = sample::battlefield;

namespace {

const sample::SampleKeys kKeys{"qstK3y08", "testbttl"};

class SampleQuestBattle : public ::testing::Test {
protected:
    void SetUp() override {
        sample::SampleDeployment deployment(kKeys);
        sample::buildSample(deployment);
        std::string error;
        ASSERT_TRUE(deployment.write(dir.str() + "/d", &error)) << error;
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        CCFileUtils::sharedFileUtils()->setSearchPaths(
            {dir.str() + "/d/resources/", dir.str() + "/d/assets/"});
        GameManager* hub = GameManager::sharedGameManager();
        hub->setCurrentTime(sample::kServerTime);
        hub->loadMasterData();
        ASSERT_TRUE(env->framesUntil([&] { return hub->isMasterDataLoaded(); }));
        std::filesystem::copy_file(
            dir.str() + "/d/data/" + bf::kInQuestPlayer + "/" + GameManager::kSaveFileName,
            GameManager::getFilePath(), std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(hub->deserialize());
        SettingData* settings = SettingData::create();
        settings->setTutorialStep(sample::account::kTutorialStep);
        settings->setIsAutoAttack(true);
        hub->setSettingData(settings);
        BattleRandom::setSource([state = 7ul]() mutable {
            state = (state * 25214903917ul + 11ul) & ((1ul << 48) - 1);
            return static_cast<long>(state >> 17);
        });
    }
    void TearDown() override {
        BattleRandom::setSource({});
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        CCPoolManager::sharedPoolManager()->finalize();
    }

    lvtest::TempDir dir;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
};

// What the enemies did, in order: "<id> first" for a first strike, "<id> hits" for each hit of a normal
// attack, "<id> skill <message>" as a skill's message comes, "<id> charge <percent of life left>" and
// "<id> release" as a charge begins and lets its strike go.
class Driver : public BattleDriver {
public:
    std::vector<std::string> moves;
    bool doEnemyAttack(BattleCard* enemy, bool firstStrike) override {
        if (firstStrike) moves.push_back(enemy->getID() + " first");
        return BattleDriver::doEnemyAttack(enemy, firstStrike);
    }
    void attackReached(BattleCard* attacker, const BattleHit&) override {
        if (attacker->getType() != BattleCard::kYoukai) moves.push_back(attacker->getID() + " hits");
    }
    void enemySkillMessage(int scene, const std::string& message) override {
        if (scene == 0 && !message.empty() && model().selectedCard)
            moves.push_back(model().selectedCard->getID() + " skill " + message);
    }
    void chargeEffect(BattleCard* enemy, bool on) override {
        moves.push_back(
            enemy->getID() +
            (on ? " charge " + std::to_string(static_cast<int>(enemy->lifeRatio() * 100)) : " release"));
    }
};

std::vector<std::string> movesOf(const std::vector<std::string>& moves, const std::string& id) {
    std::vector<std::string> out;
    for (const std::string& m : moves)
        if (m.starts_with(id + " ")) out.push_back(m.substr(id.size() + 1));
    return out;
}

TEST_F(SampleQuestBattle, theEnemiesSkillsFirstStrikeAndChargePlayUntilThePartyWins) {
    Driver driver;
    const int frames = driver.runUntilResult(30 * 300);
    std::string all;
    for (const std::string& m : driver.moves) all += "\n  " + m;
    SCOPED_TRACE("the enemies' moves:" + all);
    ASSERT_EQ(std::optional<bool>(true), driver.result()) << "no win after " << frames << " frames";

    // The small enemies attack and cast their skill; none of them charges.
    bool cast = false;
    for (int i = 0; i < bf::kSmallEnemies; ++i) {
        const std::vector<std::string> own = movesOf(driver.moves, bf::kEnemyIds[i]);
        cast =
            cast || std::count(own.begin(), own.end(), std::string("skill ") + bf::kEnemySkill.message) > 0;
        for (const std::string& m : own) EXPECT_FALSE(m.starts_with("charge")) << bf::kEnemyIds[i];
    }
    EXPECT_TRUE(cast);

    // The boss opens with its first strike on two youkai; the charge comes below half its life and its
    // strike goes on the boss's next turn, nothing between them.
    const std::vector<std::string> boss = movesOf(driver.moves, bf::kEnemyIds[bf::kSmallEnemies]);
    ASSERT_GE(boss.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"first", "hits", "hits"}),
              std::vector<std::string>(boss.begin(), boss.begin() + 3));
    const auto charge =
        std::find_if(boss.begin(), boss.end(), [](const std::string& m) { return m.starts_with("charge "); });
    ASSERT_NE(boss.end(), charge);
    EXPECT_LT(std::stoi(charge->substr(7)), bf::kBossPatternLifeRate);
    ASSERT_NE(boss.end(), charge + 1);
    EXPECT_EQ("release", *(charge + 1));
    EXPECT_EQ(std::string("skill ") + bf::kBossCharge.message, *(charge - 1))
        << "the charge's message as it begins";
}

}  // namespace
