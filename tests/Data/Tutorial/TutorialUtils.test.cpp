/*
 * Checks the data TutorialUtils puts into the shared GameManager for the tutorial: the starting
 * player, two scripted battles with their results, and the master tables. The calls build on each
 * other, as createUserData sets up the player that createBattle1Data fights with, and
 * createBattle2Data then replaces that player with one who already has the first battle's rewards.
 * The fixture points the global resource root at its own directory, so tables are loaded from
 * files the test has written.
 */
#include "TutorialUtils.h"

#include <gtest/gtest.h>

#include "BattleResult.h"
#include "CCFileUtils.h"
#include "CCValue.h"
#include "GameManagerRecords.h"
#include "MasterTableFixture.h"
#include "MasterTableIncludes.h"

namespace {

class TutorialUtilsTest : public MasterTableFixture {
protected:
    // Saves the resource root before replacing it. The root belongs to the shared CCFileUtils, so
    // without the restore in TearDown later tests in the process would look for their files in
    // this fixture's directory.
    void SetUp() override {
        MasterTableFixture::SetUp();
        m_oldRoot = CCFileUtils::sharedFileUtils()->getResourceRoot();
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_dir.str() + "/");
    }
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_oldRoot);
        MasterTableFixture::TearDown();
    }

    // Returns the card numbers in party order and checks on the way that no member is a helper.
    // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    static std::vector<std::string> cardsOf(MyParty* party) {
        std::vector<std::string> cards;
        for (CCObject* o : *party->getPartyDetails()) {
            auto* detail = dynamic_cast<MyPartyDetail*>(o);
            EXPECT_FALSE(detail->getIsHelper());
            cards.push_back(detail->getMyCardNo());
        }
        return cards;
    }
    static std::vector<std::string> bookOf(GameManager* gm) {
        std::vector<std::string> ids;
        for (CCObject* o : *gm->getMyBookList()->getBookList()) ids.push_back(static_cast<CCString*>(o)->getCString());
        return ids;
    }
    // The material, gem and limit values are the same for each profile checked here; rank,
    // experience and cost are what the battles change. The ASSERT on null leaves this helper only,
    // so the calling test carries on after it.
    static void expectProfile(PlayerInfo* p, int rank, int experience, int maxCost) {
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(rank, p->getLevel());
        EXPECT_EQ(experience, p->getExperience());
        EXPECT_EQ(maxCost, p->getMaxCost());
        EXPECT_EQ(0, p->getTotalGem());
        for (int m : {p->getMaterialWood(), p->getMaterialFire(), p->getMaterialEarth(), p->getMaterialMetal(),
                      p->getMaterialWater()})
            EXPECT_EQ(30, m);
        EXPECT_EQ(20, p->getMaxCharacter());
        EXPECT_EQ(20, p->getMaxFriend());
        EXPECT_EQ(20, p->getMaxStamina());
    }
    // Level, bond level and skill level are expected to be 1 throughout, so gains show up in the
    // two experience values alone. The card number goes into the message to tell which youkai was
    // null.
    static void expectYoukai(MyCharacter* y, const char* card, const char* id, int experience, int bondExperience) {
        ASSERT_NE(nullptr, y) << card;
        EXPECT_EQ(card, y->getMyCardNo());
        EXPECT_EQ(id, y->getCharacterId());
        EXPECT_EQ(1, y->getLevel());
        EXPECT_EQ(experience, y->getExperience());
        EXPECT_EQ(1, y->getBondLevel());
        EXPECT_EQ(bondExperience, y->getBondExperience());
        EXPECT_EQ(1, y->getSkillLevel());
        EXPECT_EQ(0, y->getStatus());
    }

    std::string m_oldRoot;
};

TEST_F(TutorialUtilsTest, theTutorialPlayerOwnsOneYoukaiAndHasNoQuestProgress) {
    TutorialUtils::createUserData();
    GameManager* gm = hub();
    ASSERT_NE(nullptr, gm->getUserInfo());
    PlayerInfo* profile = gm->getUserInfo()->getPlayerInfo();
    expectProfile(profile, 1, 0, 20);
    EXPECT_EQ(SettingData::create()->getTutorialUserName(), profile->getName());
    ASSERT_NE(nullptr, gm->getMyCharacters());
    ASSERT_EQ(1u, gm->getMyCharacters()->getMyCharacters()->count());
    expectYoukai(gm->getMyCharacters()->getMyCharacter("1"), "1", "100280", 0, 0);
    EXPECT_EQ(std::vector<std::string>{"100280"}, bookOf(gm));
    // The bond is stored under 10028, which is the character id 100280 without its last digit.
    MyBond* bond = dynamic_cast<MyBond*>(gm->getMyBonds()->getMyBonds()->objectForKey(std::string("10028")));
    ASSERT_NE(nullptr, bond);
    EXPECT_EQ(1, bond->getbond_level());
    EXPECT_EQ(0, bond->getbond_experience());
    ASSERT_NE(nullptr, gm->getMyQuestData());
    // No quest progress means that the quest data object exists but its list of normal quests is
    // null.
    EXPECT_EQ(nullptr, gm->getMyQuestData()->getNormalQuests());
}

