/*
 * Checks the seconds left until the cat's store is full, worked out from a NewInformation record
 * together with the clock, player level and mansion table that the fixture puts in the hub. The
 * tests set the next pick-up time on the record, change the hub's state around it and ask the same
 * record again.
 */
#include "NewInformation.h"

#include "MansionInfos.h"
#include "MasterTableFixture.h"
#include "UserInfo.h"

namespace {

class NewInformationTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        // The cat's store: at level 1, 10 pick-ups 600 s apart; at level 2, 20 pick-ups 300 s apart.
        hub()->setMansionInfos(
            load<MansionInfos>("mst_mansion", R"({"mst_mansion":{"6":{"mansion_type":6,"level":[
            {"level":1,"mansion_type":6,"param1":600,"param2":10},{"level":2,"mansion_type":6,"param1":300,"param2":20}]}}})"));
        m_player = PlayerInfo::create();
        m_player->setbakeneko_level(1);
        UserInfo* user = UserInfo::create();
        user->setPlayerInfo(m_player);
        hub()->setUserInfo(user);
        hub()->setCurrentTime(10000);
    }
    PlayerInfo* m_player = nullptr;
};

TEST_F(NewInformationTest, theStoreIsFullTheRemainingPickUpsAfterTheNextOne) {
    NewInformation* news = NewInformation::create();
    struct Case {
        int catLevel;
        double nextPickup;
        int expected;
    };
    // The expected value is the next pick-up plus the interval times the pick-ups less one, minus
    // now, and never below zero. At level 1 with next 10100 that is 10100 + 600 * 9 - 10000 =
    // 5500.
    const Case cases[] = {
        {1, 10100, 600 * 9 + 100},  // the next pick-up in 100 s, then nine more
        {1, 10000 - 600 * 9, 0},    // full right now
        {1, 10000 - 600 * 9 - 1, 0},
        {1, 10000 - 600 * 9 + 1, 1},
        {2, 10000, 300 * 19},
        {3, 10100, 0},  // no such level
        {0, 10100, 0},
    };
    for (const Case& c : cases) {
        m_player->setbakeneko_level(c.catLevel);
        news->setnext_pickup_time(c.nextPickup);
        EXPECT_EQ(c.expected, news->getMaxMaterialTime())
            << "level " << c.catLevel << " next " << c.nextPickup;
    }
}

TEST_F(NewInformationTest, withoutTheClockTheTableThePlayerOrTheStoreNothingIsKnown) {
    NewInformation* news = NewInformation::create();
    news->setnext_pickup_time(10100);
    // A positive answer comes first, so that the zeros below can only come from what is taken
    // away.
    ASSERT_GT(news->getMaxMaterialTime(), 0);
    hub()->setCurrentTime(0);
    EXPECT_EQ(0, news->getMaxMaterialTime());
    hub()->setCurrentTime(10000);
    hub()->getUserInfo()->setPlayerInfo(nullptr);
    EXPECT_EQ(0, news->getMaxMaterialTime());
    hub()->setUserInfo(nullptr);
    EXPECT_EQ(0, news->getMaxMaterialTime());
    // The user and player return before the table changes, so the next zero comes from a table
    // without mansion type 6 and not from a missing player.
    UserInfo* user = UserInfo::create();
    user->setPlayerInfo(m_player);
    hub()->setUserInfo(user);
    hub()->setMansionInfos(
        load<MansionInfos>("other", R"({"mst_mansion":{"1":{"mansion_type":1,"level":[]}}})"));
    EXPECT_EQ(0, news->getMaxMaterialTime());
    hub()->setMansionInfos(nullptr);
    EXPECT_EQ(0, news->getMaxMaterialTime());
}

}  // namespace
