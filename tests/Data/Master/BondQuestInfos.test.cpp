/*
 * Checks how bond quests are looked up by detail id, by position and by bond group, how bond
 * groups are looked up by id, and what both tables write to the cache. A quest table keeps its
 * rows as a list and has a dictionary by id beside it. Only the list is cached, so lookups by id
 * after a reload depend on the dictionary being built again.
 */
#include "BondQuestInfos.h"

#include "BondInfos.h"
#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// The id q2 appears twice, and b1 is shared by q1 and q3, which are not adjacent. The later rows
// leave out the scripts, the description and the icons, so loading has to accept missing fields.
const char* kQuests = R"({"mst_bond_quest_detail":[
  {"battle":1,"bond_level":2,"description":"一","epilogue_script":"ep1","icon_earth":0,"icon_fire":1,"icon_metal":0,
   "icon_water":0,"icon_wood":0,"id":"q1","mst_bond_id":"b1","mst_character_id":"100","name":"初","prologue_script":"pr1",
   "stamina":5},
  {"battle":2,"bond_level":3,"id":"q2","mst_bond_id":"b2","mst_character_id":"200","name":"別","stamina":6},
  {"battle":3,"bond_level":4,"id":"q3","mst_bond_id":"b1","mst_character_id":"100","name":"終","stamina":7},
  {"battle":4,"bond_level":4,"id":"q2","mst_bond_id":"b9","mst_character_id":"900","name":"後","stamina":8}
]})";

class BondTablesTest : public MasterTableFixture {};

TEST_F(BondTablesTest, bondQuestsAreFoundByDetailIdByPlaceAndByBondGroup) {
    BondQuestInfos* quests = load<BondQuestInfos>("mst_bond_quest_detail", kQuests);
    ASSERT_NE(nullptr, quests);
    ASSERT_NE(nullptr, quests->getBondQuestInfoByDetailId("q1"));
    EXPECT_EQ("初", quests->getBondQuestInfoByDetailId("q1")->getStageName());
    EXPECT_EQ("後", quests->getBondQuestInfoByDetailId("q2")->getname()) << "a later row with the id replaces";
    EXPECT_EQ(nullptr, quests->getBondQuestInfoByDetailId("q4"));
    // The list keeps both rows with id q2: position 1 still gives the first, although the lookup
    // by id gives the later one. Valid positions are therefore 0 to 3.
    ASSERT_NE(nullptr, quests->getBondQuestInfoByIndex(1));
    EXPECT_EQ("別", quests->getBondQuestInfoByIndex(1)->getname());
    EXPECT_EQ(nullptr, quests->getBondQuestInfoByIndex(4));
    EXPECT_EQ(nullptr, quests->getBondQuestInfoByIndex(-1));

    // The caller supplies the array. Matches are added in row order, and the result tells whether
    // there were any; a miss leaves the array as it was.
    CCArray* found = CCArray::create();
    EXPECT_TRUE(quests->getBondQuestInfoByMstID("b1", found));
    ASSERT_EQ(2u, found->count());
    EXPECT_EQ("q1", dynamic_cast<BondQuestInfo*>(found->objectAtIndex(0))->getid());
    EXPECT_EQ("q3", dynamic_cast<BondQuestInfo*>(found->objectAtIndex(1))->getid());
    EXPECT_FALSE(quests->getBondQuestInfoByMstID("b", found)) << "whole ids only";
    EXPECT_EQ(2u, found->count());
    EXPECT_FALSE(BondQuestInfos::create()->getBondQuestInfoByMstID("b1", found));
}

TEST_F(BondTablesTest, theCacheHoldsTheRowsAloneAndReadingItRebuildsTheDictionary) {
    BondQuestInfos* quests = load<BondQuestInfos>("mst_bond_quest_detail", R"({"mst_bond_quest_detail":[
        {"battle":1,"bond_level":2,"description":"一","epilogue_script":"ep","icon_earth":1,"icon_fire":2,"icon_metal":3,
         "icon_water":4,"icon_wood":5,"id":"q1","mst_bond_id":"b1","mst_character_id":"100","name":"初",
         "prologue_script":"pr","stamina":5}]})");
    ASSERT_NE(nullptr, quests);
    // The five icon values run from 1 to 5 in the order written, so two swapped icons would show.
    lvtest::StreamBytes expected;
    expected.container(1).i32(1).i32(2).str("一").str("ep").i32(1).i32(2).i32(3).i32(4).i32(5);
    expected.str("q1").str("b1").str("100").str("初").str("pr").i32(5);
    EXPECT_EQ(expected.bytes(), streamOf(quests));

    BondQuestInfos* back = reload(quests);
    ASSERT_NE(nullptr, back->getBondQuestInfoByDetailId("q1"));
    EXPECT_EQ("pr", back->getBondQuestInfoByDetailId("q1")->getprologue_script());
}

TEST_F(BondTablesTest, bondGroupsAreFoundByIdAndCachedInFieldOrder) {
    BondInfos* bonds = load<BondInfos>("mst_bond", R"({"mst_bond":{"b1":{"id":"b1","name":"緣","final_bond_level":4,
        "bond_experience_1":100,"bond_experience_2":200,"bond_experience_3":300}}})");
    ASSERT_NE(nullptr, bonds);
    ASSERT_NE(nullptr, bonds->getBondInfoById("b1"));
    EXPECT_EQ(200, bonds->getBondInfoById("b1")->getbond_experience_2());
    EXPECT_EQ(nullptr, bonds->getBondInfoById("b2"));
    // Unlike the quests, this table is cached as a dictionary: the key, a mark that the record is
    // present, then the record, which repeats the id as its first field.
    EXPECT_EQ(lvtest::StreamBytes().container(1).str("b1").present().str("b1").str("緣").i32(4).i32(100).i32(200).i32(300).bytes(),
              streamOf(bonds));
    EXPECT_EQ(300, reload(bonds)->getBondInfoById("b1")->getbond_experience_3());
}

}  // namespace