TEST_F(TutorialUtilsTest, eachScriptedBattleIsSetUpAndGivesItsResult) {
    TutorialUtils::createUserData();
    GameManager* gm = hub();

    CCRefPtr<BattleResult> first = TutorialUtils::createBattle1Data();
    EXPECT_EQ(BattleInfo::kBattleTypeTutorial1, gm->getBattleInfo()->getBattleType());
    EXPECT_EQ("帝國大學‧1", gm->getBattleInfo()->getBattleStageName());
    EXPECT_EQ("1", gm->getBattleParty()->getId());
    EXPECT_EQ(std::vector<std::string>{"1"}, cardsOf(gm->getBattleParty()));
    // The outcome is already a win once the data is created; no battle is played in this test.
    EXPECT_EQ(GameManager::BattleResultTypes::Win, gm->getBattleResult());
    EXPECT_EQ(nullptr, gm->getBattleHelper());
    EXPECT_EQ(4, first->getplayer_experience());
    EXPECT_EQ(2, first->getcharacter_experience());
    EXPECT_EQ(250, first->getbond_experience());
    EXPECT_EQ(30, first->getmaterial_wood());
    EXPECT_EQ(0, first->getmaterial_metal());
    EXPECT_FALSE(first->getnew_bond_quest());
    ASSERT_EQ(1u, first->getcharacter_data_insert()->count());
    expectYoukai(dynamic_cast<MyCharacter*>(first->getcharacter_data_insert()->objectAtIndex(0)), "2", "100030", 0, 0);
    // The new profile carries the 4 experience from the result and a maximum cost of 22 instead of
    // 20. Wood stays at 30 in the profile although the result reports 30 wood, so that amount is
    // not added on top.
    expectProfile(first->getNewPlayerInfo(), 1, 4, 22);

    // Kept for comparing addresses only; it is not dereferenced once createBattle2Data has
    // replaced the user info.
    UserInfo* before = gm->getUserInfo();
    CCRefPtr<BattleResult> second = TutorialUtils::createBattle2Data();
    EXPECT_NE(before, gm->getUserInfo()) << "a new account replaces the player";
    expectProfile(gm->getUserInfo()->getPlayerInfo(), 1, 4, 22);
    ASSERT_EQ(2u, gm->getMyCharacters()->getMyCharacters()->count());
    // The first card now holds the 2 character and 250 bond experience the first battle reported,
    // and the inserted card 2 has joined it with none.
    expectYoukai(gm->getMyCharacters()->getMyCharacter("1"), "1", "100280", 2, 250);
    expectYoukai(gm->getMyCharacters()->getMyCharacter("2"), "2", "100030", 0, 0);
    EXPECT_EQ((std::vector<std::string>{"100280", "100030"}), bookOf(gm));
    EXPECT_EQ(BattleInfo::kBattleTypeTutorial2, gm->getBattleInfo()->getBattleType());
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), cardsOf(gm->getBattleParty()));
    EXPECT_EQ(GameManager::BattleResultTypes::Win, gm->getBattleResult());
    EXPECT_EQ(13, second->getplayer_experience());
    EXPECT_EQ(10, second->getcharacter_experience());
    EXPECT_EQ(250, second->getbond_experience());
    EXPECT_TRUE(second->getnew_bond_quest());
    EXPECT_EQ(30, second->getmaterial_metal());
    EXPECT_EQ(0, second->getmaterial_wood());
    expectYoukai(dynamic_cast<MyCharacter*>(second->getcharacter_data_insert()->objectAtIndex(0)), "3", "100030", 0, 0);
    // The 4 experience held and the 13 gained make 17, while the profile shows 7 at rank 2. The
    // value therefore counts within the rank and is not a running total.
    expectProfile(second->getNewPlayerInfo(), 2, 7, 22);
}

TEST_F(TutorialUtilsTest, theTutorialTablesComeFromTheirOwnFilesAndTheFullOnes) {
    // Two character tables are written, each with an id the other lacks. Finding 100280 and not
    // 999 shows that the tutorial's own file is the one loaded, while the config table has just
    // its full file to come from.
    m_dir.write("json/tutorial_mst_character.enc",
                SOutil::encipherWhole(R"({"mst_character":{"100280":{"id":"100280","name":"導"}}})", kKey));
    m_dir.write("json/mst_character.enc",
                SOutil::encipherWhole(R"({"mst_character":{"999":{"id":"999","name":"full"}}})", kKey));
    m_dir.write("json/mst_config.enc",
                SOutil::encipherWhole(R"({"mst_config":{"A":{"config_key":"A","int_value":1}}})", kKey));
    m_dir.write("plist/tutorialtext.plist",
                "<plist><dict><key>t</key><array><dict><key>text</key><string>hi</string></dict></array></dict></plist>");
    // The files have to be in place before this call, which loads the tables into the manager.
    TutorialUtils::createMasterData();
    GameManager* gm = hub();
    ASSERT_NE(nullptr, gm->getCharacters());
    EXPECT_NE(nullptr, gm->getCharacters()->getCharacterInfoById("100280"));
    EXPECT_EQ(nullptr, gm->getCharacters()->getCharacterInfoById("999"));
    EXPECT_NE(nullptr, gm->getConfigs());
    ASSERT_NE(nullptr, gm->getTutorialInfos());
    EXPECT_EQ(1u, gm->getTutorialInfos()->getTutorials()->count());
    EXPECT_NE(nullptr, gm->getSkillExtensionInfos()) << "an empty table, not none";
    EXPECT_EQ(nullptr, gm->getSkills()) << "a file that is not there leaves its slot empty";
}

}  // namespace
