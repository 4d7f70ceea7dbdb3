/*
 * Exercises the player's profile: the stamina clock, rank and experience, material and item
 * counts, building levels, store entries and the serialized form. Most answers combine the
 * profile's own fields with tables held by the GameManager hub, so each test installs the table it
 * needs before asking. Reading the stamina clock also writes: it credits the points earned since
 * the reply and moves the record's time forward, which is why the stamina cases build a new
 * profile each time. The serialization test writes a full profile, reads it back and compares it
 * field by field.
 */
#include "PlayerInfo.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <climits>

#include "CCAutoreleasePool.h"
#include "CCValue.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "MyCharacterDictionary.h"
#include "PlayerExpInfos.h"
#include "TestSupport.h"

namespace {

// The stamina cases count back from this moment. It is a whole number of seconds, so kNow -
// elapsed stays exact in a double and times can be compared with EXPECT_EQ.
constexpr double kNow = 1710000000;

ConfigInfos* configsWithInterval(int interval) {
    const std::string json =
        R"({"mst_config":{"HEAL_STAMINA_INTERVAL":{"config_key":"HEAL_STAMINA_INTERVAL","int_value":)" +
        std::to_string(interval) + "}}}";
    // The three closing braces appended after the number end the row, the table and the root
    // object. A slip there shows up as a parse error instead of a missing interval.
    picojson::value v;
    EXPECT_EQ("", picojson::parse(v, json));
    ConfigInfos* configs = ConfigInfos::create();
    configs->fromJson(v.get<picojson::object>());
    return configs;
}

// Rows are numbered from level 1 in the order given. The need to leave a rank sits in the row of
// the next rank, so {10, 25, 40} asks 25 at rank 1 and 40 at rank 2, and the 10 plays no part in
// the cases below.
PlayerExpInfos* experienceTable(std::initializer_list<int> needs) {
    PlayerExpInfos* table = PlayerExpInfos::create();
    CCArray* rows = CCArray::create();
    int level = 1;
    for (int need : needs) {
        PlayerExpInfo* row = PlayerExpInfo::create();
        row->setexperience(need);
        row->setlevel(level++);
        rows->addObject(row);
    }
    table->setmst_experience(rows);
    return table;
}

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hub is shared by the whole process, so it is emptied before the clock and the
        // interval are set; purging afterwards would lose both.
        GameManager::purge();
        hub()->setCurrentTime(kNow);
        hub()->setConfigs(configsWithInterval(300));
    }
    void TearDown() override {
        GameManager::purge();
        CCPoolManager::sharedPoolManager()->finalize();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }

    // A profile whose reply came `elapsed` seconds before the server clock.
    static PlayerInfo* staminaProfile(int stamina, int max, int next, double elapsed) {
        PlayerInfo* p = PlayerInfo::create();
        p->setStamina(stamina);
        p->setMaxStamina(max);
        p->setNextHealSecond(next);
        p->setTime(kNow - elapsed);
        return p;
    }
};

// With 10 of 20 points, 120 s to the next and 1000 s gone, points fall due at 120, 420 and 720 s.
// Stamina becomes 13, the record's time moves by 720, the stored wait becomes the full 300, and
// the answer is 1020 - 1000 = 20.
TEST_F(PlayerInfoTest, theStaminaClockCreditsThePointsEarnedSinceTheReply) {
    struct Case {
        const char* what;
        int stamina, max, next;
        double elapsed;
        int result, staminaAfter, nextAfter;
        // When the cap is reached, the time moves only to the point before the last one credited:
        // from 18 to 20 the points fall at 100 and 400 s, and the time moves by 100. The INT_MAX
        // row follows the same rule, hence the factor INT_MAX - 2. A profile already at or over
        // its cap is left untouched.
        double timeMoved;  // how far the record's time moved forward
    };
    const Case cases[] = {
        {"full", 20, 20, 120, 1000, 0, 20, 120, 0},
        {"three points in 1000 s", 10, 20, 120, 1000, 20, 13, 300, 720},
        {"before the first point", 10, 20, 120, 50, 70, 10, 120, 0},
        {"exactly at the first point", 10, 20, 120, 120, 300, 11, 300, 120},
        {"the catch-up reaches the cap", 18, 20, 100, 1000, 0, 20, 300, 100},
        {"over the cap already", 25, 20, 100, 1000, 0, 25, 100, 0},
        {"millions of points short of a huge cap", 0, INT_MAX, 120, 1e9, 20, 3333333, 300, 1e9 - 280},
        {"a huge cap reached by a clock far ahead", 0, INT_MAX, 120, 1e12, 0, INT_MAX, 300,
         120 + 300.0 * (INT_MAX - 2)},
    };
    for (const Case& c : cases) {
        PlayerInfo* p = staminaProfile(c.stamina, c.max, c.next, c.elapsed);
        // Taken before the first call, because that call moves the time.
        const double before = p->getTime();
        EXPECT_EQ(c.result, p->getCurrentNextHealSecond()) << c.what;
        EXPECT_EQ(c.staminaAfter, p->getStamina()) << c.what;
        EXPECT_EQ(c.nextAfter, p->getNextHealSecond()) << c.what;
        EXPECT_EQ(c.timeMoved, p->getTime() - before) << c.what;
        // Asking again at the same moment changes nothing.
        EXPECT_EQ(c.result, p->getCurrentNextHealSecond()) << c.what;
        EXPECT_EQ(c.staminaAfter, p->getStamina()) << c.what;
    }
}

