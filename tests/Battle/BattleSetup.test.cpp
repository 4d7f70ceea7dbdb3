// What a new battle reads from the hub: the tutorial it is, the numbered app settings, the reserve
// buttons, the leader skills and the residence's start bonuses, over parties of different lengths.

#include "BattleSetup.h"

#include <gtest/gtest.h>

#include "BattleInfo.h"
#include "BattleParty.h"
#include "CCDictionary.h"
#include "MansionInfos.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "UserInfo.h"
#include "YoukaiWorldFixture.h"

namespace {

// Fills the hub with settings, cards and residence data, then compares what BattleSetup reads from
// it with tables of expected values. read() returns its result by value, so each case sets the
// tutorial step and party first and reads afterwards. The residence rates are different:
// readMansionRates() writes them to a static that outlasts the call, and TearDown has to reset it.
// The card c-unknown is left out of SetUp on purpose, so that a party can name a card the player's
// list lacks.
class BattleSetupTest : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        hub()->setSettingData(SettingData::create());
        // Step 16 counts as an ordinary battle: the table below expects tutorialBattle 0 for it.
        hub()->getSettingData()->setTutorialStep(16);
        // Cards: the leader (youkai 100, leader skill 1), three members, reserves and the helper (200,
        // leader skill 2).
        card("c0", "100");
        card("c5", "101");
        card("c7", "300");
        card("c9", "200");
    }
    void TearDown() override {
        // A missing row keeps the last rates, so values left here would carry over into the next
        // test.
        BattleSetup::mansionRates() = {};
        YoukaiWorldFixture::TearDown();
    }

    // A battle party of these card numbers, position by position.
    static void party(const std::vector<const char*>& cardNos) { battletest::setBattleParty(cardNos); }
    static BattleSetup read(CCDictionary* appSettings = nullptr) { return BattleSetup::read(*hub(), appSettings); }
};

TEST_F(BattleSetupTest, reserveButtonsAndLeaderSkillsFollowThePartysLength) {
    struct Case {
        const char* what;
        std::vector<const char*> cards;
        int tutorialStep;
        // Availability follows the card number and the tutorial, not the card list: c-unknown is
        // available although its character id is empty.
        std::array<bool, 4> available;
        std::array<const char*, 4> cardNos;
        std::array<const char*, 4> characterIds;
        std::vector<int> leaderSkills;
    };
    // Position 0 is the leader, 5 to 8 are the four reserves and 9 is the helper, so button i
    // reads position 5 + i: button 2 gets c7.
    const std::vector<const char*> full = {"c0", "0", "0", "0", "0", "c5", "0", "c7", "c-unknown", "c9"};
    // Dropping only the helper's position empties the leader skills altogether, the leader's own
    // included. A "0" position keeps "0" as its card number, while a position past the party's end
    // gives an empty string.
    const Case cases[] = {
        {"ten positions", full, 16, {true, false, true, true}, {"c5", "0", "c7", "c-unknown"},
         {"101", "", "300", ""}, {1, 2}},
        {"nine positions: no leader skill", {full.begin(), full.begin() + 9}, 16, {true, false, true, true},
         {"c5", "0", "c7", "c-unknown"}, {"101", "", "300", ""}, {}},
        {"six positions: three reserves missing", {full.begin(), full.begin() + 6}, 16, {true, false, false, false},
         {"c5", "", "", ""}, {"101", "", "", ""}, {}},
        {"first tutorial battle", full, BattleSetup::kTutorial1Step, {false, false, false, false},
         {"c5", "0", "c7", "c-unknown"}, {"101", "", "300", ""}, {BattleSetup::kTutorialLeaderSkill}},
        {"second tutorial battle", full, BattleSetup::kTutorial2Step, {false, false, false, false},
         {"c5", "0", "c7", "c-unknown"}, {"101", "", "300", ""}, {BattleSetup::kTutorialLeaderSkill}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The step and the party must be in the hub before read(), which takes them at the moment
        // of the call.
        hub()->getSettingData()->setTutorialStep(c.tutorialStep);
        party(c.cards);
        const BattleSetup setup = read();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(c.available[i], setup.reserves[i].available) << "button " << i;
            EXPECT_EQ(c.cardNos[i], setup.reserves[i].cardNo) << "button " << i;
            EXPECT_EQ(c.characterIds[i], setup.reserves[i].characterId) << "button " << i;
        }
        // The order counts too: the leader's skill 1 comes before the helper's skill 2.
        EXPECT_EQ(c.leaderSkills, setup.leaderSkillIds);
        EXPECT_EQ(c.tutorialStep == BattleSetup::kTutorial1Step   ? 1
                  : c.tutorialStep == BattleSetup::kTutorial2Step ? 2
                                                                   : 0,
                  setup.tutorialBattle);
    }
}

