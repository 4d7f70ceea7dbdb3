/*
 * Checks which exchange offers are listed at a fixed moment, the byte order of their cache, and
 * the character and cost objects made from a row. Availability depends on the clock set on the hub
 * during set-up, so the rows are built around that one second. An offer's period_setting_type
 * picks the rule: 1 goes by dates, 2 by weekday and time window, 3 is open at any time and 0 is
 * not listed. The cache test then shows that a reloaded row still obeys its rule.
 */
#include "ExchangeInfos.h"

#include <vector>

#include "MasterTableFixture.h"
#include "MyCharacter.h"
#include "ObjectData.h"
#include "StreamBytes.h"

namespace {

// Monday 2024-01-01 12:00:00 at UTC+8.
constexpr double kMondayNoon = 1704081600;

// Builds one offer with two costs. Monday is the one weekday that can be switched on, so it must
// match the weekday of kMondayNoon. The window is pasted in as raw JSON: an empty string leaves
// appearance_time an empty list.
std::string offer(const char* id, int periodType, double start, double finish, int monday,
                  const char* window) {
    return std::string("{\"id\":\"") + id +
           R"(","item_name":"n","obj_type":3,"obj_id":"100030","obj_num":1,)" +
           R"("exchange_limit":2,"marquee_text":"m","level":30,"bonus_num":5,"period_setting_type":)" +
           std::to_string(periodType) + ",\"start_datetime\":" + std::to_string(start) +
           ",\"finish_datetime\":" + std::to_string(finish) +
           R"(,"mst_exchange_detail":[{"obj_type":3,"obj_id":"100280","obj_num":2},{"obj_type":1,"obj_id":"0","obj_num":500}],)" +
           R"("appearance_sun":0,"appearance_mon":)" + std::to_string(monday) +
           R"(,"appearance_tue":0,"appearance_wed":0,"appearance_thu":0,"appearance_fri":0,"appearance_sat":0,)" +
           R"("appearance_time":[)" + window + "]}";
}

// Finishes at 12:00:00, the very second of the clock, so an offer with this window is open only if
// the finish counts as inside. The late window starts one second after it.
const char* kNoonWindow = R"({"start_time":"11:00:00","finish_time":"12:00:00"})";
const char* kLateWindow = R"({"start_time":"12:00:01","finish_time":"13:00:00"})";

class ExchangeInfosTest : public MasterTableFixture {
protected:
    // The override replaces the fixture's set-up, so that has to be called by hand before the
    // clock is set.
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCurrentTime(kMondayNoon);
    }
    ExchangeInfos* offers(const std::vector<std::string>& rows) {
        std::string json = R"({"mst_exchange":[)";
        // A comma is needed before a row unless the text still ends in the opening bracket, that
        // is, before the first row. An empty list of rows gives a valid empty array.
        for (const std::string& row : rows) json += (json.back() == '[' ? "" : ",") + row;
        return load<ExchangeInfos>("mst_exchange", json + "]}");
    }
};

TEST_F(ExchangeInfosTest, theListHoldsTheOffersAvailableNowInTableOrder) {
    // Each row isolates one rule. The dated offer starts and finishes at the current second, so
    // both ends count. The weekly one has 0 for both dates and is still listed, so its dates are
    // ignored. The last has fitting dates, weekday and window, but setting type 0 keeps it out.
    ExchangeInfos* table = offers({
        offer("dated", 1, kMondayNoon, kMondayNoon, 0, ""),
        offer("datedOver", 1, 0, kMondayNoon - 1, 1, kNoonWindow),  // its weekday and window do not help
        offer("weekly", 2, 0, 0, 1, kNoonWindow),
        offer("weeklyLater", 2, 0, 0, 1, kLateWindow),
        offer("otherDay", 2, 0, 0, 0, kNoonWindow),
        offer("always", 3, 0, 0, 0, ""),
        offer("never", 0, 0, kMondayNoon * 2, 1, kNoonWindow),
    });
    ASSERT_NE(nullptr, table);
    std::vector<std::string> listed;
    for (CCObject* o : *table->getAvailableExchangeInfos())
        listed.push_back(static_cast<ExchangeInfo*>(o)->getid());
    EXPECT_EQ((std::vector<std::string>{"dated", "weekly", "always"}), listed);
    EXPECT_EQ(0u, ExchangeInfos::create()->getAvailableExchangeInfos()->count());
}

