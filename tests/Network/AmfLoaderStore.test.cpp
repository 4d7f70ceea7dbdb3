// The store, item and player-status calls against the loopback gateway.

#include <gtest/gtest.h>

#include <functional>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "MyItem.h"
#include "MyCharacter.h"
#include "MyExchangeInfo.h"
#include "MyItemArray.h"
#include "PickupMaterials.h"
#include "PlayerInfo.h"
#include "ServerApiEnvironment.h"
#include "ServerCallTest.h"
#include "UserInfo.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using namespace std::chrono_literals;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

using lvtest::argumentTexts;

int integerIn(CCDictionary* d, const std::string& key) {
    auto* n = d ? dynamic_cast<CCInteger*>(d->objectForKey(key)) : nullptr;
    return n ? n->getValue() : -1;
}

class StoreCalls : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = Receiver::create();
        env.gateway().setFallback([](const GatewayCall&) { return lvgateway::amf(R"({"code":10000,"time":2})"); });
        GameManager::sharedGameManager()->setResVersion(7);
    }
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }
    AmfLoader* loader() { return env.loader(); }
    bool replied(int calls) {
        return env.framesUntil([&] { return receiver->calls >= calls; });
    }

    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace

TEST_F(StoreCalls, eachCallSendsItsNameItsCounterAndItsArgumentsAndCountsItsOwnCounter) {
    struct Case {
        const char* method;
        std::function<void(Receiver*)> request;
        std::vector<std::string> own;
        int sent, counted;
        bool busy;
    };
    Receiver* r = receiver.get();
    const Case cases[] = {
        {"StoreService.buyGemAndroid", [&](Receiver* t) { loader()->procBuyGemAndroid(t, cb(), "{\"o\":1}", "sig"); },
         {"{\"o\":1}", "sig"}, 0, 0, false},
        {"StoreService.buyGemIOS", [&](Receiver* t) { loader()->procBuyGemIOS(t, cb(), "rcpt", "2"); }, {"rcpt", "2"}, 0,
         0, false},
        // The check sends the purchase's counter and counts the general one.
        {"StoreService.buyCheck", [&](Receiver* t) { loader()->requestBuyCheck(t, cb(), "gem_120"); }, {"gem_120"}, 10,
         0, true},
        {"StoreService.buyItem", [&](Receiver* t) { loader()->procBuyItem(t, cb(), "801"); }, {"801"}, 10, 10, true},
        {"StoreService.getAmountThisMonth", [&](Receiver* t) { loader()->procGetAmountThisMonth(t, cb()); }, {}, 0, 0,
         true},
        {"PlayerService.healStamina", [&](Receiver* t) { loader()->procHealStamina(t, cb()); }, {}, 5, 5, true},
        {"PlayerService.extendMaxCharacter", [&](Receiver* t) { loader()->procExtendMaxCharacter(t, cb()); }, {}, 6, 6,
         true},
        {"PlayerService.extendMaxFriend", [&](Receiver* t) { loader()->procExtendMaxFriend(t, cb()); }, {}, 7, 7, true},
        {"PlayerService.getNowPlayerStatusAll", [&](Receiver* t) { loader()->requestGetPlayerData(t, cb()); }, {}, 0, 0,
         false},
        {"PlayerService.levelupMansion",
         [&](Receiver* t) { loader()->requestLevelupMansion(t, cb(), kMansionHotSpring, 3, 1); }, {"4", "3", "1"}, 12,
         12, true},
        {"ItemService.getMyItem", [&](Receiver* t) { loader()->requestGetMyItem(t, cb()); }, {}, 0, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        AmfLoader::saveSeqCount(c.sent, 40 + c.sent);
        AmfLoader::saveSeqCount(c.counted, 40 + c.counted);
        env.gateway().inject(c.method, {GatewayFault::Delay, 1, 300ms});
        c.request(r);
        for (int i = 0; i < 5; ++i) env.frame(0.25f);
        EXPECT_EQ(c.busy, loader()->isIndicatorShown());
        ASSERT_TRUE(replied(++n));
        ASSERT_NE(nullptr, receiver->reply.get());

        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        std::vector<std::string> expected = {"p1", "s1", "14", "7", std::to_string(40 + c.sent)};
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        EXPECT_EQ(expected, argumentTexts(calls[0]));
        EXPECT_EQ(41 + c.counted, AmfLoader::getSeqCount(c.counted));
        if (c.sent != c.counted) {
            EXPECT_EQ(40 + c.sent, AmfLoader::getSeqCount(c.sent)) << "the sent counter stays";
        }
    }
}

TEST_F(StoreCalls, thePlayerStatusFillsEveryFieldFromMixedNumbersAndTexts) {
    env.gateway().onJson("PlayerService.getNowPlayerStatusAll", R"({"code":10000,"time":1711944000,"value":{
        "name":"小明","status":1,"level":"23","experience":4567,"stamina":31.0,"max_stamina":40,"money":120000,
        "material_wood":10,"max_material_wood":500,"material_fire":11,"material_earth":12,"material_metal":13,
        "material_water":14,"max_material_water":600,"gem":5,"free_gem":"7","max_character":120,"max_friend":30,
        "invitation_code":12345,"invitee":0,"max_cost":88,"next_heal_second":240,"invitation_id":"inv-9",
        "main_house_level":3,"bakeneko_level":2,"material_high_unattribute":4,"max_material_high_unattribute":9,
        "mst_store":{"101":{"available":1},"102":{"available":0},"103":{"price":5},"104":null},
        "mst_ranking_ids":["7",8],
        "mst_exchange":{"1":2,"3":"0"}}})");
    loader()->requestGetPlayerData(receiver.get(), cb());
    ASSERT_TRUE(replied(1));
    auto* p = receiver->as<PlayerInfo>();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ("小明", p->getName());
    EXPECT_EQ(1, p->getPlayerStatus());
    EXPECT_EQ(23, p->getLevel());
    EXPECT_EQ(31, p->getStamina());
    EXPECT_EQ(7, p->getFreeGem());
    EXPECT_EQ("12345", p->getInvitationCode());
    EXPECT_EQ("inv-9", p->getinvitation_id());
    EXPECT_EQ(500, p->getMaxMaterialWood());
    EXPECT_EQ(14, p->getMaterialWater());
    EXPECT_EQ(3, p->getmain_house_level());
    EXPECT_EQ(2, p->getbakeneko_level());
    EXPECT_EQ(9, p->getmax_material_high_unattribute());
    EXPECT_EQ(240, p->getNextHealSecond());
    ASSERT_NE(nullptr, p->getmst_store());
    EXPECT_EQ(2u, p->getmst_store()->count()) << "entries without \"available\" are left out";
    EXPECT_EQ(1, integerIn(p->getmst_store(), "101"));
    EXPECT_EQ(0, integerIn(p->getmst_store(), "102"));
    ASSERT_NE(nullptr, p->getmst_ranking_ids());
    EXPECT_EQ(2u, p->getmst_ranking_ids()->count());
    EXPECT_EQ(2, integerIn(p->getmst_exchange(), "1"));
    EXPECT_EQ(0, integerIn(p->getmst_exchange(), "3"));

    // A player without "mst_exchange" still gets an empty exchange dictionary; nothing else is required.
    env.gateway().onJson("PlayerService.getNowPlayerStatusAll", R"({"code":10000,"value":{"level":2}})");
    loader()->requestGetPlayerData(receiver.get(), cb());
    ASSERT_TRUE(replied(2));
    p = receiver->as<PlayerInfo>();
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, p->getmst_exchange());
    EXPECT_EQ(0u, p->getmst_exchange()->count());
    EXPECT_EQ(nullptr, p->getmst_store());
    EXPECT_EQ("", p->getName());
}

