/*
 * Tests a youkai's master row: its computed stats, skill and species texts, picture names and
 * cached form. The row holds the base numbers, while percentages, bonus extras and texts come from
 * other tables that the fixture installs in the hub, so many tests remove or omit a table row to
 * see the fallback. The stat ints exist twice, as plain fields and as twin values. Loading from
 * JSON fills both, but the cache carries the twins alone, so the stat calculations have to read
 * the twins.
 */
#include "CharacterInfo.h"

#include "CharacterBonusMaxInfos.h"
#include "CharacterInfos.h"
#include "ConfigInfos.h"
#include "LeaderSkillInfos.h"
#include "MasterTableFixture.h"
#include "RarityInfos.h"
#include "SkillInfos.h"
#include "SkillTypeInfos.h"
#include "SpeciesInfos.h"
#include "StreamBytes.h"

namespace {

// Youkai 100: fire, rarity 3 (which has a bonus row and a picture key), species 4, with a skill and a
// leader skill; attack grows 100 -> 200 and defence falls 200 -> 100 over ten levels, life stays 1001.
// Youkai 200: rarity 5 (no bonus row, no rarity row), an unknown species, no skills.
const char* kCharacters = R"({"mst_character":{
  "100":{"attribute":2,"character_voice":"聲優","cost":12,"description":"狐","evolution_id":"101",
         "final_attack":200,"final_bond_level":4,"final_defense":100,"final_level":10,"final_life":1001,
         "id":"100","initial_attack":100,"initial_defense":200,"initial_life":1001,"kana_name":"きつね",
         "luck":7,"mst_bond_id":"b1","mst_leader_skill_id":21,"mst_skill_id":11,"name":"妖狐",
         "possession_flag":1,"possession_id":"p1","rarity":3,"sale_amount":300,"species":4,"speed":33,
         "synthesis_bonus_num":2,"synthesis_experience":5,"voice001":"a","voice002":"b","voice003":"c",
         "voice004":"d","voice005":"e","voice_id":"v1","category_sort_num":9,"mst_high_evolution_id":"h1",
         "skill_level_up_flag":1},
  "200":{"attribute":5,"cost":3,"final_attack":60,"final_defense":60,"final_level":1,"final_life":80,
         "id":"200","initial_attack":50,"initial_defense":50,"initial_life":80,"luck":1,"mst_leader_skill_id":0,
         "mst_skill_id":0,"rarity":5,"species":99,"speed":2,"synthesis_experience":4}
}})";

class CharacterInfoTest : public MasterTableFixture {
protected:
    // The row methods look up their companion tables through the hub at call time, so the tables
    // must be installed before a test asks for a stat or a text. Several have a gap on purpose:
    // there is no BOND_LEVEL_5, and no bonus, rarity or species row for youkai 200.
    void SetUp() override {
        MasterTableFixture::SetUp();
        m_characters = load<CharacterInfos>("mst_character", kCharacters);
        ASSERT_NE(nullptr, m_characters);
        hub()->setCharacters(m_characters);
        hub()->setConfigs(load<ConfigInfos>("mst_config", R"({"mst_config":{
            "BOND_LEVEL_2":{"config_key":"BOND_LEVEL_2","int_value":5,"string_value":""},
            "BOND_LEVEL_3":{"config_key":"BOND_LEVEL_3","int_value":10,"string_value":""},
            "BOND_LEVEL_4":{"config_key":"BOND_LEVEL_4","int_value":20,"string_value":""}}})"));
        hub()->setCharacterBonusMaxInfos(load<CharacterBonusMaxInfos>("mst_character_bonus_max_status",
            R"({"mst_character_bonus_max_status":{"3":{"bonus_attack":30,"bonus_defense":40,"bonus_life":50,"rarity":3}}})"));
        // Rarity 4 belongs to neither youkai; it exists for the picture test, which needs a
        // rarity_id containing a path.
        hub()->setRarityInfos(load<RarityInfos>("mst_rarity", R"({"mst_rarity":{
            "3":{"rarity":3,"rarity_text":"SR","rarity_id":"r3"},
            "4":{"rarity":4,"rarity_text":"UR","rarity_id":"../up"}}})"));
        hub()->setSpeciesInfos(load<SpeciesInfos>("mst_species", R"({"mst_species":{"4":{"id":4,"name":"狐"}}})"));
        hub()->setSkills(load<SkillInfos>("mst_skill", R"({"mst_skill":{"11":{"id":"11","name":"狐火",
            "description":"燒","final_level":5,"skill_type":2}}})"));
        hub()->setSkillTypes(load<SkillTypeInfos>("mst_skill_type", R"({"mst_skill_type":{"2":{"attack_type":1,
            "effect_type":3,"skill_type":2,"skill_class":1}}})"));
        hub()->setLeaderSkills(load<LeaderSkillInfos>("mst_leader_skill", R"({"mst_leader_skill":{"21":{"id":"21",
            "name":"領袖","description":"全員","leader_skill_type":9}}})"));
    }
    CharacterInfo* fox() const { return m_characters->getCharacterInfoById("100"); }
    CharacterInfo* plain() const { return m_characters->getCharacterInfoById("200"); }

    CharacterInfos* m_characters = nullptr;
};

