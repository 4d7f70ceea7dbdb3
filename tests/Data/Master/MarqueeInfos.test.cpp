/*
 * Checks which marquee line is shown at a given time, and the layout of a cached line. The choice
 * depends on the clock of the hub, which the test moves between two queries of the same table.
 */
#include "MarqueeInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// The text goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string line(int id, double start, double finish, const char* text) {
    return "{\"id\":" + std::to_string(id) + ",\"start_datetime\":" + std::to_string(start) +
           ",\"finish_datetime\":" + std::to_string(finish) + ",\"body_text\":\"" + text + "\"}";
}

class MarqueeInfosTest : public MasterTableFixture {};

TEST_F(MarqueeInfosTest, theCurrentLineIsTheRunningOneWithTheGreatestIdTheLaterOfEqualIds) {
    // At 5000 the line with id 9 has not started. Two lines with id 5 are running, and "c" wins
    // because it stands later in the array.
    hub()->setCurrentTime(5000);
    MarqueeInfos* table = load<MarqueeInfos>(
        "mst_marquee", "{\"mst_marquee\":[" + line(3, 0, 5000, "a") + "," + line(9, 5001, 6000, "later") +
                           "," + line(5, 5000, 6000, "b") + "," + line(5, 0, 9000, "c") + "," +
                           line(2, 0, 9000, "d") + "]}");
    ASSERT_NE(nullptr, table);
    ASSERT_NE(nullptr, table->getCurrentMarqueeInfo());
    EXPECT_EQ("c", table->getCurrentMarqueeInfo()->getbody_text());
    hub()->setCurrentTime(9001);
    EXPECT_EQ(nullptr, table->getCurrentMarqueeInfo());
    EXPECT_EQ(nullptr, MarqueeInfos::create()->getCurrentMarqueeInfo());
}

TEST_F(MarqueeInfosTest, theCacheWritesIdAndTextBeforeThePeriod) {
    MarqueeInfos* table =
        load<MarqueeInfos>("mst_marquee", "{\"mst_marquee\":[" + line(4, 10, 20, "跑馬燈") + "]}");
    ASSERT_NE(nullptr, table);
    // The rows are an array, so no key comes between the count and the first field.
    EXPECT_EQ(
        lvtest::hexBytes(lvtest::StreamBytes().container(1).i32(4).str("跑馬燈").f64(10).f64(20).bytes()),
        lvtest::hexBytes(streamOf(table)));
    auto* back = static_cast<MarqueeInfo*>(reload(table)->getmst_marquee()->objectAtIndex(0));
    EXPECT_EQ(20, back->getfinish_datetime());
    EXPECT_EQ("跑馬燈", back->getbody_text());
}

}  // namespace