TEST_F(StoreCalls, aMansionLevelUpUpdatesTheHeldPlayerInPlaceOnlyWhenTheReplyHasAPlayer) {
    CCRefPtr<PlayerInfo> held = PlayerInfo::create();
    held->setMoney(100);
    held->setLevel(9);
    env.user()->setPlayerInfo(held);

    env.gateway().onJson("PlayerService.levelupMansion", R"({"code":10000,"value":{"other":1}})");
    loader()->requestLevelupMansion(receiver.get(), cb(), kMansionMainHouse, 2, 0);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(100, held->getMoney());

    env.gateway().onJson("PlayerService.levelupMansion",
                         R"({"code":10000,"value":{"player":{"money":40,"main_house_level":2}}})");
    loader()->requestLevelupMansion(receiver.get(), cb(), kMansionMainHouse, 2, 0);
    ASSERT_TRUE(replied(2));
    EXPECT_EQ(held.get(), env.user()->getPlayerInfo());
    EXPECT_EQ(40, held->getMoney());
    EXPECT_EQ(2, held->getmain_house_level());
    EXPECT_EQ(9, held->getLevel()) << "keys the reply lacks stay";
}

TEST_F(StoreCalls, theOwnedItemsAreTheReplysListAndNoReplyGivesNull) {
    env.gateway().onJson("ItemService.getMyItem",
                         R"({"code":10000,"value":{"item_data":[{"mst_item_id":501,"item_num":"3"},null,
                                                                 {"mst_item_id":"502","item_num":1}]}})");
    loader()->requestGetMyItem(receiver.get(), cb());
    ASSERT_TRUE(replied(1));
    auto* items = receiver->as<MyItemArray>();
    ASSERT_NE(nullptr, items);
    ASSERT_NE(nullptr, items->getMyItems());
    ASSERT_EQ(2u, items->getMyItems()->count());
    ASSERT_NE(nullptr, items->getMyItemById("501"));
    EXPECT_EQ(3, items->getMyItemById("501")->getitem_num());

    env.gateway().onJson("ItemService.getMyItem", R"({"code":10000,"value":{}})");
    loader()->requestGetMyItem(receiver.get(), cb());
    ASSERT_TRUE(replied(2));
    ASSERT_NE(nullptr, receiver->as<MyItemArray>()->getMyItems());
    EXPECT_EQ(0u, receiver->as<MyItemArray>()->getMyItems()->count());

    env.gateway().inject("ItemService.getMyItem", {GatewayFault::Http500, -1});
    loader()->requestGetMyItem(receiver.get(), cb());
    ASSERT_TRUE(replied(3));
    EXPECT_EQ(nullptr, receiver->reply.get());
}