// The twins are what the calculations and the cache use, so a stat missed in this copy step would
// go wrong in both places.
TEST_F(CharacterInfoTest, aLoadFromJsonCopiesTheStatIntsIntoTheirTwins) {
    ASSERT_NE(nullptr, fox());
    EXPECT_EQ(nullptr, m_characters->getCharacterInfoById("300"));
    EXPECT_EQ(200, fox()->getfinal_attack_());
    EXPECT_EQ(200, fox()->getFinalAttack2().getValue());
    EXPECT_EQ(100, fox()->getFinalDefense2().getValue());
    EXPECT_EQ(1001, fox()->getFinalLife2().getValue());
    EXPECT_EQ(100, fox()->getInitialAttack2().getValue());
    EXPECT_EQ(200, fox()->getInitialDefense2().getValue());
    EXPECT_EQ(1001, fox()->getInitialLife2().getValue());
    EXPECT_EQ(7, fox()->getLuck2().getValue());
    EXPECT_EQ(33, fox()->getSpeed2().getValue());
    EXPECT_EQ("妖狐", fox()->getname());
    EXPECT_EQ("h1", fox()->getmst_high_evolution_id());
}

TEST_F(CharacterInfoTest, statsFollowLevelBondAndBonus) {
    struct Case {
        const char* what;
        const char* id;
        int level, bondLevel, bonusNum;
        int life, attack, defense;
    };
    // At level 5 of 10, four of nine steps are done: attack is 100 + 100 x 4 / 9 = 144.4, cut to
    // 144, and defence is 200 - 44.4 = 155.6, cut to 155. The bond percentage applies to life
    // before the bonus is added: 1001 x 1.1 gives 1101, then 108 points and the extra 50 make
    // 1259. Youkai 200 has final level 1, so there are no steps to divide by, and its attack
    // starts from the initial 50, not the final 60.
    const Case cases[] = {
        {"level 1", "100", 1, 1, 0, 1001, 100, 200},
        {"level 5 rounds down both ways", "100", 5, 1, 0, 1001, 144, 155},
        {"final level", "100", 10, 1, 0, 1001, 200, 100},
        {"bond 2: +5 %", "100", 1, 2, 0, 1051, 100, 200},
        {"bond 3: 1001 x 1.1 in single precision", "100", 1, 3, 0, 1101, 100, 200},
        {"bond 4: +20 %", "100", 1, 4, 0, 1201, 100, 200},
        {"bond 5 has no percentage", "100", 1, 5, 0, 1001, 100, 200},
        {"107 bonus points add exactly 107", "100", 5, 1, 107, 1108, 251, 262},
        {"full bonus adds the rarity's extras", "100", 5, 3, 108, 1101 + 108 + 50, 144 + 108 + 30, 155 + 108 + 40},
        {"full bonus without a bonus row adds 108 alone", "200", 1, 1, 108, 188, 158, 158},
    };
    for (const Case& c : cases) {
        CharacterInfo* row = m_characters->getCharacterInfoById(c.id);
        EXPECT_EQ(c.life, row->getLife(c.level, c.bondLevel, c.bonusNum, "")) << c.what;
        EXPECT_EQ(c.attack, row->getAttack(c.level, c.bonusNum, "")) << c.what;
        EXPECT_EQ(c.defense, row->getDefense(c.level, c.bonusNum, "")) << c.what;
    }
    EXPECT_EQ(33, fox()->getSpeed(""));
    EXPECT_EQ(7, fox()->getLuck(""));
}

