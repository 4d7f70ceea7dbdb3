// The errand calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include <functional>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CCDictionary.h"
#include "ErrandData.h"
#include "ErrandDataArray.h"
#include "ErrandResultData.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "MyCharacter.h"
#include "MyItem.h"
#include "ServerApiEnvironment.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using namespace std::chrono_literals;

namespace {

// One errand slot as the server sends it: the errand and the log of its run.
constexpr const char* kSlot = R"({
    "errand":{"id":"e-2","errand_type":2,"level":"4","experience":130,"status":1,"character_id":9001},
    "log_errand":{"errand_type":2,"level":4,"experience":130,"status":1,"start_datetime":1711940000,
                  "finish_datetime":1711947200.5,"character_id":"9001","shortcut_stamina":3,
                  "shortcut_datetime":0,"great_success_flag":1,"errand_experience":20,"character_experience":55,
                  "material_wood":1,"material_fire":2,"material_earth":3,"material_metal":4,"material_water":5,
                  "obj_type":2,"obj_id":12,"obj_num":6,"obj_overflow":0,"material_overflow":1}})";

constexpr const char* kPlayer = R"({"stamina":17,"next_heal_second":"200","material_wood":10,"material_earth":30,
    "material_fire":20,"material_metal":40,"material_water":50,"gem":3,"free_gem":4,"money":9999})";

void expectSlot(ErrandData* e) {
    ASSERT_NE(nullptr, e);
    EXPECT_EQ("e-2", e->getid());
    EXPECT_EQ(2, e->geterrand_type());
    EXPECT_EQ(4, e->getlevel());
    EXPECT_EQ(130, e->getexperience());
    EXPECT_EQ(1, e->getstatus());
    EXPECT_EQ("9001", e->getcharacter_id());
    EXPECT_EQ(2, e->getlog_errand_type());
    EXPECT_DOUBLE_EQ(1711940000, e->getlog_start_datetime());
    EXPECT_DOUBLE_EQ(1711947200.5, e->getlog_finish_datetime());
    EXPECT_EQ("9001", e->getlog_character_id());
    EXPECT_EQ(3, e->getlog_shortcut_stamina());
    EXPECT_EQ(1, e->getlog_great_success_flag());
    EXPECT_EQ(55, e->getlog_character_experience());
    EXPECT_EQ(5, e->getlog_material_water());
    EXPECT_EQ("12", e->getlog_obj_id());
    EXPECT_EQ(6, e->getlog_obj_num());
    EXPECT_EQ(1, e->getlog_material_overflow());
}

void expectPlayer(ErrandResultData* r) {
    EXPECT_EQ(17, r->getplayer_stamina());
    EXPECT_EQ(200, r->getplayer_next_heal_second());
    EXPECT_EQ(10, r->getplayer_material_wood());
    EXPECT_EQ(20, r->getplayer_material_fire());
    EXPECT_EQ(30, r->getplayer_material_earth());
    EXPECT_EQ(40, r->getplayer_material_metal());
    EXPECT_EQ(50, r->getplayer_material_water());
    EXPECT_EQ(3, r->getplayer_gem());
    EXPECT_EQ(4, r->getplayer_free_gem());
    EXPECT_EQ(9999, r->getplayer_money());
}

std::string reply(const std::string& value) { return R"({"code":10000,"time":5,"value":)" + value + "}"; }

class ErrandCalls : public lvtest::ServerCallTest {
protected:
    void SetUp() override {
        ServerCallTest::SetUp();
        GameManager::sharedGameManager()->setResVersion(7);
    }
};

}  // namespace

TEST_F(ErrandCalls, eachCallSendsCounterZeroAndItsNumbersAsDecimalTextWithTheBusyIndicator) {
    struct Case {
        const char* method;
        std::function<void()> request;
        std::vector<std::string> own;
    };
    Receiver* r = receiver.get();
    const Case cases[] = {
        {"ErrandService.getAllStatus", [&] { loader()->requestGetErrandAllStatus(r, cb()); }, {}},
        {"ErrandService.startErrand", [&] { loader()->requestStartErrand(r, cb(), 3, 5, 120, "777", 1); },
         {"3", "5", "120", "777", "1"}},
        {"ErrandService.shortcutErrand", [&] { loader()->requestShortcutErrand(r, cb(), 1, 2, 0); }, {"1", "2", "0"}},
        {"ErrandService.finishErrand", [&] { loader()->requestFinishErrand(r, cb(), 2, 10, -1); }, {"2", "10", "-1"}},
    };
    AmfLoader::saveSeqCount(0, 30);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        env.gateway().inject(c.method, {GatewayFault::Delay, 1, 300ms});
        c.request();
        for (int i = 0; i < 5; ++i) env.frame(0.25f);
        EXPECT_TRUE(loader()->isIndicatorShown());
        ASSERT_TRUE(replied(++n));
        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        ASSERT_GE(calls[0].argCount(), 5u);
        EXPECT_EQ((std::vector<std::string>{"p1", "s1", "14", "7", std::to_string(29 + n)}),
                  (std::vector<std::string>{calls[0].arg(0), calls[0].arg(1), calls[0].arg(2), calls[0].arg(3),
                                            calls[0].arg(4)}));
        EXPECT_EQ(c.own, ownArguments(calls[0]));
    }
    EXPECT_EQ(34, AmfLoader::getSeqCount(0));
}