TEST_F(PlayerInfoTest, theFullStaminaTimeCountsTheRemainingPointsAfterTheCatchUp) {
    struct Case {
        int stamina, max, next;
        double elapsed;
        int maxHeal;
    };
    // In the first row the catch-up leaves 13 points and 20 s to the next, then six more points at
    // 300 s each: 20 + 1800 = 1820 s. In the third row the catch-up itself fills the stamina, so
    // nothing remains.
    const Case cases[] = {
        {10, 20, 120, 1000, 20 + 300 * 6},
        {19, 20, 50, 0, 50},
        {18, 20, 100, 1000, 0},
        {20, 20, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.maxHeal, staminaProfile(c.stamina, c.max, c.next, c.elapsed)->getMaxHealSecond())
            << c.stamina;
    hub()->setConfigs(nullptr);
    EXPECT_EQ(0, staminaProfile(10, 20, 120, 0)->getMaxHealSecond()) << "no configuration table";
}

TEST_F(PlayerInfoTest, withoutARefillIntervalNoPointIsCredited) {
    hub()->setConfigs(configsWithInterval(0));
    // The first point was due after 10 s and a very long time has passed, yet an interval of 0
    // must stop even that point from being credited.
    PlayerInfo* p = staminaProfile(1, 1000000, 10, 1e9);
    EXPECT_EQ(0, p->getCurrentNextHealSecond());
    EXPECT_EQ(1, p->getStamina());
}

TEST_F(PlayerInfoTest, theNextPointTextIsMinutesAndSecondsWithoutHours) {
    struct Case {
        int next;
        const char* text;
    };
    // With no time elapsed the stored wait is what gets printed: 3725 s is 62 * 60 + 5, so minutes
    // run past 59 instead of turning into hours.
    for (const Case& c : {Case{3725, "62:05"}, Case{65, "01:05"}, Case{9, "00:09"}})
        EXPECT_EQ(c.text, staminaProfile(1, 5, c.next, 0)->getNextHealSecondString()) << c.next;
    // At full stamina the stored 100 s is ignored and the text is empty, not "00:00".
    EXPECT_EQ("", staminaProfile(5, 5, 100, 0)->getNextHealSecondString());
}

TEST_F(PlayerInfoTest, experienceRaisesTheRankWhileItCoversTheNeedAndKeepsTheRemainder) {
    // Needs by rank: 1 -> 25, 2 -> 40, rank 3 has no row: the final rank.
    hub()->setPlayerExps(experienceTable({10, 25, 40}));
    struct Case {
        int level, experience, amount;
        int levelAfter, experienceAfter;
    };
    // In the second row 20 + 50 = 70 pays 25 for rank 1 and 40 for rank 2, leaving 5 at rank 3. At
    // the final rank the amount is dropped, so 7 stays 7.
    const Case cases[] = {
        {1, 0, 30, 2, 5},
        {1, 20, 50, 3, 5},  // two ranks at once, the remainder stays at the final rank
        {1, 0, 24, 1, 24},
        {3, 7, 100, 3, 7},  // final rank: nothing changes
    };
    for (const Case& c : cases) {
        PlayerInfo* p = PlayerInfo::create();
        p->setLevel(c.level);
        p->setExperience(c.experience);
        p->addExperience(c.amount);
        EXPECT_EQ(c.levelAfter, p->getLevel()) << c.level << "+" << c.amount;
        EXPECT_EQ(c.experienceAfter, p->getExperience()) << c.level << "+" << c.amount;
    }
    PlayerInfo* p = PlayerInfo::create();
    p->setLevel(2);
    p->setExperience(5);
    EXPECT_FALSE(p->isMaxLevel());
    // Rank 2 needs 40 and 5 are already there, so 35 are missing.
    EXPECT_EQ(35, p->getExperienceToNextRank());
    p->addLevel();
    EXPECT_EQ(3, p->getLevel());
    EXPECT_TRUE(p->isMaxLevel());
    EXPECT_EQ(0, p->getExperienceToNextRank());
    // A further step at the final rank must do nothing, or the level would run past the table.
    p->addLevel();
    EXPECT_EQ(3, p->getLevel());
    hub()->setPlayerExps(nullptr);
    // Rank 1 was not final under the table above, so the answer below comes from the missing table
    // alone.
    p->setLevel(1);
    EXPECT_TRUE(p->isMaxLevel()) << "without a table every rank is final";
}

TEST_F(PlayerInfoTest, materialKindsRouteToTheirOwnFieldAndOthersReadZero) {
    PlayerInfo* p = PlayerInfo::create();
    const int kinds[] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16};
    // Each kind gets a value of its own, so two kinds routed to one field, or swapped, cannot go
    // unnoticed.
    for (int kind : kinds) p->setMaterialNum(static_cast<AttributeTypes>(kind), kind * 10);
    // These reads go past the routing by kind. If setter and getter both mapped a kind to the same
    // wrong field, reading back by kind would still agree.
    EXPECT_EQ(10, p->getMaterialWood());
    EXPECT_EQ(50, p->getMaterialWater());
    EXPECT_EQ(110, p->getmaterial_high_wood());
    EXPECT_EQ(160, p->getmaterial_high_unattribute());
    p->setMaxMaterialFire(7);
    p->setmax_material_high_metal(8);
    EXPECT_EQ(7, p->getMaxMaterialNum(kAttributeFire));
    EXPECT_EQ(8, p->getMaxMaterialNum(kAttributeHighMetal));
    for (int kind : kinds) EXPECT_EQ(kind * 10, p->getMaterialNum(static_cast<AttributeTypes>(kind))) << kind;
    // These values lie just outside or between the two ranges 1 to 5 and 11 to 16. A write to them
    // is dropped, and the loop after this one confirms that it reached none of the real fields.
    for (int other : {0, 6, 10, 17, -1}) {
        p->setMaterialNum(static_cast<AttributeTypes>(other), 999);
        EXPECT_EQ(0, p->getMaterialNum(static_cast<AttributeTypes>(other))) << other;
        EXPECT_EQ(0, p->getMaxMaterialNum(static_cast<AttributeTypes>(other))) << other;
    }
    for (int kind : kinds)
        EXPECT_EQ(kind * 10, p->getMaterialNum(static_cast<AttributeTypes>(kind))) << "unchanged " << kind;
    // For item type 2 the id is the material kind written as text, so "2" reads the 20 stored
    // above.
    EXPECT_EQ(20, p->getItemNum(2, "2"));
    EXPECT_EQ(160, p->getItemNum(2, "16"));
    // The text must be a number as a whole: "1x" gives 0 and not the 10 held for kind 1. "6", "7"
    // and "10" are numbers but name no kind.
    for (const char* id : {"7", "6", "10", "", "x1", "1x", "-1"}) EXPECT_EQ(0, p->getItemNum(2, id)) << id;
}

