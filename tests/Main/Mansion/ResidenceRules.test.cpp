// The mansion's decisions on numbers: where the cat and the gate take a touch, the cat's pose and lines,
// what an upgrade page shows and asks, where a pick-up reply leads, and the drops joining the player's
// materials.

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameManager.h"
#include "MansionInfos.h"
#include "MasterTableFixture.h"
#include "PickupMaterials.h"
#include "PlayerInfo.h"
#include "ResidenceRules.h"
#include "ServerObject.h"

namespace {

using residence::PickupRoute;

// The picture spans 100 to 180 across and 200 to 260 up, so with 50 points added the cat reacts
// from 50 to 230 and from 150 to 310. The corners (50, 150) and (230, 310) still count, and half a
// point beyond an edge does not.
TEST(ResidenceRules, theCatTakesTouchesUpTo50PointsOutsideItsPictureAndTheGateOnlyItsOwnPart) {
    const CCRect cat(100, 200, 80, 60);
    const struct {
        CCPoint at;
        bool hit;
    } catCases[] = {
        {{50, 150}, true},      {{230, 310}, true},     {{49.5f, 240}, false},
        {{140, 310.5f}, false}, {{230.5f, 230}, false}, {{140, 230}, true},
    };
    for (const auto& c : catCases) EXPECT_EQ(c.hit, residence::isCatTouched(cat, c.at)) << c.at.x << "," << c.at.y;

    // A gate of 400 × 300: from 270 in, up to 200 high.
    const CCSize gate(400, 300);
    // The points are relative to the gate's own corner. Both limits must hold: (269.5, 100) fails
    // across, (300, 200.5) fails in height.
    const struct {
        CCPoint at;
        bool hit;
    } gateCases[] = {
        {{270, 0}, true}, {{269.5f, 100}, false}, {{399, 199}, true}, {{300, 200.5f}, false}, {{100, 50}, false},
    };
    for (const auto& c : gateCases)
        EXPECT_EQ(c.hit, residence::isMonTouched(gate, c.at)) << c.at.x << "," << c.at.y;
}

// A first draw below 0.05 gives the rare pose whatever the second is; 0.05 itself is already
// ordinary. The second draw is then cut into seven equal parts, so 3.5 / 7 lies in the fourth and
// gives pose 3.
TEST(ResidenceRules, theRarePoseComesOnFivePercentOfTheFirstDrawAndTheSecondPicksAmongSeven) {
    const struct {
        double first, second;
        OyashikiCatAnimeTypes pose;
    } cases[] = {
        {0.0, 0.9, kOyashikiCatRare},
        {0.0499, 0.1, kOyashikiCatRare},
        {0.05, 0.0, kOyashikiCatFirst},
        {0.5, 0.9999, kOyashikiCatLastOrdinary},
        {0.99, 3.5 / 7, static_cast<OyashikiCatAnimeTypes>(3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pose, residence::catPoseOf(c.first, c.second)) << c.first << " " << c.second;
    // A fixed seed makes the drand48 sequence the same on every run.
    srand48(7);
    for (int i = 0; i < 200; ++i) {
        const int pose = residence::drawCatPose();
        ASSERT_TRUE(pose >= 0 && pose <= kOyashikiCatRare) << pose;
    }
}

TEST(ResidenceRules, theShyLineComesOnlyFromTheFifthTapAndTooSoonHasItsOwnTwoLines) {
    // The highest draw picks the last line there is to pick.
    for (int taps = 0; taps <= 4; ++taps) EXPECT_EQ(2, residence::catLineOf(taps, false, 0.999)) << taps;
    EXPECT_EQ(3, residence::catLineOf(5, false, 0.999));
    EXPECT_EQ(1, residence::catLineOf(5, false, 0.0));
    EXPECT_EQ(4, residence::catLineOf(9, true, 0.2));
    EXPECT_EQ(5, residence::catLineOf(0, true, 0.7));
    const int voices[] = {1, 2, 3, 6, 7};
    for (int line = 1; line <= 5; ++line) EXPECT_EQ(voices[line - 1], residence::catVoiceOf(line));
}

// A table of three levels for one building and a player at level 1. Each row holds the cost of
// reaching its own level, so this player faces row 2: 50 wood, 30 earth, 7 water or 12 gems.
class UpgradePageTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        mansions = load<MansionInfos>("mst_mansion", R"({"mst_mansion":{"1":{"mansion_type":1,"level":[
            {"level":1,"mansion_type":1,"description":"one","gem":0,"material_wood":0,"material_fire":0},
            {"level":2,"mansion_type":1,"description":"two","gem":12,"material_wood":50,"material_fire":0,
             "material_earth":30,"material_water":7},
            {"level":3,"mansion_type":1,"description":"three","gem":20,"material_wood":90}]}}})");
        ASSERT_NE(nullptr, mansions.get());
        player = CCRefPtr<PlayerInfo>(PlayerInfo::create());
        player->setmain_house_level(1);
        player->setMaterialWood(50);
        // One less than the 30 that level 2 costs, which makes earth the only short material.
        player->setMaterialEarth(29);
        player->setMaterialWater(100);
        player->setGem(10);
        player->setFreeGem(2);
    }
    // The table and the player are released before the base fixture takes down its own state.
    void TearDown() override {
        mansions.reset();
        player.reset();
        MasterTableFixture::TearDown();
    }
    // Works the page out anew on each call, so a change to the player shows only in a page asked
    // for afterwards.
    residence::UpgradePage page(MansionIds building = kMansionMainHouse) {
        return residence::upgradePageOf(mansions.get(), player.get(), building);
    }
    CCRefPtr<MansionInfos> mansions;
    CCRefPtr<PlayerInfo> player;
};