namespace {

class PickupAndExchangeCalls : public lvtest::ServerCallTest {};

}  // namespace

TEST_F(PickupAndExchangeCalls, thePickUpSendsCounterZeroAndTheExchangeItsOwnCounterAndTheIdsAsOneList) {
    Receiver* r = receiver.get();
    expectCall({"PlayerService.bakenekoPickupMaterial", [&] { loader()->requestPickupMaterial(r, cb()); }, {}, 0, 0, true});
    expectCall({"ExchangeService.exchangeItem", [&] { loader()->requestExchangeItem(r, cb(), "6", {"11", "12"}); },
                {"6", "[11,12]"}, 14, 14, true});
}

TEST_F(PickupAndExchangeCalls, thePickUpReadsTheAmountsFromThePlayerAndTheNextTimeFromTheValue) {
    auto* picked = answer<PickupMaterials>("PlayerService.bakenekoPickupMaterial", R"({"code":10000,"value":{
        "player":{"material_wood":130,"d_material_wood":10,"material_fire":"85","d_material_fire":5,"d_material_water":0,
                  "next_pickup_time":1},
        "next_pickup_time":1711947600.5}})",
                                           [&] { loader()->requestPickupMaterial(receiver.get(), cb()); });
    ASSERT_NE(nullptr, picked);
    EXPECT_EQ(130, picked->getMaterialCount(kAttributeWood));
    EXPECT_EQ(10, picked->getDropMaterialCount(kAttributeWood));
    EXPECT_EQ(85, picked->getmaterial_fire());
    EXPECT_EQ(5, picked->getd_material_fire());
    EXPECT_EQ(0, picked->getmaterial_water());
    EXPECT_DOUBLE_EQ(1711947600.5, picked->getnext_pickup_time()) << "the value's time, not the player's";

    env.gateway().inject("PlayerService.bakenekoPickupMaterial", {GatewayFault::Http500, -1});
    const int before = receiver->calls;
    loader()->requestPickupMaterial(receiver.get(), cb());
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(nullptr, receiver->reply.get());
}