TEST_F(ExchangeInfosTest, theCacheKeepsTheCostsAfterTheWeekdaysAndReadsThemBack) {
    ExchangeInfos* table = offers({offer("e1", 2, 10, 20, 1, kNoonWindow)});
    ASSERT_NE(nullptr, table);
    // The scalars come first, with the setting type 2 and the dates 10 and 20 ahead of the
    // weekdays. Of the seven weekday numbers the second is 1, because the order starts with
    // Sunday. Then follow the two costs with their count, and last the one time window. Reader and
    // writer must keep this order, as the stream holds no field names.
    const std::string expected = lvtest::StreamBytes()
                                     .container(1)
                                     .str("e1")
                                     .str("n")
                                     .i32(3)
                                     .str("100030")
                                     .i32(1)
                                     .i32(2)
                                     .str("m")
                                     .i32(30)
                                     .i32(5)
                                     .i32(2)
                                     .f64(10)
                                     .f64(20)
                                     .i32(0)
                                     .i32(1)
                                     .i32(0)
                                     .i32(0)
                                     .i32(0)
                                     .i32(0)
                                     .i32(0)
                                     .container(2)
                                     .i32(3)
                                     .str("100280")
                                     .i32(2)
                                     .i32(1)
                                     .str("0")
                                     .i32(500)
                                     .container(1)
                                     .str("11:00:00")
                                     .str("12:00:00")
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(streamOf(table)));

    auto* row = static_cast<ExchangeInfo*>(reload(table)->getmst_exchange()->objectAtIndex(0));
    ASSERT_NE(nullptr, row->getmst_exchange_detail());
    ASSERT_EQ(2u, row->getmst_exchange_detail()->count());
    EXPECT_EQ(
        500, static_cast<ExchangeDetailInfo*>(row->getmst_exchange_detail()->objectAtIndex(1))->getobj_num());
    ASSERT_NE(nullptr, row->getappearance_time());
    EXPECT_EQ(
        "12:00:00",
        static_cast<AppearanceTimeInfo*>(row->getappearance_time()->objectAtIndex(0))->getfinish_time());
    // The dates 10 to 20 are long past, so the row can be open here only if its setting type,
    // Monday flag and window were all read back into the right fields.
    EXPECT_TRUE(row->isAvailable()) << "the weekly schedule survives the cache";
}

TEST_F(ExchangeInfosTest, anOfferMakesItsPreviewYoukaiAndItsCostItems) {
    ExchangeInfos* table = offers({offer("e1", 3, 0, 0, 0, "")});
    ASSERT_NE(nullptr, table);
    auto* row = static_cast<ExchangeInfo*>(table->getmst_exchange()->objectAtIndex(0));
    // The preview takes its id from obj_id, its level 30 and bonus 5 from the offer, and starts
    // with bond and skill level 1.
    MyCharacter* preview = row->createPreviewCharacter();
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ("100030", preview->getCharacterId());
    EXPECT_EQ(30, preview->getLevel());
    EXPECT_EQ(5, preview->getBonusNum());
    EXPECT_EQ(1, preview->getBondLevel());
    EXPECT_EQ(1, preview->getSkillLevel());
    EXPECT_EQ("", preview->getMyCardNo());

    // The first cost has obj_type 3, which is the Youkai type here; type, id and number carry over
    // to the ObjectData.
    ObjectData* cost =
        ObjectData::create(static_cast<ExchangeDetailInfo*>(row->getmst_exchange_detail()->objectAtIndex(0)));
    ASSERT_NE(nullptr, cost);
    EXPECT_EQ(static_cast<int>(ObjectData::ObjectTypes::Youkai), cost->getType());
    EXPECT_EQ("100280", cost->getId());
    EXPECT_EQ(2, cost->getNum());
    // A null cost is accepted and gives null back.
    EXPECT_EQ(nullptr, ObjectData::create(nullptr));
}

}  // namespace
