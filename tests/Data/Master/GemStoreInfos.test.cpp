/*
 * Checks which gem product fills a shop slot, which sale effects the footer announces, when a
 * store campaign is open, and the cache layout. A product row carries platform, sale type, slot,
 * effect id and campaign id; the answers also draw on the hub's clock, platform, campaign table,
 * purchase counts, effects and settings. Set-up puts clock, platform and campaigns in place, and
 * the tests then change one of these at a time and ask the same table again.
 */
#include "GemStoreInfos.h"

#include <vector>

#include "CCValue.h"
#include "CampaignInfo.h"
#include "ConfigInfos.h"
#include "GemStoreCampaignInfos.h"
#include "MasterTableFixture.h"
#include "PrivilegeEffectInfos.h"
#include "StreamBytes.h"

namespace {

constexpr double kNow = 5000;

// The columns of a product row that the tests vary. A sale of 0 marks a regular product, slot
// becomes display_order, and an empty campaign means that the row names none.
struct Product {
    const char* id;
    int os;
    int sale;
    int slot;
    int effect;
    const char* campaign;
};

std::string products(const std::vector<Product>& rows) {
    std::string json = R"({"mst_gem_store":[)";
    for (const Product& p : rows) {
        // Only a finished row ends in a closing brace, so the first row gets no comma before it.
        if (json.back() == '}') json += ",";
        json += std::string("{\"id\":\"") + p.id + R"(","gem_amount":60,"os":)" + std::to_string(p.os) +
                R"(,"price":300,"icon_file":"gem.png","product_id":"pid.)" + p.id + R"(","sale_type":)" +
                std::to_string(p.sale) + ",\"display_order\":" + std::to_string(p.slot) +
                ",\"mst_privilege_effect_id\":" + std::to_string(p.effect) +
                ",\"mst_gem_store_campaign_id\":\"" + p.campaign + "\"}";
    }
    return json + "]}";
}

// Around kNow = 5000 the first campaign is on its last second and still open, the second ended a
// second earlier, and the third starts right now. A limit_num of 0 means no limit.
const char* kCampaigns = R"({"mst_gem_store_campaign":{
    "run":{"id":"run","limit_num":0,"start_datetime":4000,"finish_datetime":5000},
    "over":{"id":"over","limit_num":0,"start_datetime":4000,"finish_datetime":4999},
    "limited":{"id":"limited","limit_num":2,"start_datetime":5000,"finish_datetime":6000}}})";

class GemStoreInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCurrentTime(kNow);
        // Rows with another os value are passed over, so the rows marked 1 stay hidden until a
        // test switches the platform.
        hub()->setOs(2);
        hub()->setGemStoreCampaignInfos(load<GemStoreCampaignInfos>("mst_gem_store_campaign", kCampaigns));
    }
    // Replaces the player's purchase counts per campaign id; a campaign not named here has no
    // count afterwards.
    static void bought(std::initializer_list<std::pair<const char*, int>> counts) {
        CampaignInfo* info = CampaignInfo::create();
        CCDictionary* store = CCDictionary::create();
        for (const auto& [id, n] : counts) store->setObject(CCInteger::create(n), id);
        info->setstore_campaign(store);
        hub()->setMyCampaignInfo(info);
    }
    // The id is kept in a static string so that the returned pointer outlives the call. The next
    // call overwrites it, so compare a result before asking for another slot.
    static const char* shown(GemStoreInfos* table, int slot) {
        GemStoreInfo* row = table->getDisplayedGemStoreInfoByDisplayOrder(slot);
        static std::string id;
        id = row ? row->getid() : "none";
        return id.c_str();
    }
};

