/*
 * Checks summon campaigns: how many summons the player's gems still buy, when a campaign is open,
 * which one is offered, and the cache layout. The table holds the fixed terms, while the used
 * counts, the gems and the clock are read from the hub at each call. The helpers therefore swap
 * those records on the hub and ask the same campaign again. Limit minus used gives the summons
 * left at the campaign price; beyond them the normal price applies.
 */
#include "GemGachaCampaignInfos.h"

#include "CCValue.h"
#include "CampaignInfo.h"
#include "MasterTableFixture.h"
#include "StreamBytes.h"
#include "UserInfo.h"

namespace {

constexpr double kNow = 5000;

class GemGachaCampaignInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCurrentTime(kNow);
    }
    // The id is written twice, as the dictionary key and as a field. By default the period runs
    // from one second before kNow to one second after, so a row is open unless a test passes other
    // dates.
    static std::string row(const char* id, int type, int limit, int gemNum, double start = kNow - 1,
                           double finish = kNow + 1) {
        return std::string("\"") + id + "\":{\"id\":\"" + id +
               "\",\"campaign_type\":" + std::to_string(type) + ",\"limit_num\":" + std::to_string(limit) +
               ",\"gem_num\":" + std::to_string(gemNum) +
               R"(,"limit_rarity":5,"button_image_id":2,"start_datetime":)" + std::to_string(start) +
               ",\"finish_datetime\":" + std::to_string(finish) + "}";
    }
    GemGachaCampaignInfos* campaigns(const std::string& rows) {
        return load<GemGachaCampaignInfos>("mst_gem_gacha_campaign",
                                           "{\"mst_gem_gacha_campaign\":{" + rows + "}}");
    }
    // The player's used counts per campaign id (no counter record when null).
    static void useCounts(std::initializer_list<std::pair<const char*, int>> counts) {
        CampaignInfo* info = CampaignInfo::create();
        CCDictionary* used = CCDictionary::create();
        for (const auto& [id, n] : counts) used->setObject(CCInteger::create(n), id);
        info->setgacha_campaign(used);
        hub()->setMyCampaignInfo(info);
    }
    // Gems come in two purses, paid and free, and the tests split a total between them to show
    // that the sum is what counts.
    static void useGems(int gem, int freeGem) {
        PlayerInfo* player = PlayerInfo::create();
        player->setGem(gem);
        player->setFreeGem(freeGem);
        UserInfo* user = UserInfo::create();
        user->setPlayerInfo(player);
        hub()->setUserInfo(user);
    }
};

