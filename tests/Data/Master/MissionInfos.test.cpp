/*
 * Checks the mission table, whose rows sit in groups by mission type and are linked to each other
 * by appearance_id. Lookup works inside one group or over the groups in order, and the search for
 * children follows the links backwards over all groups. The shared JSON repeats one mission id in
 * two groups, so that the group a result came from can be told.
 */
#include "MissionInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// The second argument becomes appearance_id, the mission that must come first. The raw strings
// close the quotes that the piece before them leaves open, so both arguments go in unescaped.
std::string mission(const char* id, const char* after) {
    return std::string("{\"appearance_id\":\"") + after +
           R"(","condition_num":3,"condition_type":1,"description":"d","id":")" + id +
           R"(","name":"n","obj_id":"0","obj_num":100,"obj_type":1,"url_carrier_iphone":"","url_carrier_android":"u"})";
}

// Group 1 (main): m1, m2 after m1, m3 after m1. Group 2 (daily): d1 after m2, and an "m1" of its own.
// Group 4 (bonus): b1 after m1.
std::string missionsJson() {
    return R"({"mst_mission":{"1":{"mission_type":1,"mst_mission":[)" + mission("m1", "") + "," +
           mission("m2", "m1") + "," + mission("m3", "m1") + R"(]},"2":{"mission_type":2,"mst_mission":[)" +
           mission("d1", "m2") + "," + mission("m1", "x") + R"(]},"4":{"mission_type":4,"mst_mission":[)" +
           mission("b1", "m1") + "]}}}";
}

class MissionInfosTest : public MasterTableFixture {};

TEST_F(MissionInfosTest, missionsAreFoundInTheirGroupOrInTheGroupsInOrder) {
    MissionInfos* missions = load<MissionInfos>("mst_mission", missionsJson());
    ASSERT_NE(nullptr, missions);
    // Both the main and the daily group have an "m1"; the appearance_id "x" marks the daily one.
    MissionInfo* daily = missions->getMissionInfoByMissionId(MissionTypes::Daily, "m1");
    ASSERT_NE(nullptr, daily);
    EXPECT_EQ("x", daily->getappearance_id());
    MissionInfo* any = missions->getMissionInfoByMissionId("m1");
    ASSERT_NE(nullptr, any);
    EXPECT_EQ("", any->getappearance_id()) << "the main group is tried first";
    ASSERT_NE(nullptr, missions->getMissionInfoByMissionId("b1"));
    EXPECT_EQ(nullptr, missions->getMissionInfoByMissionId(MissionTypes::Weekly, "m1")) << "no weekly group";
    // The id d1 exists, but in the daily group: a lookup with a type must not go on to other
    // groups.
    EXPECT_EQ(nullptr, missions->getMissionInfoByMissionId(MissionTypes::Main, "d1"));
    EXPECT_EQ(nullptr, missions->getMissionInfoByMissionId("zz"));
    EXPECT_EQ(nullptr, MissionInfos::create()->getMissionInfoByMissionId("m1"));
}

TEST_F(MissionInfosTest, theChildrenOfAMissionAreThoseItUnlocksOverAllGroups) {
    MissionInfos* missions = load<MissionInfos>("mst_mission", missionsJson());
    ASSERT_NE(nullptr, missions);
    // The order is that of the groups, then of the rows in each: m2 and m3 from group 1, then b1
    // from group 4.
    EXPECT_EQ((std::vector<std::string>{"m2", "m3", "b1"}), missions->getChildren("m1"));
    // A child may sit in another group than its parent: m2 is a main mission and d1 a daily one.
    EXPECT_EQ((std::vector<std::string>{"d1"}), missions->getChildren("m2"));
    EXPECT_TRUE(missions->hasChildMission("m2"));
    EXPECT_FALSE(missions->hasChildMission("d1"));
    // A table that was never loaded gives an empty list, not an error.
    EXPECT_TRUE(MissionInfos::create()->getChildren("m1").empty());
}

TEST_F(MissionInfosTest, theCacheIsTheGroupDictionaryOfTypeAndRows) {
    MissionInfos* missions = load<MissionInfos>(
        "one", R"({"mst_mission":{"3":{"mission_type":3,"mst_mission":[)" + mission("w1", "") + "]}}}");
    ASSERT_NE(nullptr, missions);
    // The outer count and the key "3" belong to the dictionary of groups. The group then writes
    // its type and a second count for its rows, and the row has its fields in the order in which
    // mission() lists them.
    EXPECT_EQ(lvtest::StreamBytes()
                  .container(1)
                  .str("3")
                  .present()
                  .i32(3)
                  .container(1)
                  .str("")
                  .i32(3)
                  .i32(1)
                  .str("d")
                  .str("w1")
                  .str("n")
                  .str("0")
                  .i32(100)
                  .i32(1)
                  .str("")
                  .str("u")
                  .bytes(),
              streamOf(missions));
    EXPECT_NE(nullptr, reload(missions)->getMissionInfoByMissionId(MissionTypes::Weekly, "w1"));
}

}  // namespace