TEST_F(PickupAndExchangeCalls, anExchangeReadsTheWalletTheOfferAndWhatWasAddedAndRemoved) {
    CCRefPtr<PlayerInfo> held = PlayerInfo::create();
    held->setMoney(9000);
    held->setMaterialEarth(33);
    env.user()->setPlayerInfo(held);
    auto* trade = answer<MyExchangeInfo>("ExchangeService.exchangeItem", R"({"code":10000,"value":{
        "player":{"money":"8000","material_wood":1,"material_fire":2,"material_metal":4,"material_water":5,
                  "material_high_wood":6,"material_high_fire":7,"material_high_earth":8,"material_high_metal":9,
                  "material_high_water":10,"material_high_unattribute":11},
        "mst_exchange":[{"mst_exchange_id":5,"count":1},null,{"mst_exchange_id":"6","count":"2"}],
        "character_data_add":{"77":{"id":"77","mst_character_id":"1301","level":1}},
        "character_data_remove":{"11":{"id":"11"},"12":{"id":"12"}},
        "item_data_add":{"a":{"mst_item_id":601,"item_num":1}},
        "item_data_remove":{"501":3},
        "presentbox":1}})",
                                         [&] { loader()->requestExchangeItem(receiver.get(), cb(), "6", {"11", "12"}); });
    ASSERT_NE(nullptr, trade);
    EXPECT_EQ(8000, trade->getMoney());
    EXPECT_EQ(1, trade->getMaterialWood());
    EXPECT_EQ(33, trade->getMaterialEarth()) << "a material the reply lacks keeps the player's amount";
    EXPECT_EQ(11, trade->getMaterialHighUnattribute());
    EXPECT_EQ(10, trade->getMaterialHighWater());
    EXPECT_EQ("6", trade->getExchangeID()) << "the last offer wins";
    EXPECT_EQ(2, trade->getExchangeCount());
    ASSERT_NE(nullptr, trade->getCharacterDicAdd());
    auto* added = dynamic_cast<MyCharacter*>(trade->getCharacterDicAdd()->objectForKey("77"));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ("1301", added->getCharacterId());
    EXPECT_EQ(2u, trade->getCharacterDicRemove()->count());
    auto* gained = dynamic_cast<MyItem*>(trade->getItemDicAdd()->objectForKey("a"));
    ASSERT_NE(nullptr, gained);
    EXPECT_EQ("601", gained->getmst_item_id());
    auto* spent = dynamic_cast<MyItem*>(trade->getItemDicRemove()->objectForKey("501"));
    ASSERT_NE(nullptr, spent);
    EXPECT_EQ("501", spent->getmst_item_id()) << "a removed item's id is its member name";
    EXPECT_EQ(3, spent->getitem_num());
    EXPECT_EQ(1, trade->getPresentbox());

    // Refused: the trade keeps the wallet as it was and the exchange counter still counts.
    const int counter = AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyExchange);
    trade = answer<MyExchangeInfo>("ExchangeService.exchangeItem", R"({"code":30000})",
                                   [&] { loader()->requestExchangeItem(receiver.get(), cb(), "6", {}); });
    ASSERT_NE(nullptr, trade);
    EXPECT_EQ(ServerObject::kStatusCodeError, trade->getStatus());
    EXPECT_EQ(9000, trade->getMoney());
    EXPECT_EQ(nullptr, trade->getCharacterDicAdd());
    EXPECT_EQ(counter + 1, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyExchange));
}