TEST_F(GemGachaCampaignInfosTest, summonsAffordableArePaidAtTheCampaignPriceFirstThenAtTheNormalPrice) {
    struct Case {
        int type, limit, used, gemNum, gems, expected;
    };
    // The expected values follow from integer division. Ten summon: one at 25 leaves 100 gems, and
    // 100 / 50 adds 2, making 3. Collaboration: the same 100 gems at 5 each add 20, making 21. A
    // free campaign with two left adds 2 to 10 / 5, making 4. If the gems do not cover what is
    // left of the campaign, they are divided by its price alone.
    const Case cases[] = {
        {0, 3, 1, 3, 20, 4},     // 2 at 3 gems, then (20 - 6) / 5
        {0, 3, 1, 3, 5, 1},      // the campaign's two cost more than the gems: 5 / 3
        {0, 3, 1, 3, 6, 2},      // exactly the campaign's two
        {0, 3, 1, 3, 7, 2},      // one gem over buys no normal summon
        {1, 1, 0, 25, 125, 3},   // a ten summon beyond the campaign costs 50
        {2, 1, 0, 25, 125, 21},  // the collaboration summon's normal price is that of a single
        {0, 3, 3, 3, 20, 4},     // the campaign used up: all at the normal price
        {0, 3, 1, 0, 10, 4},     // a free campaign, then normal
        {0, 3, 1, 0, 0, 0},      // no price and no gems: no division
        {0, 3, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GemGachaCampaignInfos* table = campaigns(row("c", c.type, c.limit, c.gemNum));
        ASSERT_NE(nullptr, table);
        useCounts({{"c", c.used}});
        // For 5 gems this stores 3 paid and 2 free; the subtraction keeps the sum right for odd
        // totals.
        useGems(c.gems - c.gems / 2, c.gems / 2);
        EXPECT_EQ(c.expected, table->getGemGachaCampaignInfoById("c")->getRestGachaCountAll())
            << "type " << c.type << " limit " << c.limit << " used " << c.used << " price " << c.gemNum
            << " gems " << c.gems;
    }
}

TEST_F(GemGachaCampaignInfosTest, aCampaignIsAvailableInItsPeriodWhileSummonsAreLeft) {
    GemGachaCampaignInfos* table =
        campaigns(row("full", 0, 3, 3) + "," + row("open", 0, 3, 3) + "," + row("late", 0, 3, 3, kNow + 1) +
                  "," + row("edge", 0, 3, 3, kNow, kNow) + "," + row("unset", 0, 3, 3));
    ASSERT_NE(nullptr, table);
    useCounts({{"full", 3}, {"open", 2}, {"late", 0}, {"edge", 0}});
    struct Case {
        const char* id;
        bool available;
        int rest;
    };
    // The rest ignores the period: the late campaign has 3 left but is closed until the next
    // second. The edge one starts and ends at kNow and is open, and the unset one has no counter,
    // which counts as 0 used.
    const Case cases[] = {
        {"full", false, 0}, {"open", true, 1}, {"late", false, 3}, {"edge", true, 3}, {"unset", true, 3}};
    for (const Case& c : cases) {
        GemGachaCampaignInfo* campaign = table->getGemGachaCampaignInfoById(c.id);
        ASSERT_NE(nullptr, campaign) << c.id;
        EXPECT_EQ(c.available, campaign->isAvailable()) << c.id;
        EXPECT_EQ(c.rest, campaign->getRestGachaCount()) << c.id;
    }
    // Taking the whole record away reopens the used-up campaign, since the count is looked up
    // again at each call and not kept in the row.
    hub()->setMyCampaignInfo(nullptr);
    EXPECT_TRUE(table->getGemGachaCampaignInfoById("full")->isAvailable()) << "no counters: nothing used";
    EXPECT_EQ(nullptr, table->getGemGachaCampaignInfoById("none"));
}

TEST_F(GemGachaCampaignInfosTest, theFirstAvailableCampaignOfAKindInKeyOrderIsOffered) {
    // Row b stands before a in the JSON, yet a is expected first, so the order of the keys decides
    // and not that of the text.
    GemGachaCampaignInfos* table = campaigns(row("b", 0, 1, 3) + "," + row("a", 0, 1, 3) + "," +
                                             row("c", 1, 1, 30) + "," + row("d", 2, 1, 3, kNow + 5));
    ASSERT_NE(nullptr, table);
    useCounts({});
    ASSERT_NE(nullptr, table->getAvailableGachaOneCampaign());
    EXPECT_EQ("a", table->getAvailableGachaOneCampaign()->getid());
    ASSERT_NE(nullptr, table->getAvailableGachaTenCampaign());
    EXPECT_EQ("c", table->getAvailableGachaTenCampaign()->getid());
    EXPECT_EQ(nullptr, table->getAvailableCollaboCampaign()) << "the collaboration campaign has not begun";
    // With its one summon used, a no longer qualifies and the search goes on to b; once b is used
    // up as well, the answer is null.
    useCounts({{"a", 1}});
    EXPECT_EQ("b", table->getAvailableGachaOneCampaign()->getid());
    useCounts({{"a", 1}, {"b", 1}});
    EXPECT_EQ(nullptr, table->getAvailableGachaOneCampaign());
}

TEST_F(GemGachaCampaignInfosTest, theCacheIsTheRowDictionaryInTheFieldOrder) {
    GemGachaCampaignInfos* table = campaigns(row("c", 1, 3, 25, 10, 20));
    ASSERT_NE(nullptr, table);
    // The id appears twice, first as the key and then, after the presence mark, as the row's first
    // field. The numbers that follow are type 1, limit 3, price 25, rarity limit 5 and image 2,
    // then the dates.
    EXPECT_EQ(lvtest::StreamBytes()
                  .container(1)
                  .str("c")
                  .present()
                  .str("c")
                  .i32(1)
                  .i32(3)
                  .i32(25)
                  .i32(5)
                  .i32(2)
                  .f64(10)
                  .f64(20)
                  .bytes(),
              streamOf(table));
    EXPECT_EQ(25, reload(table)->getGemGachaCampaignInfoById("c")->getgem_num());
}

}  // namespace