TEST_F(CharacterInfoTest, withoutTheConfigurationTheBondLeavesLifeAsItIs) {
    // Bond 3 would give 1101 with the table present; without it the percentage counts as zero
    // instead of the call failing.
    hub()->setConfigs(nullptr);
    EXPECT_EQ(1001, fox()->getLife(1, 3, 0, ""));
}

// A quest key asks for a virtue percentage. With no table to supply one the rate is 0, so 101
// stays 101 and the keyed attack equals the unkeyed one. The value 7 lies outside the stat kinds
// used here and must also give 0.
TEST_F(CharacterInfoTest, aVirtueKeyWithoutAVirtueTableChangesNoStat) {
    EXPECT_EQ(0.0f, fox()->getTypeVirtue(CharacterInfo::ParamTypes::Attack, "quest-1"));
    EXPECT_EQ(101, fox()->calcVirtue(CharacterInfo::ParamTypes::Attack, 101, "quest-1"));
    EXPECT_EQ(fox()->getAttack(5, 0, ""), fox()->getAttack(5, 0, "quest-1"));
    EXPECT_EQ(0.0f, fox()->getTypeVirtue(static_cast<CharacterInfo::ParamTypes>(7), "quest-1"));
    EXPECT_FALSE(fox()->hasVirtue("quest-1"));
    EXPECT_EQ("", fox()->getDisplayedVirtue("quest-1"));
}