TEST_F(PlayerInfoTest, itemCountsComeFromMoneyMaterialsAndYoukaiThatCanBeGivenAway) {
    PlayerInfo* p = PlayerInfo::create();
    p->setMoney(1234);
    p->setMaterialEarth(5);
    CCDictionary* box = CCDictionary::create();
    for (const char* no : {"1", "2", "3"}) {
        MyCharacter* c = MyCharacter::create();
        c->setMyCardNo(no);
        // Two cards share character A and one is B, since type 3 counts cards by character id and
        // not by card number. With card 2 marked as favourite, A drops from two to one.
        c->setCharacterId(std::string(no) == "3" ? "B" : "A");
        box->setObject(c, no);
    }
    static_cast<MyCharacter*>(box->objectForKey(std::string("2")))->setIsFavorite(1);
    MyCharacterDictionary* characters = MyCharacterDictionary::create();
    characters->setMyCharacters(box);
    hub()->setMyCharacters(characters);
    EXPECT_EQ(1234, p->getItemNum(1, "anything"));
    EXPECT_EQ(5, p->getItemNum(2, "3"));
    EXPECT_EQ(1, p->getItemNum(3, "A")) << "the favourite does not count";
    EXPECT_EQ(1, p->getItemNum(3, "B"));
    EXPECT_EQ(0, p->getItemNum(3, "C"));
    EXPECT_EQ(0, p->getItemNum(4, "1"));
    EXPECT_EQ(0, p->getItemNum(0, "1"));
}

