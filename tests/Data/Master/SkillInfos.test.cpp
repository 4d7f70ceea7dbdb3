/*
 * Covers the skill table and the four tables around it, for types, sounds, extensions and
 * extension types. The tables are loaded separately and refer to each other by key only, so a
 * skill's effect_num leads to a sound and its extension ids lead to extension rows. The remaining
 * checks cover the energy formula and the cached bytes of a skill.
 */
#include "SkillInfos.h"

#include "MasterTableFixture.h"
#include "SkillExtensionInfos.h"
#include "SkillExtensionTypeInfos.h"
#include "SkillSEInfos.h"
#include "SkillTypeInfos.h"
#include "StreamBytes.h"

namespace {

class SkillTablesTest : public MasterTableFixture {};

TEST_F(SkillTablesTest, theSorceryEnergyGrowsLinearlyFromTheFirstToTheFinalLevel) {
    struct Case { int initial, final, finalLevel, level, energy; };
    // The energy is initial + (final - initial) * (level - 1) / (finalLevel - 1), cut to a whole
    // number: 100 to 50 over five levels gives 87.5 at level 2, and so 87. With a final level of 1
    // there are no steps to divide by, and the initial 70 comes back at levels 1 and 9 alike.
    const Case cases[] = {
        {100, 50, 5, 1, 100}, {100, 50, 5, 2, 87}, {100, 50, 5, 3, 75}, {100, 50, 5, 5, 50},
        {40, 80, 3, 2, 60},   {70, 10, 1, 1, 70},  {70, 10, 1, 9, 70},
    };
    for (const Case& c : cases) {
        SkillInfo* skill = SkillInfo::create();
        skill->setinitial_sorcery_energy(c.initial);
        skill->setfinal_sorcery_energy(c.final);
        skill->setfinal_level(c.finalLevel);
        EXPECT_EQ(c.energy, skill->getSorceryEnergy(c.level)) << c.initial << "->" << c.final << " at " << c.level;
    }
}

TEST_F(SkillTablesTest, theFiveTablesLookUpByKeyAndMissesAreNullOrZero) {
    SkillInfos* skills = load<SkillInfos>("mst_skill", R"({"mst_skill":{"11":{"id":"11","name":"狐火",
        "final_level":5,"initial_sorcery_energy":100,"final_sorcery_energy":50,"skill_type":2,"param9":9,
        "effect_num":7,"mst_skill_extension":[{"id":"e1"},{"id":"e2"}]}}})");
    SkillTypeInfos* types = load<SkillTypeInfos>("mst_skill_type",
        R"({"mst_skill_type":{"2":{"attack_type":1,"effect_type":3,"skill_type":2,"skill_class":2}}})");
    SkillSEInfos* sounds = load<SkillSEInfos>("mst_skill_se", R"({"mst_skill_se":{"7":{"effect_num":7,"se_id":305}}})");
    SkillExtensionInfos* extensions = load<SkillExtensionInfos>("mst_skill_extension", R"({"mst_skill_extension":{
        "e1":{"id":"e1","skill_type":2,"mst_skill_extension_type_id":"t1","param_value":15,"param_num":1,"description":"加"}}})");
    SkillExtensionTypeInfos* kinds = load<SkillExtensionTypeInfos>("mst_skill_extension_type",
        R"({"mst_skill_extension_type":{"t1":{"id":"t1","name":"攻擊","image_id":3,"unit":"%"}}})");
    // The pointers are used without further checks, so the test stops here if any load failed.
    ASSERT_TRUE(skills && types && sounds && extensions && kinds);

    SkillInfo* skill = skills->getSkillInfoById("11");
    ASSERT_NE(nullptr, skill);
    EXPECT_EQ(9, skill->getparam9());
    ASSERT_NE(nullptr, skill->getmst_skill_extension());
    ASSERT_EQ(2u, skill->getmst_skill_extension()->count());
    EXPECT_EQ("e2", dynamic_cast<SkillExtensionArray*>(skill->getmst_skill_extension()->objectAtIndex(1))->getid());
    EXPECT_EQ(nullptr, skills->getSkillInfoById("12"));
    ASSERT_NE(nullptr, types->getSkillTypeInfoById("2"));
    EXPECT_EQ(2, types->getSkillTypeInfoById("2")->getskill_class());
    // The sound is found by the effect number, and an unknown number gives 0 instead of a null
    // row.
    EXPECT_EQ(305, sounds->getSeIdByEffectNum(7));
    EXPECT_EQ(0, sounds->getSeIdByEffectNum(8));
    ASSERT_NE(nullptr, extensions->getSkillExtentionInfoById("e1"));
    EXPECT_EQ(15, extensions->getSkillExtentionInfoById("e1")->getparam_value());
    // Skill 11 lists e2, but a reference does not create a row: the extension table holds e1
    // alone.
    EXPECT_EQ(nullptr, extensions->getSkillExtentionInfoById("e2"));
    ASSERT_NE(nullptr, kinds->getSkillExtentionTypeInfoById("t1"));
    EXPECT_EQ("%", kinds->getSkillExtentionTypeInfoById("t1")->getunit());

    EXPECT_EQ(305, reload(sounds)->getSeIdByEffectNum(7));
    EXPECT_EQ("攻擊", reload(kinds)->getSkillExtentionTypeInfoById("t1")->getname());
    EXPECT_EQ("t1", reload(extensions)->getSkillExtentionInfoById("e1")->getmst_skill_extension_type_id());
    EXPECT_EQ(3, reload(types)->getSkillTypeInfoById("2")->geteffect_type());
}

TEST_F(SkillTablesTest, aCachedSkillEndsWithItsExtensionReferences) {
    SkillInfos* skills = load<SkillInfos>("mst_skill", R"({"mst_skill":{"11":{"id":"11","name":"火","description":"d",
        "final_level":5,"initial_sorcery_energy":100,"final_sorcery_energy":50,"skill_type":2,"param1":1,"param2":2,
        "param3":3,"param4":4,"param5":5,"param6":6,"param7":7,"param8":8,"param9":9,"effect_num":70,
        "mst_skill_extension":[{"id":"e1"}]}}})");
    ASSERT_NE(nullptr, skills);
    lvtest::StreamBytes expected;
    expected.container(1).str("11").present().str("11").str("火").str("d").i32(5).i32(100).i32(50).i32(2);
    for (int p = 1; p <= 9; ++p) expected.i32(p);
    // After the nine parameters come effect_num, a count and the bare extension ids. The extension
    // rows themselves are not part of a cached skill.
    expected.i32(70).container(1).str("e1");
    EXPECT_EQ(expected.bytes(), streamOf(skills));
    EXPECT_EQ(87, reload(skills)->getSkillInfoById("11")->getSorceryEnergy(2));
}

}  // namespace
