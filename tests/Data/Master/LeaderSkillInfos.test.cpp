/*
 * Checks that a leader skill is found by its id, that an unknown id gives null, and that the cache
 * keeps the order of the fields.
 */
#include "LeaderSkillInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

class LeaderSkillInfosTest : public MasterTableFixture {};

TEST_F(LeaderSkillInfosTest, aLeaderSkillIsFoundByIdAndCachedInFieldOrder) {
    LeaderSkillInfos* skills = load<LeaderSkillInfos>("mst_leader_skill", R"({"mst_leader_skill":{"21":{"id":"21",
        "name":"火之長","description":"火屬性","effect_num":1,"leader_skill_type":1,"param1":12,"param2":10,
        "param3":20,"param4":30,"param5":5,"param6":6,"param7":7,"param8":8,"param9":9}}})");
    ASSERT_NE(nullptr, skills);
    ASSERT_NE(nullptr, skills->getLeaderSkillInfoById("21"));
    EXPECT_EQ(12, skills->getLeaderSkillInfoById("21")->getparam1());
    EXPECT_EQ(nullptr, skills->getLeaderSkillInfoById("0"));
    lvtest::StreamBytes expected;
    // The last two numbers here are param1 and param2, 12 and 10; the loop below adds param3 to
    // param9, starting with 20 and 30.
    expected.container(1).str("21").present().str("21").str("火之長").str("火屬性").i32(1).i32(1).i32(12).i32(10);
    for (int p : {20, 30, 5, 6, 7, 8, 9}) expected.i32(p);
    EXPECT_EQ(expected.bytes(), streamOf(skills));
    EXPECT_EQ(9, reload(skills)->getLeaderSkillInfoById("21")->getparam9());
}

}  // namespace