TEST_F(ErrandCalls, allErrandsAreTheValuesMembersByNameOrThreeIdleSlotsWithoutAValue) {
    auto* all = answer<ErrandDataArray>("ErrandService.getAllStatus", R"({"code":10000})",
                                        [&] { loader()->requestGetErrandAllStatus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, all);
    CCDictionary* slots = all->getErrandData();
    ASSERT_NE(nullptr, slots);
    ASSERT_EQ(3u, slots->count());
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        auto* e = dynamic_cast<ErrandData*>(slots->objectForKey(std::to_string(type)));
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(type, e->geterrand_type());
        EXPECT_EQ(1, e->getlevel());
        EXPECT_EQ(0, e->getexperience());
        EXPECT_EQ(0, e->getstatus());
    }

    all = answer<ErrandDataArray>("ErrandService.getAllStatus",
                                  reply(std::string(R"({"2":)") + kSlot + R"(,"3":null})"),
                                  [&] { loader()->requestGetErrandAllStatus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, all);
    slots = all->getErrandData();
    ASSERT_EQ(2u, slots->count()) << "no defaults beside the reply's slots";
    expectSlot(dynamic_cast<ErrandData*>(slots->objectForKey("2")));
    auto* empty = dynamic_cast<ErrandData*>(slots->objectForKey("3"));
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ("", empty->getid());
    EXPECT_EQ(0, empty->getlevel());
}

TEST_F(ErrandCalls, startAndFinishGiveTheSlotThePlayerAndWhatCameBackTheShortcutOnlyThePlayer) {
    const std::string value = std::string(kSlot).substr(0, std::string(kSlot).size() - 1) + R"(,"player":)" + kPlayer +
                              R"(,"new_character":[{"id":"31","mst_character_id":"1001","level":1,"favorite":0},null,
                                                   {"id":"32","mst_character_id":1002,"level":"3"}],
                                 "item_data":{"mst_item_id":501,"item_num":2}})";

    auto* start = answer<ErrandResultData>("ErrandService.startErrand", reply(value),
                                           [&] { loader()->requestStartErrand(receiver.get(), cb(), 2, 4, 130, "9001", 0); });
    ASSERT_NE(nullptr, start);
    expectSlot(start->geterrand_data());
    expectPlayer(start);
    ASSERT_NE(nullptr, start->getnew_characters());
    ASSERT_EQ(2u, start->getnew_characters()->count());
    auto* second = dynamic_cast<MyCharacter*>(start->getnew_characters()->objectAtIndex(1));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("32", second->getMyCardNo());
    EXPECT_EQ("1002", second->getCharacterId());
    EXPECT_EQ(3, second->getLevel());
    EXPECT_EQ(nullptr, start->getMyItem()) << "only the finish reads the item";

    auto* finish = answer<ErrandResultData>("ErrandService.finishErrand", reply(value),
                                            [&] { loader()->requestFinishErrand(receiver.get(), cb(), 2, 4, 130); });
    ASSERT_NE(nullptr, finish);
    expectSlot(finish->geterrand_data());
    ASSERT_NE(nullptr, finish->getMyItem());
    EXPECT_EQ("501", finish->getMyItem()->getmst_item_id());
    EXPECT_EQ(2, finish->getMyItem()->getitem_num());

    finish = answer<ErrandResultData>("ErrandService.finishErrand", reply(kSlot),
                                      [&] { loader()->requestFinishErrand(receiver.get(), cb(), 2, 4, 130); });
    ASSERT_NE(nullptr, finish);
    EXPECT_EQ(nullptr, finish->getMyItem());
    EXPECT_EQ(nullptr, finish->getnew_characters());

    auto* shortcut = answer<ErrandResultData>("ErrandService.shortcutErrand", reply(value),
                                              [&] { loader()->requestShortcutErrand(receiver.get(), cb(), 2, 4, 130); });
    ASSERT_NE(nullptr, shortcut);
    ASSERT_NE(nullptr, shortcut->geterrand_data());
    EXPECT_EQ("", shortcut->geterrand_data()->getid());
    EXPECT_EQ(0, shortcut->geterrand_data()->getlevel());
    EXPECT_EQ(0.0, shortcut->geterrand_data()->getlog_finish_datetime());
    expectPlayer(shortcut);
    EXPECT_EQ(nullptr, shortcut->getnew_characters());
}

TEST_F(ErrandCalls, noReplyGivesNullAndARefusedReplyIsStillRead) {
    env.gateway().inject("ErrandService.finishErrand", {GatewayFault::Http500, -1});
    loader()->requestFinishErrand(receiver.get(), cb(), 1, 1, 0);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(nullptr, receiver->reply.get());

    auto* refused = answer<ErrandResultData>(
        "ErrandService.startErrand", std::string(R"({"code":30000,"message":"busy","value":{"player":)") + kPlayer + "}}",
        [&] { loader()->requestStartErrand(receiver.get(), cb(), 1, 1, 0, "5", 1); });
    ASSERT_NE(nullptr, refused);
    EXPECT_EQ(ServerObject::kStatusCodeError, refused->getStatus());
    expectPlayer(refused);
}