TEST_F(CharacterInfoTest, theShownBonusAddsTheRaritysExtraOnlyAtFullBonus) {
    struct Case { const char* kind; int bonusNum; int shown; };
    // The extra comes in at exactly 108 points: life shows 108 + 50 = 158, attack 108 + 30 = 138
    // and defence 108 + 40 = 148, while 107 points show as plain 107.
    const Case cases[] = {
        {"life", 108, 158}, {"attack", 108, 138}, {"defense", 108, 148}, {"life", 107, 107}, {"attack", 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, fox()->getBonusNum(c.kind, c.bonusNum)) << c.kind << c.bonusNum;
    EXPECT_EQ(108, plain()->getBonusNum("life", 108)) << "no bonus row";

    lvtest::LogCapture log;
    // An unknown kind still returns the points it was given, without an extra, and leaves the
    // method name and the kind in the log.
    EXPECT_EQ(108, fox()->getBonusNum("luck", 108));
    EXPECT_TRUE(log.contains("function:getBonusNum"));
    EXPECT_TRUE(log.contains("luck"));
}

TEST_F(CharacterInfoTest, composeExperienceIsHalfAgainForTheSameAttribute) {
    // The first argument is the attribute to compare with the row's own, here 2, and the second
    // multiplies the row's experience of 5: 5 x 3 = 15, then 22.5 for a match.
    EXPECT_EQ(22, fox()->getSynthesisExperience(2, 3));  // 15 x 1.5 truncated
    EXPECT_EQ(15, fox()->getSynthesisExperience(1, 3));
    EXPECT_EQ(0, fox()->getSynthesisExperience(2, 0));
}

// The skill type is reached in two steps, skill id 11 to its row and that row's skill_type 2 to
// the type table, so a gap at either step gives null. An id of 0 means no skill. The fallbacks
// differ: a missing name reads 無, a missing description is empty and an unknown species reads 不明.
TEST_F(CharacterInfoTest, skillsSpeciesAndTheirAbsence) {
    EXPECT_TRUE(fox()->hasSkill());
    EXPECT_EQ("狐火", fox()->getSkillName());
    EXPECT_EQ("燒", fox()->getSkillDescription());
    EXPECT_EQ(5, fox()->getSkillMax());
    ASSERT_NE(nullptr, fox()->getSkillTypeInfo());
    EXPECT_EQ(1, fox()->getSkillTypeInfo()->getskill_class());
    EXPECT_TRUE(fox()->hasLeaderSkill());
    EXPECT_EQ("領袖", fox()->getLeaderSkillName());
    EXPECT_EQ("全員", fox()->getLeaderSkillDescription());
    EXPECT_EQ("狐", fox()->getSpeciesStr());

    EXPECT_FALSE(plain()->hasSkill());
    EXPECT_FALSE(plain()->hasLeaderSkill());
    EXPECT_EQ("無", plain()->getSkillName());
    EXPECT_EQ("無", plain()->getLeaderSkillName());
    EXPECT_EQ("", plain()->getSkillDescription());
    EXPECT_EQ("", plain()->getLeaderSkillDescription());
    EXPECT_EQ(0, plain()->getSkillMax());
    EXPECT_EQ(nullptr, plain()->getSkillTypeInfo());
    EXPECT_EQ("不明", plain()->getSpeciesStr());

    // The skill row itself is still there, so this isolates the second step of the lookup.
    hub()->setSkillTypes(nullptr);
    EXPECT_EQ(nullptr, fox()->getSkillTypeInfo()) << "no skill-type table";
}

TEST_F(CharacterInfoTest, pictureNames) {
    // The flag picks between a bare file name and a full path under png/character. Id "0" stands
    // for no youkai and gives the same placeholder path for both values of the flag.
    EXPECT_EQ("100_icon_n.png", fox()->getFaceIconFileName(true));
    EXPECT_EQ("png/character/100_out_face.webp", fox()->getFaceIconFileName(false));
    EXPECT_EQ("png/character/no_pic.webp", CharacterInfo::getFaceIconFileName("0", true));
    EXPECT_EQ("png/character/no_pic.webp", CharacterInfo::getFaceIconFileName("0", false));
    EXPECT_EQ("100_icon_d.png", fox()->getDereFaceIconFileName(true));
    EXPECT_EQ("png/character/100_out_face_d.webp", fox()->getDereFaceIconFileName(false));
    EXPECT_EQ("png/character/100_out_body.webp", fox()->getBodyFileName());
    EXPECT_EQ("png/character/100_out_bustup.webp", fox()->getBustupFileName());
    EXPECT_EQ("png/character/100_out_bustup_d.webp", fox()->getDereBustupFileName());
    // The species number is padded to three digits, so 4 becomes 004. The rarity pictures below
    // use the row's rarity_id, r3, and not the number 3.
    EXPECT_EQ("png/parts/i_trb_004.png", fox()->getSpeciesIconFileName());
    EXPECT_EQ("png/parts/rarity_80x48_r3.png", fox()->getRarityIconFileName());
    EXPECT_EQ("png/parts/rarity_156x82_r3.png", fox()->getRarityLargeIconFileName());
    EXPECT_EQ("png/parts/rarity_58x32_r3.png", fox()->getRaritySmallIconFileName());
    EXPECT_EQ("", plain()->getRarityIconFileName()) << "a rarity without a row";
    EXPECT_EQ("png/party/rare_gold.png", fox()->getRarityLineFileName());
    // The line picture depends on the rarity number alone: rarity 5 has no row in the rarity table
    // and still gets gold.
    EXPECT_EQ("png/party/rare_gold.png", plain()->getRarityLineFileName());

    // A row made by hand, outside any table, is enough here because the line picture needs nothing
    // but the rarity.
    CharacterInfo* row = CharacterInfo::create();
    row->setrarity(2);
    EXPECT_EQ("png/party/rare_silver.png", row->getRarityLineFileName());
    row->setrarity(1);
    EXPECT_EQ("", row->getRarityLineFileName());
}

// Ids and rarity keys become parts of a file path, so one holding a slash, a backslash or dots
// that climb folders must give an empty name. The log is checked for the rejected id and rarity
// key, so that a bad data row can be traced.
TEST_F(CharacterInfoTest, namesFromTheDataThatCouldLeaveTheirFolderGiveNoPicture) {
    lvtest::LogCapture log;
    CharacterInfo* row = CharacterInfo::create();
    row->setid("../../etc/x");
    EXPECT_EQ("", row->getFaceIconFileName(true));
    EXPECT_EQ("", row->getFaceIconFileName(false));
    EXPECT_EQ("", row->getBustupFileName());
    EXPECT_EQ("", CharacterInfo::getBodyFileName("a\\b"));
    EXPECT_EQ("", CharacterInfo::getRarityIconFileName(4)) << "rarity key '../up'";
    EXPECT_TRUE(log.contains("../../etc/x"));
    EXPECT_TRUE(log.contains("../up"));
}

TEST_F(CharacterInfoTest, theCachedRowKeepsTheTwinsFirstAndLeavesThePlainStatsOut) {
    CharacterInfos* one = CharacterInfos::create();
    CCDictionary* rows = CCDictionary::create();
    // The table is built by hand around the existing row so that the stream holds one youkai. The
    // dictionary retains the object it is given, so the row may belong to both tables.
    rows->setObject(fox(), "100");
    one->setmst_character(rows);
    ASSERT_NE(nullptr, one);
    lvtest::StreamBytes expected;
    expected.container(1).str("100").present();
    // Twins in stream order: final attack, defence and life, the same three initial values, then
    // luck and speed. The remaining fields follow without the plain stats, so 12, the cost, comes
    // directly after the voice name. Reader and writer must keep this order, since the stream
    // carries no field names.
    for (int twin : {200, 100, 1001, 100, 200, 1001, 7, 33}) expected.i32(twin);
    expected.i32(2).str("聲優").i32(12).str("狐").str("101").i32(4).i32(10).str("100").str("きつね").str("b1");
    expected.i32(21).i32(11).str("妖狐").i32(1).str("p1").i32(3).i32(300).i32(4).i32(2).i32(5);
    expected.str("a").str("b").str("c").str("d").str("e").str("v1").i32(9).str("h1").i32(1);
    EXPECT_EQ(expected.bytes(), streamOf(one));
}

TEST_F(CharacterInfoTest, aTableReadFromTheCacheGivesTheSameStatsThoughItsPlainStatsAreZero) {
    CharacterInfos* back = reload(m_characters);
    hub()->setCharacters(back);
    CharacterInfo* row = back->getCharacterInfoById("100");
    ASSERT_NE(nullptr, row);
    // The plain fields are not in the stream and stay 0 after a reload. A calculation that read
    // them would pass on a table fresh from JSON and fail on a cached one.
    EXPECT_EQ(0, row->getfinal_attack_());
    EXPECT_EQ(0, row->getspeed_());
    // fox() still reads the table loaded from JSON, while row comes from the cached copy, so each
    // comparison sets the two sources side by side. The values cover both ends and the middle of
    // the level range, with and without a bond percentage and the full bonus.
    for (int level : {1, 5, 10})
        for (int bond : {1, 3})
            for (int bonus : {0, 108}) {
                EXPECT_EQ(fox()->getLife(level, bond, bonus, ""), row->getLife(level, bond, bonus, ""));
                EXPECT_EQ(fox()->getAttack(level, bonus, ""), row->getAttack(level, bonus, ""));
                EXPECT_EQ(fox()->getDefense(level, bonus, ""), row->getDefense(level, bonus, ""));
            }
    EXPECT_EQ(33, row->getSpeed(""));
    EXPECT_EQ(7, row->getLuck(""));
    EXPECT_EQ("妖狐", row->getname());
    EXPECT_EQ("h1", row->getmst_high_evolution_id());
    EXPECT_EQ(1, row->getskill_level_up_flag());
}

// The rows are keyed by strings in the JSON but looked up by number, so 3 must find "3". A number
// without a row, such as rarity 5 or species -4, gives null, and so does a table that has no rows
// at all.
TEST_F(CharacterInfoTest, theSmallTablesLookUpByNumberAndSurviveTheCache) {
    RarityInfos* rarities = reload(hub()->getRarityInfos());
    ASSERT_NE(nullptr, rarities->getRarityInfoByRarity(3));
    EXPECT_EQ("SR", rarities->getRarityInfoByRarity(3)->getrarity_text());
    EXPECT_EQ(nullptr, rarities->getRarityInfoByRarity(5));
    SpeciesInfos* species = reload(hub()->getSpeciesInfos());
    ASSERT_NE(nullptr, species->getSpeciesInfoById(4));
    EXPECT_EQ("狐", species->getSpeciesInfoById(4)->getname());
    EXPECT_EQ(nullptr, species->getSpeciesInfoById(-4));
    CharacterBonusMaxInfos* bonuses = reload(hub()->getCharacterBonusMaxInfos());
    ASSERT_NE(nullptr, bonuses->getCharacterBonusMaxInfoByRarity(3));
    EXPECT_EQ(40, bonuses->getCharacterBonusMaxInfoByRarity(3)->getbonus_defense());
    EXPECT_EQ(nullptr, CharacterBonusMaxInfos::create()->getCharacterBonusMaxInfoByRarity(3));
    // bonus_attack, bonus_defense, bonus_life, rarity
    EXPECT_EQ(lvtest::StreamBytes().container(1).str("3").present().i32(30).i32(40).i32(50).i32(3).bytes(),
              streamOf(bonuses));
}

}  // namespace
