/*
 * Checks the item table, by lookup and by its cached bytes, and then the rule that decides whether
 * a shop pack is on offer. That rule joins the master table with the player's profile, which the
 * packs reach through the user set on the hub.
 */
#include "ItemInfos.h"

#include "CCValue.h"
#include "ItemStoreInfos.h"
#include "MasterTableFixture.h"
#include "StreamBytes.h"
#include "UserInfo.h"

namespace {

class ItemInfosTest : public MasterTableFixture {};

TEST_F(ItemInfosTest, itemKindsAreFoundByIdAndCachedInTheFieldOrder) {
    ItemInfos* items = load<ItemInfos>("mst_item", R"({"mst_item":{
        "7":{"id":"7","name":"交換券","description":"可交換","item_type":1,"item_max":99}}})");
    ASSERT_NE(nullptr, items);
    ASSERT_NE(nullptr, items->getItemInfoById("7"));
    EXPECT_EQ(99, items->getItemInfoById("7")->getitem_max());
    EXPECT_EQ(nullptr, items->getItemInfoById("8"));
    EXPECT_EQ(nullptr, ItemInfos::create()->getItemInfoById("7"));
    // The key "7" comes before the row, which repeats it as its own id. The last two numbers are
    // item_type and item_max.
    EXPECT_EQ(lvtest::StreamBytes()
                  .container(1)
                  .str("7")
                  .present()
                  .str("7")
                  .str("交換券")
                  .str("可交換")
                  .i32(1)
                  .i32(99)
                  .bytes(),
              streamOf(items));
    EXPECT_EQ("交換券", reload(items)->getItemInfoById("7")->getname());
}

TEST_F(ItemInfosTest, aShopPackIsOfferedWhileThePlayerProfileAllowsItToday) {
    ItemStoreInfos* shop = load<ItemStoreInfos>("mst_store", R"({"mst_store":[
        {"id":"s1","material_attribute":2,"amount":100,"price":10,"daily_limit":3,"icon_file":"fire.png"},
        {"id":"s2","material_attribute":5,"amount":100,"price":10,"daily_limit":1,"icon_file":"water.png"},
        {"id":"s3","material_attribute":1,"amount":100,"price":10,"daily_limit":1,"icon_file":"wood.png"}]})");
    ASSERT_NE(nullptr, shop);
    ASSERT_EQ(3u, shop->getmst_store()->count());
    // The shop rows are an array, so packs are taken by position: 0 is s1, 1 is s2, 2 is s3.
    auto pack = [&](unsigned int i) {
        return static_cast<ItemStoreInfo*>(shop->getmst_store()->objectAtIndex(i));
    };
    EXPECT_EQ(2, pack(0)->getmaterial_attribute());
    EXPECT_FALSE(pack(0)->isAvaiable()) << "no profile";

    PlayerInfo* player = PlayerInfo::create();
    UserInfo* user = UserInfo::create();
    user->setPlayerInfo(player);
    hub()->setUserInfo(user);
    // The same pack answers differently as the profile is filled in, so the answer must be worked
    // out on each call and not kept.
    EXPECT_FALSE(pack(0)->isAvaiable()) << "no store data yet";
    CCDictionary* store = CCDictionary::create();
    // The profile maps pack id to a number: 1 offers the pack and 0 withholds it. The pack s3 is
    // left out on purpose.
    store->setObject(CCInteger::create(1), "s1");
    store->setObject(CCInteger::create(0), "s2");
    player->setmst_store(store);
    EXPECT_TRUE(pack(0)->isAvaiable());
    EXPECT_FALSE(pack(1)->isAvaiable()) << "bought up for the day";
    EXPECT_FALSE(pack(2)->isAvaiable()) << "not in the profile's list";
}

}  // namespace