TEST_F(PlayerInfoTest, buildingsAndStoreEntriesAreLookedUpByTheirIds) {
    PlayerInfo* p = PlayerInfo::create();
    p->setmain_house_level(1);
    p->setwarehouse_level(2);
    p->setsub_house_level(3);
    p->sethot_spring_level(4);
    p->setgate_level(5);
    p->setbakeneko_level(6);
    // Each building's level equals its id, so a mixed-up mapping fails at once; ids 0 and 7 are
    // the first ones outside the range.
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(id, p->getMansionLevel(static_cast<MansionIds>(id)));
    EXPECT_EQ(0, p->getMansionLevel(static_cast<MansionIds>(0)));
    EXPECT_EQ(0, p->getMansionLevel(static_cast<MansionIds>(7)));

    EXPECT_FALSE(p->isStoreAvaiable("10"));
    p->setStoreAvaiable("10", true);
    EXPECT_FALSE(p->isStoreAvaiable("10")) << "no store data yet: nothing is stored";
    CCDictionary* store = CCDictionary::create();
    // The entry exists but holds 2, which sets a present entry with another value apart from one
    // that is absent, such as "30".
    store->setObject(CCInteger::create(2), "20");
    p->setmst_store(store);
    p->setStoreAvaiable("10", true);
    EXPECT_TRUE(p->isStoreAvaiable("10"));
    p->setStoreAvaiable("10", false);
    EXPECT_FALSE(p->isStoreAvaiable("10"));
    EXPECT_FALSE(p->isStoreAvaiable("20")) << "only 1 means available";
    EXPECT_FALSE(p->isStoreAvaiable("30"));
    EXPECT_EQ(7, [] {
        PlayerInfo* q = PlayerInfo::create();
        q->setGem(3);
        q->setFreeGem(4);
        return q->getTotalGem();
    }());
}

TEST_F(PlayerInfoTest, theKeptFormCarriesEveryKeptFieldAndLeavesOutTheRest) {
    PlayerInfo* p = PlayerInfo::create();
    p->setName("名");
    int n = 1;
// The LV_PLAYER_INFO lists apply this macro to their field names, so fields get 1, 2, 3 and so on.
// Two fields swapped in the serialized form would then come back with the wrong numbers.
#define SET_NEXT(Name) p->set##Name(n++);
    LV_PLAYER_INFO_COUNTS(SET_NEXT)
    LV_PLAYER_INFO_LIMITS(SET_NEXT)
    LV_PLAYER_INFO_BUILDINGS(SET_NEXT)
    LV_PLAYER_INFO_HIGH_MATERIALS(SET_NEXT)
#undef SET_NEXT
    p->setInvitationCode("INV");
    p->setinvitation_id("not kept");
    CCDictionary* store = CCDictionary::create();
    store->setObject(CCInteger::create(1), "a");
    p->setmst_store(store);
    CCArray* rankings = CCArray::create();
    rankings->addObject(CCString::create("r7"));
    p->setmst_ranking_ids(rankings);
    p->setmst_exchange(CCDictionary::create());
    p->setTime(55);

    ByteStream stream;
    p->serialize(stream);
    // name (4 + 3) + 20 ints + code (4 + 3) + 3 ints + 6 ints + store (flag, count, key 4 + 1, value flag,
    // value)
    // + ids (flag, count, 4 + 2) + 13 ints
    EXPECT_EQ(7u + 80 + 7 + 12 + 24 + (1 + 4 + 5 + 1 + 4) + 11 + 52, stream.size());
    PlayerInfo* back = PlayerInfo::create();
    ASSERT_TRUE(back->deserialize(stream));
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_EQ("名", back->getName());
    EXPECT_EQ("INV", back->getInvitationCode());
    // Counting restarts at 1 and the lists must run in the same order as when the values were set,
    // or the numbers would not line up.
    n = 1;
#define EXPECT_NEXT(Name) EXPECT_EQ(n++, back->get##Name()) << #Name;
    LV_PLAYER_INFO_COUNTS(EXPECT_NEXT)
    LV_PLAYER_INFO_LIMITS(EXPECT_NEXT)
    LV_PLAYER_INFO_BUILDINGS(EXPECT_NEXT)
    LV_PLAYER_INFO_HIGH_MATERIALS(EXPECT_NEXT)
#undef EXPECT_NEXT
    EXPECT_TRUE(back->isStoreAvaiable("a"));
    ASSERT_NE(nullptr, back->getmst_ranking_ids());
    EXPECT_EQ("r7", static_cast<CCString*>(back->getmst_ranking_ids()->objectAtIndex(0))->getString());
    EXPECT_EQ("", back->getinvitation_id());
    EXPECT_EQ(nullptr, back->getmst_exchange());
    EXPECT_EQ(kNow, back->getTime()) << "the time of the load, not the one written";

    // Each cut is a proper prefix of the stream, from empty up to one byte short, and none may
    // pass as a complete profile.
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        ByteStream shortStream(stream.str().substr(0, cut));
        EXPECT_FALSE(PlayerInfo::create()->deserialize(shortStream)) << cut;
    }
}

}  // namespace