TEST_F(GemStoreInfosTest, aSlotShowsItsRunningCampaignElseItsLastRegularProduct) {
    // Slot 1 has no open campaign row for this platform and falls back to a2, the later of its
    // regular products. In slot 2 the first running campaign row, b2, wins over b3 and over the
    // regular rows. Slot 3 holds nothing but a row with an unknown campaign, so it stays empty.
    GemStoreInfos* table =
        load<GemStoreInfos>("mst_gem_store", products({
                                                 {"a1", 2, 0, 1, 0, ""},
                                                 {"a2", 2, 0, 1, 0, ""},
                                                 {"a3", 2, 1, 1, 0, "over"},  // its window has passed
                                                 {"a4", 1, 0, 1, 0, ""},      // another platform's row
                                                 {"b1", 2, 0, 2, 0, ""},
                                                 {"b2", 2, 1, 2, 0, "run"},
                                                 {"b3", 2, 1, 2, 0, "run"},
                                                 {"b4", 2, 0, 2, 0, ""},
                                                 {"c1", 2, 1, 3, 0, "nope"},  // an unknown campaign
                                                 {"d1", 2, 1, 4, 0, "limited"},
                                                 {"d2", 2, 0, 4, 0, ""},
                                             }));
    ASSERT_NE(nullptr, table);
    bought({{"limited", 1}});
    EXPECT_STREQ("a2", shown(table, 1));
    EXPECT_STREQ("b2", shown(table, 2));
    EXPECT_STREQ("none", shown(table, 3));
    // One of the two allowed purchases is made, so the campaign row still holds the slot; the
    // second purchase hands it to the regular product.
    EXPECT_STREQ("d1", shown(table, 4));
    bought({{"limited", 2}});
    EXPECT_STREQ("d2", shown(table, 4)) << "the campaign's purchases are used up";
    // With no campaign table no campaign row can be open, so slot 2 falls back to its last regular
    // product, b4 and not b1.
    hub()->setGemStoreCampaignInfos(nullptr);
    EXPECT_STREQ("b4", shown(table, 2)) << "no campaign table";
    EXPECT_STREQ("none", shown(table, 5));
}

TEST_F(GemStoreInfosTest, theFooterAnnouncesSaleEffectsOnceEachByIdThenTheItemStores) {
    // Two rows share effect 3, and effect 1 comes from sale type 2, so any sale type here other
    // than 0 counts. Passed over are s4 for its platform, s5 as a regular product, s6 because its
    // effect has type 3, and s7 because effect 8 has no row.
    GemStoreInfos* table = load<GemStoreInfos>("mst_gem_store", products({{"s1", 2, 1, 1, 3, ""},
                                                                          {"s2", 2, 2, 2, 1, ""},
                                                                          {"s3", 2, 1, 3, 3, ""},
                                                                          {"s4", 1, 1, 4, 5, ""},
                                                                          {"s5", 2, 0, 5, 5, ""},
                                                                          {"s6", 2, 1, 6, 6, ""},
                                                                          {"s7", 2, 1, 7, 8, ""}}));
    ASSERT_NE(nullptr, table);
    EXPECT_TRUE(table->getFooterEffects().empty()) << "no privilege-effect table";
    hub()->setPrivilegeEffectInfos(
        load<PrivilegeEffectInfos>("mst_privilege_effect", R"({"mst_privilege_effect":[
        {"id":"1","effect_type":2,"effect_num":10},{"id":"3","effect_type":2,"effect_num":30},
        {"id":"5","effect_type":2,"effect_num":50},{"id":"6","effect_type":3,"effect_num":60}]})"));
    // The order is that of the effect ids, 1 before 3, although the table names 3 first, and the
    // repeated 3 gives one entry.
    EXPECT_EQ((std::vector<int>{10, 30}), table->getFooterEffects());

    // Writes an enciphered settings file and loads it, since the settings are read from a file.
    // The first setting opens or closes the item store; the second names effect 5, whose number is
    // 50.
    auto useItemStore = [&](int open) {
        hub()->setConfigs(ConfigInfos::deserialize(m_dir.write(
            "json/mst_config.enc",
            SOutil::encipherWhole(
                R"({"mst_config":{"ITEM_STORE":{"config_key":"ITEM_STORE","int_value":)" +
                    std::to_string(open) +
                    R"(},"ITEM_STORE_EFFECT_ID":{"config_key":"ITEM_STORE_EFFECT_ID","int_value":5}}})",
                kKey))));
    };
    useItemStore(1);
    EXPECT_EQ((std::vector<int>{10, 30, 50}), table->getFooterEffects());
    useItemStore(0);
    EXPECT_EQ((std::vector<int>{10, 30}), table->getFooterEffects());
    // On platform 1 the one sale row is s4, with effect 5. The item store is closed at this point,
    // so the 50 comes from that row and not from the settings.
    hub()->setOs(1);
    EXPECT_EQ((std::vector<int>{50}), table->getFooterEffects());
    EXPECT_TRUE(GemStoreInfos::create()->getFooterEffects().empty());
}

