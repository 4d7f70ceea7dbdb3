/*
 * Tests the experience curves of the errand kinds: the row for a level, the highest level of a
 * kind and the cached form. A curve is an array in level order, and both lookups rely on that
 * order, one by indexing with level minus one and the other by reading the last row.
 */
#include "ErrandExperienceInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// Kind 1 ends with a real experience of 0, which must be told apart from a missing row, and kind 3
// has a curve without any rows.
const char* kCurvesJson = R"({"mst_errand_experience": {
    "1": {"errand_type": 1, "level": [{"errand_type": 1, "level": 1, "experience": 100},
                                      {"errand_type": 1, "level": 2, "experience": 250},
                                      {"errand_type": 1, "level": 3, "experience": 0}]},
    "2": {"errand_type": 2, "level": [{"errand_type": 2, "level": 1, "experience": 40}]},
    "3": {"errand_type": 3, "level": []}
}})";

class ErrandExperienceInfosTest : public MasterTableFixture {};

TEST_F(ErrandExperienceInfosTest, aLevelIsThePositionInItsKindsCurve) {
    ErrandExperienceInfos* curves = install<ErrandExperienceInfos>(kCurvesJson);
    ASSERT_NE(nullptr, curves);
    struct Case {
        // For kind 1, level 2 reads element 1 and gives 250, while 0, -1 and 4 fall outside its
        // three rows. Kinds 0, 4 and -1 have no curve at all, and both sorts of gap give null.
        int type, level, experience;  // experience -1: no row
    } cases[] = {{1, 1, 100}, {1, 2, 250}, {1, 3, 0},  {1, 4, -1}, {1, 0, -1}, {1, -1, -1},
                 {2, 1, 40},  {2, 2, -1},  {3, 1, -1}, {4, 1, -1}, {0, 1, -1}, {-1, 1, -1}};
    for (const Case& c : cases) {
        ErrandExperienceInfo* row =
            curves->getExperienceInfoByTypeAndLv(static_cast<ErrandTypes>(c.type), c.level);
        if (c.experience < 0) {
            EXPECT_EQ(nullptr, row) << c.type << "/" << c.level;
        } else {
            ASSERT_NE(nullptr, row) << c.type << "/" << c.level;
            EXPECT_EQ(c.experience, row->getexperience());
            EXPECT_EQ(c.level, row->getlevel());
        }
    }
}

TEST_F(ErrandExperienceInfosTest, theMaximumLevelIsTheLastRowsLevelAndZeroWithoutACurve) {
    ErrandExperienceInfos* curves = install<ErrandExperienceInfos>(kCurvesJson);
    ASSERT_NE(nullptr, curves);
    // The result is the level stored in the last row, so Near gives 3. An empty curve, an unknown
    // kind and a table without rows all give 0, which callers can take as no levels.
    EXPECT_EQ(3, curves->getMaxLevelByType(ErrandTypes::Near));
    EXPECT_EQ(1, curves->getMaxLevelByType(ErrandTypes::Walk));
    EXPECT_EQ(0, curves->getMaxLevelByType(ErrandTypes::Far)) << "an empty curve";
    EXPECT_EQ(0, curves->getMaxLevelByType(static_cast<ErrandTypes>(7)));
    EXPECT_EQ(0, ErrandExperienceInfos::create()->getMaxLevelByType(ErrandTypes::Near));
}

TEST_F(ErrandExperienceInfosTest, theCacheNestsEachCurveAsAnArrayOfRecords) {
    ErrandExperienceInfos* curves = install<ErrandExperienceInfos>(
        R"({"mst_errand_experience": {"2": {"errand_type": 2, "level": [{"errand_type": 2, "level": 1, "experience": 40}]}}})");
    ASSERT_NE(nullptr, curves);
    ByteStream stream;
    curves->serialize(stream);
    // The entry is written as its key, a flag and kind 2, then an array of one record with the
    // fields in the order kind, level, experience: 2, 1, 40.
    const std::string expected =
        lvtest::StreamBytes().present(1).str("2").u8(0).i32(2).present(1).i32(2).i32(1).i32(40).bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(stream.str()));
    EXPECT_EQ(40, reload(curves)->getExperienceInfoByTypeAndLv(ErrandTypes::Walk, 1)->getexperience());
}

}  // namespace