// What is left is the stock less the cost: wood 50 - 50 = 0 is enough, earth 29 - 30 = -1 is
// short. Gems add both kinds, 10 + 2 - 12 = 0.
TEST_F(UpgradePageTest, aPageShowsTheNextLevelsCostsWithoutTheFreeOnesAndOneShortMakesItShort) {
    const residence::UpgradePage shown = page();
    ASSERT_TRUE(shown.found);
    EXPECT_FALSE(shown.maxLevel);
    EXPECT_EQ(1, shown.level);
    EXPECT_EQ(2, shown.nextLevel);
    EXPECT_EQ("one", shown.description);
    EXPECT_EQ("two", shown.nextDescription);
    ASSERT_EQ(3u, shown.materials.size()) << "wood, earth, water; fire costs nothing";
    EXPECT_EQ(1, shown.materials[0].attribute);
    EXPECT_EQ(0, shown.materials[0].left()) << "exactly enough wood";
    // Materials that cost nothing are left out, so the position in the list is not the attribute:
    // the second entry is attribute 3.
    EXPECT_EQ(3, shown.materials[1].attribute);
    EXPECT_EQ(-1, shown.materials[1].left());
    EXPECT_EQ(5, shown.materials[2].attribute);
    EXPECT_TRUE(shown.isShort()) << "one earth short";
    // Gems equal to the cost are enough.
    EXPECT_EQ(12, shown.gemCost);
    EXPECT_EQ(0, shown.gemsLeft());

    player->setMaterialEarth(30);
    EXPECT_FALSE(page().isShort());
    // One free gem less makes it 10 + 1 - 12 = -1.
    player->setFreeGem(1);
    EXPECT_EQ(-1, page().gemsLeft());
}

// Level 3 has no row after it, so the page is found and described but has no costs. A building
// without rows, a null table and a null player all give a page that is not found.
TEST_F(UpgradePageTest, theLastLevelAndAMissingBuildingOfferNoUpgrade) {
    player->setmain_house_level(3);
    const residence::UpgradePage last = page();
    EXPECT_TRUE(last.found);
    EXPECT_TRUE(last.maxLevel);
    EXPECT_TRUE(last.materials.empty());
    EXPECT_EQ("three", last.description);
    EXPECT_FALSE(page(kMansionGate).found);
    EXPECT_FALSE(residence::upgradePageOf(nullptr, player.get(), kMansionMainHouse).found);
    EXPECT_FALSE(residence::upgradePageOf(mansions.get(), nullptr, kMansionMainHouse).found);
}

// Only three statuses have a route of their own; any other tested here, even 10001 right beside
// two of them, counts as failed, and so does a null reply.
TEST(ResidenceRules, aPickUpReplyLeadsByItsStatus) {
    const struct {
        int status;
        PickupRoute route;
    } cases[] = {
        {10000, PickupRoute::Collected}, {30701, PickupRoute::StoreFull}, {10002, PickupRoute::TooSoon},
        {30000, PickupRoute::Failed},    {10001, PickupRoute::Failed},
    };
    for (const auto& c : cases) {
        CCRefPtr<PickupMaterials> reply(PickupMaterials::create());
        reply->setStatus(static_cast<ServerObject::StatusCodes>(c.status));
        EXPECT_EQ(c.route, residence::pickupRouteOf(reply.get())) << c.status;
    }
    EXPECT_EQ(PickupRoute::Failed, residence::pickupRouteOf(nullptr));
}

// Only the dropped amounts are added to what the player has: wood 5 + 10 = 15, water 1 + 3 = 4,
// and fire without a drop stays 0.
TEST(ResidenceRules, theDropsJoinThePlayersMaterials) {
    CCRefPtr<PlayerInfo> player(PlayerInfo::create());
    player->setMaterialWood(5);
    player->setMaterialWater(1);
    CCRefPtr<PickupMaterials> pickup(PickupMaterials::create());
    pickup->setd_material_wood(10);
    pickup->setd_material_water(3);
    pickup->setmaterial_wood(999);  // what is in the cat's store does not count
    residence::addMaterialsToPlayer(player.get(), pickup.get());
    EXPECT_EQ(15, player->getMaterialWood());
    EXPECT_EQ(4, player->getMaterialWater());
    EXPECT_EQ(0, player->getMaterialFire());
    // A null pick-up is accepted and leaves the player's materials as they were.
    residence::addMaterialsToPlayer(player.get(), nullptr);
    EXPECT_EQ(15, player->getMaterialWood());
}

}  // namespace
