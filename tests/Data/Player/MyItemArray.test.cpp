/*
 * Checks the player's item list: the lookup by item id and the stored form. Entries are added
 * straight to the array behind getMyItems(), and the lookup walks that same array. An array must
 * be set first, since a new MyItemArray has none.
 */
#include "MyItemArray.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"
#include "StreamBytes.h"

namespace {

class MyItemArrayTest : public ::testing::Test {
protected:
    // create() hands out autoreleased objects, so the pool is emptied after each test.
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
    static MyItem* item(const char* id, int num) {
        MyItem* i = MyItem::create();
        i->setmst_item_id(id);
        i->setitem_num(num);
        return i;
    }
};

TEST_F(MyItemArrayTest, anItemNeverHeldIsAbsentNotZero) {
    MyItemArray* items = MyItemArray::create();
    EXPECT_EQ(nullptr, items->getMyItemById("7")) << "no list";
    items->setMyItems(CCArray::create());
    EXPECT_EQ(nullptr, items->getMyItemById("7")) << "an empty list";
    items->getMyItems()->addObject(item("3", 0));
    items->getMyItems()->addObject(item("7", 2));
    // A second entry for id 7 shows that the lookup stops at the first match: 2 is returned, not
    // 9.
    items->getMyItems()->addObject(item("7", 9));
    ASSERT_NE(nullptr, items->getMyItemById("7"));
    EXPECT_EQ(2, items->getMyItemById("7")->getitem_num()) << "the first entry";
    ASSERT_NE(nullptr, items->getMyItemById("3"));
    EXPECT_EQ(0, items->getMyItemById("3")->getitem_num());
    EXPECT_EQ(nullptr, items->getMyItemById("8"));
}

TEST_F(MyItemArrayTest, theKeptFormIsTheArrayOfIdAndCount) {
    MyItemArray* items = MyItemArray::create();
    items->setMyItems(CCArray::create());
    items->getMyItems()->addObject(item("7", 2));
    items->getMyItems()->addObject(item("12", 30));
    ByteStream out;
    items->serialize(out);
    EXPECT_EQ(lvtest::StreamBytes().container(2).str("7").i32(2).str("12").i32(30).bytes(), out.str());

    ByteStream in(out.str());
    MyItemArray* back = MyItemArray::create();
    ASSERT_TRUE(back->deserialize(in));
    EXPECT_EQ(0u, in.remaining());
    ASSERT_NE(nullptr, back->getMyItemById("12"));
    EXPECT_EQ(30, back->getMyItemById("12")->getitem_num());

    ByteStream none;
    // Without an array the absent marker is written, which differs from a container of size 0.
    MyItemArray::create()->serialize(none);
    EXPECT_EQ(lvtest::StreamBytes().absent().bytes(), none.str());
    // With its last two bytes gone the final count cannot be read whole, and deserialize must
    // report that by returning false.
    ByteStream cut(out.str().substr(0, out.str().size() - 2));
    EXPECT_FALSE(MyItemArray::create()->deserialize(cut));
}

}  // namespace
