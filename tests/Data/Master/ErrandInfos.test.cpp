/*
 * Feeds small errand, reward and special-period tables to the fixture as JSON and checks lookup by
 * kind, the duration text and the choice of open periods. The errand table takes neither the clock
 * nor the other two tables as arguments; it picks them up from shared state. So the order inside a
 * test matters: the last one installs the tables one after another and asks the same errand table
 * again after each step.
 */
#include "ErrandInfos.h"

#include "ErrandRewardInfos.h"
#include "MasterTableFixture.h"
#include "SpecialPeriodInfos.h"

namespace {

// Being a double, it comes out of std::to_string as 1700000000.000000, so the JSON below mixes
// decimal times with plain integers.
constexpr double kNow = 1700000000;

// The third kind lasts 3601 seconds, one second over an hour. The test expects 01小時01分 for it, so
// a started minute counts as a whole one; 3600 and 10800 divide evenly and would not show the
// rounding.
const char* kErrandJson = R"({"mst_errand": {
    "1": {"character_experience": 50, "errand_second": 3600, "errand_type": 1, "id": "e1", "shortcut_second": 600},
    "2": {"character_experience": 120, "errand_second": 10800, "errand_type": 2, "id": "e2", "shortcut_second": 900},
    "3": {"character_experience": 300, "errand_second": 3601, "errand_type": 3, "id": "e3", "shortcut_second": 1200}
}})";

// One period that ends at this very second, one that starts a second later, one long past.
const std::string kRewardJson = R"({"mst_errand_reward": [
    {"finish_datetime": )" + std::to_string(kNow) +
                                R"(, "name": "ends now", "start_datetime": 1600000000},
    {"finish_datetime": 1800000000, "name": "starts next second", "start_datetime": )" +
                                std::to_string(kNow + 1) + R"(},
    {"finish_datetime": 1600000001, "name": "long over", "start_datetime": 1600000000}
]})";

// Builds one special-period row in which category and dates vary. The weekday flags are 0 and the
// time list is empty, yet such rows are expected to count as open below, so with
// period_setting_type 1 the dates decide.
std::string period(int category, double start, double finish) {
    return R"({"period_setting_type": 1, "special_period_category": )" + std::to_string(category) +
           R"(, "special_period_type": 0, "start_datetime": )" + std::to_string(start) +
           R"(, "finish_datetime": )" + std::to_string(finish) +
           R"(, "percentage": 0, "mst_privilege_effect_id": 0, "param_id1": "", "param_id2": "",
              "appearance_fri": 0, "appearance_mon": 0, "appearance_sat": 0, "appearance_sun": 0,
              "appearance_thu": 0, "appearance_tue": 0, "appearance_wed": 0, "appearance_time": []})";
}

class ErrandInfosTest : public MasterTableFixture {};

TEST_F(ErrandInfosTest, errandKindsAreFoundByTypeAndShowTheirDurationInHours) {
    ErrandInfos* kinds = install<ErrandInfos>(kErrandJson);
    ASSERT_NE(nullptr, kinds);
    struct Case {
        ErrandTypes type;
        const char* id;
        const char* duration;
    } cases[] = {{ErrandTypes::Near, "e1", "01小時00分"},
                 {ErrandTypes::Walk, "e2", "03小時00分"},
                 {ErrandTypes::Far, "e3", "01小時01分"}};
    for (const Case& c : cases) {
        ErrandInfo* kind = kinds->getErrandInfoByType(c.type);
        ASSERT_NE(nullptr, kind) << c.id;
        EXPECT_EQ(c.id, kind->getid());
        EXPECT_EQ(c.duration, kind->getErrandSecondString()) << c.id;
    }
    EXPECT_EQ(600, kinds->getErrandInfoByType(ErrandTypes::Near)->getshortcut_second());
    // 0 and 4 lie just outside the kinds 1 to 3 in the table; an unknown kind gives null, so
    // callers have to check before using the result.
    EXPECT_EQ(nullptr, kinds->getErrandInfoByType(static_cast<ErrandTypes>(0)));
    EXPECT_EQ(nullptr, kinds->getErrandInfoByType(static_cast<ErrandTypes>(4)));
    EXPECT_EQ(300, reload(kinds)->getErrandInfoByType(ErrandTypes::Far)->getcharacter_experience());
}

TEST_F(ErrandInfosTest, aRewardPeriodCountsBothItsEnds) {
    ErrandRewardInfos* rewards = install<ErrandRewardInfos>(kRewardJson);
    ASSERT_NE(nullptr, rewards);
    // At kNow the first row is on its finish second and still open, while the second begins at
    // kNow + 1 and is not. One second later the two swap places, so exactly one row is open at
    // both moments.
    setNow(kNow);
    CCArray* open = rewards->getAvailableErrandRewardInfos();
    ASSERT_EQ(1u, open->count());
    EXPECT_EQ("ends now", static_cast<ErrandRewardInfo*>(open->objectAtIndex(0))->getname());
    setNow(kNow + 1);
    open = rewards->getAvailableErrandRewardInfos();
    ASSERT_EQ(1u, open->count());
    EXPECT_EQ("starts next second", static_cast<ErrandRewardInfo*>(open->objectAtIndex(0))->getname());
    // A table that was created but not loaded answers with an empty array, not null, so count()
    // can be called on the result directly.
    EXPECT_EQ(0u, ErrandRewardInfos::create()->getAvailableErrandRewardInfos()->count());
}

TEST_F(ErrandInfosTest, openErrandPeriodsOfTheSpecialPeriodTableHideTheRewardTable) {
    ErrandInfos* kinds = install<ErrandInfos>(kErrandJson);
    ASSERT_NE(nullptr, kinds);
    setNow(kNow);
    EXPECT_EQ(0u, kinds->getSpecialPeriodInfos()->count()) << "neither table";

    install<ErrandRewardInfos>(kRewardJson);
    CCArray* shown = kinds->getSpecialPeriodInfos();
    ASSERT_EQ(1u, shown->count());
    // Both tables answer through the same CCArray of CCObject, so the row's dynamic type is what
    // tells which table it came from.
    EXPECT_NE(nullptr, dynamic_cast<ErrandRewardInfo*>(shown->objectAtIndex(0)));

    // Open rows of other categories and closed errand rows do not count: the reward table still shows.
    install<SpecialPeriodInfos>("{\"mst_special_period\": [" + period(2, kNow - 10, kNow + 10) + "," +
                                period(4, kNow + 1, kNow + 10) + "]}");
    shown = kinds->getSpecialPeriodInfos();
    ASSERT_EQ(1u, shown->count());
    EXPECT_NE(nullptr, dynamic_cast<ErrandRewardInfo*>(shown->objectAtIndex(0)));

    // Of these three rows two qualify: the category 4 row that finishes at kNow and the category 4
    // row that starts at kNow, both ends being inclusive. The category 1 row is open too but is
    // left out, which makes the count 2. The reward row open at kNow no longer appears.
    install<SpecialPeriodInfos>("{\"mst_special_period\": [" + period(4, kNow - 10, kNow) + "," +
                                period(1, kNow - 10, kNow + 10) + "," + period(4, kNow, kNow + 10) + "]}");
    shown = kinds->getSpecialPeriodInfos();
    ASSERT_EQ(2u, shown->count());
    for (CCObject* o : *shown) {
        auto* row = dynamic_cast<SpecialPeriodInfo*>(o);
        ASSERT_NE(nullptr, row);
        EXPECT_TRUE(row->isErrandCategory());
    }
}

}  // namespace
