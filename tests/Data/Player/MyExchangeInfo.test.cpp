/*
 * Checks that a new exchange reply takes the player's money and eleven material amounts from the
 * hub's user when it is created, and holds zeros when no user has been set.
 */
#include "MyExchangeInfo.h"

#include "MasterTableFixture.h"
#include "UserInfo.h"

namespace {

class MyExchangeInfoTest : public MasterTableFixture {};

TEST_F(MyExchangeInfoTest, aNewReplyStartsFromThePlayersMoneyAndMaterialsOrFromZeros) {
    MyExchangeInfo* before = MyExchangeInfo::create();
    ASSERT_NE(nullptr, before);
    EXPECT_EQ(0, before->getMoney());
    EXPECT_EQ(0, before->getMaterialHighUnattribute());

    PlayerInfo* player = PlayerInfo::create();
    player->setMoney(1200);
    int value = 1;
    // Each kind gets its own number from 1 to 11, in the order of the getters in got, so two
    // mixed-up materials fail at their index. Keep both lists in step.
    for (auto kind : {kAttributeWood, kAttributeFire, kAttributeEarth, kAttributeMetal, kAttributeWater,
                      kAttributeHighWood, kAttributeHighFire, kAttributeHighEarth, kAttributeHighMetal,
                      kAttributeHighWater, kAttributeHighUnattribute})
        player->setMaterialNum(kind, value++);
    UserInfo* user = UserInfo::create();
    user->setPlayerInfo(player);
    // The user has to be in the hub before the next create(), because that is when the amounts are
    // read.
    hub()->setUserInfo(user);

    MyExchangeInfo* reply = MyExchangeInfo::create();
    const int got[] = {
        reply->getMaterialWood(),      reply->getMaterialFire(),           reply->getMaterialEarth(),
        reply->getMaterialMetal(),     reply->getMaterialWater(),          reply->getMaterialHighWood(),
        reply->getMaterialHighFire(),  reply->getMaterialHighEarth(),      reply->getMaterialHighMetal(),
        reply->getMaterialHighWater(), reply->getMaterialHighUnattribute()};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(i + 1, got[i]) << "material " << i;
    EXPECT_EQ(1200, reply->getMoney());
    EXPECT_EQ(0, reply->getExchangeCount());
    EXPECT_EQ("", reply->getExchangeID());
    EXPECT_EQ(nullptr, reply->getItemDicAdd());
}

}  // namespace
