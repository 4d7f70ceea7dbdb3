/*
 * Tests the lookup of an experience row by rarity and level, and the cache form of the table. The
 * JSON maps a rarity to an array of level rows and the lookup indexes that array, so a correct
 * result depends on the rows standing in level order, starting at 1.
 */
#include "CharacterExperienceInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

const char* kCurves = R"({"mst_character_experience":{
  "1":{"rarity":1,"level":[{"experience":10,"level":1,"rarity":1},{"experience":20,"level":2,"rarity":1},
                           {"experience":0,"level":3,"rarity":1}]},
  "2":{"rarity":2,"level":[{"experience":15,"level":1,"rarity":2}]}
}})";

class CharacterExperienceInfosTest : public MasterTableFixture {};

TEST_F(CharacterExperienceInfosTest, aLevelOfARarityIsElementLevelMinusOneOfItsCurve) {
    CharacterExperienceInfos* table = load<CharacterExperienceInfos>("mst_character_experience", kCurves);
    ASSERT_NE(nullptr, table);
    struct Case { int rarity, level, experience; };  // -1: no row
    // Level 3 of rarity 1 holds a real 0, which is why absence is marked by -1 instead. {1, 2}
    // reads element 1 and gives 20; levels 0 and 4 fall outside the three elements and give null.
    const Case cases[] = {{1, 1, 10}, {1, 2, 20}, {1, 3, 0}, {2, 1, 15},
                          {1, 4, -1}, {1, 0, -1}, {2, 2, -1}, {3, 1, -1}, {-1, 1, -1}};
    for (const Case& c : cases) {
        CharacterExperienceInfo* row = table->getCharacterExperienceInfoInfoById(c.rarity, c.level);
        if (c.experience < 0) {
            EXPECT_EQ(nullptr, row) << c.rarity << "/" << c.level;
        } else {
            ASSERT_NE(nullptr, row) << c.rarity << "/" << c.level;
            EXPECT_EQ(c.experience, row->getexperience());
            EXPECT_EQ(c.level, row->getlevel());
        }
    }
    EXPECT_EQ(nullptr, CharacterExperienceInfos::create()->getCharacterExperienceInfoInfoById(1, 1));
}

TEST_F(CharacterExperienceInfosTest, theCacheNestsEachCurveAsRarityThenItsLevelArray) {
    CharacterExperienceInfos* table = load<CharacterExperienceInfos>("mst_character_experience", R"({
        "mst_character_experience":{"2":{"rarity":2,"level":[{"experience":15,"level":1,"rarity":2},
                                                            {"experience":30,"level":2,"rarity":2}]}}})");
    ASSERT_NE(nullptr, table);
    lvtest::StreamBytes expected;
    // One entry under key "2": its rarity 2, then an array of two records written as experience,
    // level, rarity, hence 15, 1, 2 and 30, 2, 2.
    expected.container(1).str("2").present().i32(2).container(2).i32(15).i32(1).i32(2).i32(30).i32(2).i32(2);
    EXPECT_EQ(expected.bytes(), streamOf(table));

    CharacterExperienceInfos* back = reload(table);
    ASSERT_NE(nullptr, back->getCharacterExperienceInfoInfoById(2, 2));
    EXPECT_EQ(30, back->getCharacterExperienceInfoInfoById(2, 2)->getexperience());
}

}  // namespace