TEST_F(GemStoreInfosTest, aCampaignIsAvailableInItsPeriodUnderItsLimitAndItsRestCanGoNegative) {
    GemStoreCampaignInfos* campaigns = hub()->getGemStoreCampaignInfos();
    ASSERT_NE(nullptr, campaigns);
    GemStoreCampaignInfo* unlimited = campaigns->getGemStoreCampaignInfoById("run");
    GemStoreCampaignInfo* limited = campaigns->getGemStoreCampaignInfoById("limited");
    GemStoreCampaignInfo* over = campaigns->getGemStoreCampaignInfoById("over");
    ASSERT_TRUE(unlimited && limited && over);

    // No purchase record has been set yet. A campaign without a limit does not need one, but a
    // limited one is closed without it, and the rest is 0 for both.
    EXPECT_TRUE(unlimited->isAvailable()) << "unlimited needs no counters";
    EXPECT_FALSE(limited->isAvailable()) << "limited without counters";
    EXPECT_EQ(0, limited->getRestCount());
    EXPECT_EQ(0, unlimited->getRestCount());

    // The rest is limit minus purchases: 0 - 2 gives -2 for the unlimited campaign, which stays
    // open, and 2 - 1 gives 1. So the rest must not be used to tell whether an unlimited campaign
    // is open.
    bought({{"run", 2}, {"limited", 1}});
    EXPECT_TRUE(unlimited->isAvailable());
    EXPECT_EQ(-2, unlimited->getRestCount());
    EXPECT_TRUE(limited->isAvailable());
    EXPECT_EQ(1, limited->getRestCount());
    EXPECT_FALSE(over->isAvailable());
    // An empty record differs from no record: the limited campaign now has its full 2 left, where
    // without a record it had 0.
    bought({});
    EXPECT_EQ(2, limited->getRestCount()) << "no purchase recorded counts 0";
    bought({{"limited", 2}});
    EXPECT_FALSE(limited->isAvailable());
    EXPECT_EQ(nullptr, campaigns->getGemStoreCampaignInfoById("nope"));
}

TEST_F(GemStoreInfosTest, theCacheWritesThePrivilegeEffectBeforeTheSaleTypeAndTheSlot) {
    GemStoreInfos* table = load<GemStoreInfos>("mst_gem_store", products({{"p", 2, 1, 4, 9, "run"}}));
    ASSERT_NE(nullptr, table);
    // Effect 9, sale type 1 and slot 4 are three different numbers standing side by side, so a
    // swap of any two changes the bytes. In the JSON the effect comes after the other two.
    const std::string expected = lvtest::StreamBytes()
                                     .container(1)
                                     .str("p")
                                     .i32(60)
                                     .i32(2)
                                     .i32(300)
                                     .str("gem.png")
                                     .str("pid.p")
                                     .i32(9)
                                     .i32(1)
                                     .i32(4)
                                     .str("run")
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(streamOf(table)));
    auto* row = static_cast<GemStoreInfo*>(reload(table)->getmst_gem_store()->objectAtIndex(0));
    EXPECT_EQ(4, row->getdisplay_order());
    EXPECT_EQ(9, row->getmst_privilege_effect_id());
    // The cached row holds just the campaign id; the campaign itself is looked up in the table
    // that set-up put on the hub.
    ASSERT_NE(nullptr, row->getGemStoreCampaignInfo());
    EXPECT_EQ("run", row->getGemStoreCampaignInfo()->getid());
    // Campaigns are cached as a dictionary: the key, a presence mark, then the id once more, the
    // limit and the two dates.
    EXPECT_EQ(
        lvtest::StreamBytes().container(1).str("run").present().str("run").i32(0).f64(4000).f64(5000).bytes(),
        streamOf(load<GemStoreCampaignInfos>("one", R"({"mst_gem_store_campaign":{
                  "run":{"id":"run","limit_num":0,"start_datetime":4000,"finish_datetime":5000}}})")));
}

}  // namespace
