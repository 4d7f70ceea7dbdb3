/*
 * Checks which login reward belongs to the current day and how the helper bonus is put into words.
 * Both depend on the icon table loaded into the hub before each test: a reward takes its picture
 * from the row matching its type and id, and the message takes the material names from the same
 * rows.
 */
#include "LoginBonus.h"

#include "IconImageInfos.h"
#include "MasterTableFixture.h"
#include "MyHelperBonus.h"

namespace {

LoginBonusItem* reward(int day, int type, const char* id) {
    LoginBonusItem* item = LoginBonusItem::create();
    item->setLogin_day(day);
    item->setObj_type(type);
    item->setObj_id(id);
    return item;
}

class LoginBonusTest : public MasterTableFixture {
protected:
    // The base SetUp has to run first, as the table is then placed in the hub. All three rows have
    // object type 2, with ids "1", "2" and "5" for wood, fire and water.
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setIconImageInfos(load<IconImageInfos>("mst_icon_image", R"({"mst_icon_image":{
            "1":{"id":"1","obj_type":2,"obj_id":"1","file_name":"wood.png","view_name":"木之素材"},
            "2":{"id":"2","obj_type":2,"obj_id":"2","file_name":"fire.png","view_name":"火之素材"},
            "5":{"id":"5","obj_type":2,"obj_id":"5","file_name":"water.png","view_name":"水之素材"}}})"));
    }
};

TEST_F(LoginBonusTest, todaysRewardIsTheFirstOfItsSeriesForTheDay) {
    LoginBonus* bonus = LoginBonus::create();
    // With no series set yet the lookup answers null, so callers must check before using the
    // reward.
    EXPECT_EQ(nullptr, bonus->getLoginBonusItem());
    bonus->setMst_login_bonus(CCArray::create());
    bonus->getMst_login_bonus()->addObject(reward(1, 2, "1"));
    // Two rewards share day 2. The first in list order wins, so id "2" is returned and "5" is
    // passed over.
    bonus->getMst_login_bonus()->addObject(reward(2, 2, "2"));
    bonus->getMst_login_bonus()->addObject(reward(2, 2, "5"));
    bonus->setComeback_login_bonus(CCArray::create());
    bonus->getComeback_login_bonus()->addObject(reward(3, 2, "5"));
    bonus->setLogin_day(2);
    ASSERT_NE(nullptr, bonus->getLoginBonusItem());
    EXPECT_EQ("2", bonus->getLoginBonusItem()->getObj_id());
    EXPECT_EQ("png/item/fire.png", bonus->getLoginBonusItem()->getIconFilePath());
    // The come-back series has its own day counter. It is still 0 here, which matches no reward,
    // although the ordinary login day is already 2.
    EXPECT_EQ(nullptr, bonus->getComebackLoginBonusItem()) << "come-back day 0";
    bonus->setComeback_login_day(3);
    ASSERT_NE(nullptr, bonus->getComebackLoginBonusItem());
    EXPECT_EQ("5", bonus->getComebackLoginBonusItem()->getObj_id());
    // Day 4 lies past the end of the series: the answer is null, not the last reward.
    bonus->setLogin_day(4);
    EXPECT_EQ(nullptr, bonus->getLoginBonusItem());
}

TEST_F(LoginBonusTest, theHelperBonusSaysWhoWasHelpedAndWhatCameBack) {
    struct Case {
        int wood, fire, water;
        bool overflow;
        bool icons;
        const char* text;
    };
    // Materials appear in the order wood, fire, water, and those with amount 0 are left out along
    // with their separator. The overflow sentence needs a gain to follow, so the third case ends
    // after the greeting although overflow is set. Without icon rows the name is empty, but the
    // amount remains.
    const Case cases[] = {
        {0, 30, 0, false, true, "幫助了2名的妖友和5名的用戶，獲得了火之素材 : 30個的回禮！"},
        {10, 0, 4, true, true,
         "幫助了2名的妖友和5名的用戶，獲得了木之素材 : 10個、水之素材 : "
         "4個的回禮！超過\n所持上限的素材已廢棄。"},
        {0, 0, 0, true, true, "幫助了2名的妖友和5名的用戶！"},
        {0, 30, 0, false, false, "幫助了2名的妖友和5名的用戶，獲得了 : 30個的回禮！"},
    };
    for (const Case& c : cases) {
        // The table is not put back afterwards, so a case without icons has to stay last in the
        // list.
        if (!c.icons) hub()->setIconImageInfos(nullptr);
        MyHelperBonus* bonus = MyHelperBonus::create();
        bonus->sethelper_friend(2);
        bonus->sethelper_stranger(5);
        bonus->sethelper_material_wood(c.wood);
        bonus->sethelper_material_fire(c.fire);
        bonus->sethelper_material_water(c.water);
        bonus->setoverflow(c.overflow);
        EXPECT_EQ(c.text, bonus->getMessage());
    }
}

}  // namespace
