/*
 * Checks the level lookup of buildings and the mapping from attribute to material count. Both
 * tests share one JSON table, in which one building has two levels and another has an empty list
 * of levels. The second test also covers two records from outside the table, because they answer
 * the same kind of question by attribute.
 */
#include "MansionInfos.h"

#include "MasterTableFixture.h"
#include "MyHelperBonus.h"
#include "PickupMaterials.h"
#include "StreamBytes.h"

namespace {

const char* kMansions = R"({"mst_mansion":{
    "6":{"mansion_type":6,"level":[
        {"description":"一","gem":0,"level":1,"mansion_type":6,"material_earth":3,"material_fire":2,"material_metal":4,
         "material_water":5,"material_wood":1,"param1":600,"param2":10},
        {"description":"二","gem":5,"level":2,"mansion_type":6,"material_earth":0,"material_fire":0,"material_metal":0,
         "material_water":0,"material_wood":0,"param1":300,"param2":20}]},
    "1":{"mansion_type":1,"level":[]}}})";

class MansionInfosTest : public MasterTableFixture {};

TEST_F(MansionInfosTest, aBuildingsLevelsAreFoundByLevelFromOne) {
    MansionInfos* mansions = load<MansionInfos>("mst_mansion", kMansions);
    ASSERT_NE(nullptr, mansions);
    // This constant has to match the row with mansion_type 6, the one that has levels.
    MansionInfo* cat = mansions->getMansionInfoById(kMansionBakeneko);
    ASSERT_NE(nullptr, cat);
    struct Case {
        int level;
        const char* description;
        bool isMax;
    };
    // A null description means that no row is expected. The maximum is reached once the level is
    // at least the number of levels: with two levels, 2 and 3 are at the maximum, while 1, 0 and
    // -1 are not.
    const Case cases[] = {
        {0, nullptr, false}, {1, "一", false}, {2, "二", true}, {3, nullptr, true}, {-1, nullptr, false}};
    for (const Case& c : cases) {
        MansionLevelInfo* row = cat->getMainsionLevelInfoByLevel(c.level);
        if (c.description) {
            ASSERT_NE(nullptr, row) << c.level;
            EXPECT_EQ(c.description, row->getdescription());
        } else {
            EXPECT_EQ(nullptr, row) << c.level;
        }
        EXPECT_EQ(c.isMax, cat->isMaxLevel(c.level)) << c.level;
    }
    MansionInfo* house = mansions->getMansionInfoById(kMansionMainHouse);
    ASSERT_NE(nullptr, house);
    EXPECT_EQ(nullptr, house->getMainsionLevelInfoByLevel(1));
    // With an empty list even level 0 is the maximum, as 0 levels are all there are.
    EXPECT_TRUE(house->isMaxLevel(0));
    EXPECT_EQ(nullptr, MansionInfo::create()->getMainsionLevelInfoByLevel(1));
    EXPECT_EQ(nullptr, mansions->getMansionInfoById(kMansionGate));
    EXPECT_EQ(
        600,
        reload(mansions)->getMansionInfoById(kMansionBakeneko)->getMainsionLevelInfoByLevel(1)->getparam1());
}

// Every record that answers per attribute maps 1 to 5 to wood, fire, earth, metal and water.
TEST_F(MansionInfosTest, materialsAreAnsweredByAttributeWoodFireEarthMetalWater) {
    MansionInfos* mansions = load<MansionInfos>("mst_mansion", kMansions);
    ASSERT_NE(nullptr, mansions);
    // Level 1 holds wood 1, fire 2, earth 3, metal 4 and water 5, so the expected count equals the
    // attribute number.
    MansionLevelInfo* level = mansions->getMansionInfoById(kMansionBakeneko)->getMainsionLevelInfoByLevel(1);
    PickupMaterials* pickup = PickupMaterials::create();
    pickup->setmaterial_wood(1);
    pickup->setmaterial_fire(2);
    pickup->setmaterial_earth(3);
    pickup->setmaterial_metal(4);
    pickup->setmaterial_water(5);
    // Drop counts are ten times the plain counts and helper counts a hundred times, so a getter
    // that reads the wrong group of fields fails.
    pickup->setd_material_wood(10);
    pickup->setd_material_fire(20);
    pickup->setd_material_earth(30);
    pickup->setd_material_metal(40);
    pickup->setd_material_water(50);
    MyHelperBonus* bonus = MyHelperBonus::create();
    bonus->sethelper_material_wood(100);
    bonus->sethelper_material_fire(200);
    bonus->sethelper_material_earth(300);
    bonus->sethelper_material_metal(400);
    bonus->sethelper_material_water(500);
    // A second wood field on the same record: attribute 1 must still give 100, not 7.
    bonus->setmaterial_wood(7);
    // The values 0, 6 and 11 lie outside the five attributes and must count as 0.
    for (int attribute : {0, 1, 2, 3, 4, 5, 6, 11}) {
        const int expected = attribute >= 1 && attribute <= 5 ? attribute : 0;
        const auto kind = static_cast<AttributeTypes>(attribute);
        EXPECT_EQ(expected, level->getMaterialNum(kind)) << attribute;
        EXPECT_EQ(expected, pickup->getMaterialCount(kind)) << attribute;
        EXPECT_EQ(expected * 10, pickup->getDropMaterialCount(kind)) << attribute;
        EXPECT_EQ(expected * 100, bonus->getHelperMaterialNum(kind)) << attribute;
    }
}

}  // namespace
