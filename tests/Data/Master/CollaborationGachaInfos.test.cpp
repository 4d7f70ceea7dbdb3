/*
 * Checks that the collaboration gacha table comes through its binary cache unchanged. Unlike the
 * tables keyed by id, this one is a JSON array, so the position of a row is part of the data, and
 * each row carries a nested array of picture ids whose order matters as well.
 */
#include "CollaborationGachaInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

class CollaborationGachaInfosTest : public MasterTableFixture {};

TEST_F(CollaborationGachaInfosTest, rowsKeepTheirOrderAndTopPicturesThroughTheCache) {
    // Row "2" stands before row "1", and picture 5 before picture 4, so any sorting by id on the
    // way would show up. The second row covers empty text, zero dates and an empty picture list.
    CollaborationGachaInfos* table =
        load<CollaborationGachaInfos>("mst_collaboration_gacha", R"({"mst_collaboration_gacha":[
        {"id":"2","name":"合作","marquee_text":"限時","start_datetime":100,"finish_datetime":200,"bonus_flag":1,
         "gacha_image_id":31,"top_image_ids":[{"top_image_id":5},{"top_image_id":4}]},
        {"id":"1","name":"second","marquee_text":"","start_datetime":0,"finish_datetime":0,"bonus_flag":0,
         "gacha_image_id":0,"top_image_ids":[]}]})");
    ASSERT_NE(nullptr, table);
    // The rows follow the count directly, with no key before them. The datetimes are written as
    // 64-bit floats although the JSON has whole numbers, and an empty picture list still writes
    // its container header.
    const std::string expected = lvtest::StreamBytes()
                                     .container(2)
                                     .str("2")
                                     .str("合作")
                                     .str("限時")
                                     .f64(100)
                                     .f64(200)
                                     .i32(1)
                                     .i32(31)
                                     .container(2)
                                     .i32(5)
                                     .i32(4)
                                     .str("1")
                                     .str("second")
                                     .str("")
                                     .f64(0)
                                     .f64(0)
                                     .i32(0)
                                     .i32(0)
                                     .container(0)
                                     .bytes();
    // Comparing the hex forms keeps a mismatch readable, as the raw stream holds unprintable
    // bytes.
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(streamOf(table)));
    CollaborationGachaInfos* back = reload(table);
    auto* first = static_cast<CollaborationGachaInfo*>(back->getmst_collaboration_gacha()->objectAtIndex(0));
    EXPECT_EQ("合作", first->getname());
    ASSERT_EQ(2u, first->gettop_image_ids()->count());
    EXPECT_EQ(4, static_cast<CollaborationGachaTopImageInfo*>(first->gettop_image_ids()->objectAtIndex(1))
                     ->gettop_image_id());
}

}  // namespace