TEST_F(BattleSetupTest, nothingInTheHubGivesAnEmptySetUp) {
    // This drops the settings SetUp put in the hub, so read() has to manage without settings,
    // party or battle data.
    GameManager::purge();
    const BattleSetup setup = read();
    EXPECT_EQ(0, setup.tutorialBattle);
    EXPECT_EQ(0, setup.criticalCalcType);
    EXPECT_EQ(0, setup.defenseCalcType);
    EXPECT_FALSE(setup.ranking);
    EXPECT_TRUE(setup.leaderSkillIds.empty());
    for (const auto& r : setup.reserves) {
        EXPECT_FALSE(r.available);
        // Empty, not "0": no party position was read at all.
        EXPECT_TRUE(r.cardNo.empty());
    }
}

TEST_F(BattleSetupTest, theNumberedAppSettingsPickTheFormulasAndAMissingKeyLeavesZero) {
    // Key 102 picks the critical formula and key 103 the defence formula. The values are strings
    // that read() turns into numbers.
    CCDictionary* both = CCDictionary::create();
    both->setObject(CCString::create("2"), "102");
    both->setObject(CCString::create("1"), "103");
    CCDictionary* onlyDefence = CCDictionary::create();
    onlyDefence->setObject(CCString::create("1"), "103");
    struct Case {
        CCDictionary* settings;
        // A null dictionary gives the same zeros as an empty one.
        int critical, defence;
    } cases[] = {{both, 2, 1}, {onlyDefence, 0, 1}, {CCDictionary::create(), 0, 0}, {nullptr, 0, 0}};
    for (const Case& c : cases) {
        const BattleSetup setup = read(c.settings);
        EXPECT_EQ(c.critical, setup.criticalCalcType);
        EXPECT_EQ(c.defence, setup.defenseCalcType);
    }
}

TEST_F(BattleSetupTest, theResidenceBonusesComeFromTheBuildingsLevelsAndAMissingRowKeepsTheLast) {
    // param1 is a percentage. Type 4 goes with the hot spring and the skill rate, type 5 with the
    // gate and the soul rate: hot spring level 2 has 25, which gives 0.25.
    hub()->setMansionInfos(load<MansionInfos>("mst_mansion", R"({"mst_mansion":{
        "4":{"mansion_type":4,"level":[{"level":1,"mansion_type":4,"param1":10},{"level":2,"mansion_type":4,"param1":25}]},
        "5":{"mansion_type":5,"level":[{"level":1,"mansion_type":5,"param1":40}]}}})"));
    PlayerInfo* player = PlayerInfo::create();
    player->sethot_spring_level(2);
    player->setgate_level(1);
    UserInfo* user = UserInfo::create();
    user->setPlayerInfo(player);
    hub()->setUserInfo(user);

    BattleSetup::readMansionRates(*hub());
    EXPECT_FLOAT_EQ(0.25f, BattleSetup::mansionRates().skillRate);
    EXPECT_FLOAT_EQ(0.40f, BattleSetup::mansionRates().soulRate);

    // The gate at a level the table lacks, the hot spring back to level 1.
    player->sethot_spring_level(1);
    // Type 5 has a row for level 1 only, so the 0.40 of the first read stays, while the skill rate
    // moves to 10 / 100 = 0.10.
    player->setgate_level(3);
    BattleSetup::readMansionRates(*hub());
    EXPECT_FLOAT_EQ(0.10f, BattleSetup::mansionRates().skillRate);
    EXPECT_FLOAT_EQ(0.40f, BattleSetup::mansionRates().soulRate) << "a missing row keeps the last rate";

    hub()->setUserInfo(nullptr);
    BattleSetup::readMansionRates(*hub());
    EXPECT_FLOAT_EQ(0.10f, BattleSetup::mansionRates().skillRate) << "no profile keeps both";
}

TEST_F(BattleSetupTest, theRankingFlagAndThePlayersSettingsAreRead) {
    BattleInfo* info = BattleInfo::create();
    info->setIsRanking(true);
    hub()->setBattleInfo(info);
    // The two flags get opposite values, so a read that mixed them up would fail.
    hub()->getSettingData()->setIsFastBattle(true);
    hub()->getSettingData()->setIsAutoAttack(false);
    const BattleSetup setup = read();
    EXPECT_TRUE(setup.ranking);
    EXPECT_TRUE(setup.fast);
    EXPECT_FALSE(setup.autoAttack);
}

}  // namespace
