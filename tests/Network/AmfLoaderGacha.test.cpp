// The summon calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include <functional>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "GachaInformation.h"
#include "LoopbackGateway.h"
#include "MyCharacter.h"
#include "MyGemGacha.h"
#include "MyNormalGacha.h"
#include "MyNormalGachaLog.h"
#include "ServerApiEnvironment.h"

using lvgateway::GatewayCall;

namespace {

// Runs the summon requests of AmfLoader against a gateway that records what it was sent and
// returns prepared replies. The first test walks a table of requests and compares the arguments
// each call adds, the counter value it carries and the counter that goes up afterwards. The second
// covers a request that ends before anything is sent, and the third reads replies into their
// result objects. The tests share the fixture's receiver, whose call count tells when a request
// has ended, so a test waits for that count before it looks at the gateway or the reply.
class GachaCalls : public lvtest::ServerCallTest {};

}  // namespace

TEST_F(GachaCalls, eachSummonSendsAndCountsItsOwnCounter) {
    struct Case {
        const char* method;
        std::function<void()> request;
        std::vector<std::string> own;
        // Numbers of two counters: the one whose value must go out with the call, and the one that
        // must go up once the reply is in.
        int sent, counted;
    };
    Receiver* r = receiver.get();
    // An empty campaign is left out of the single gem pull, which sends just "0", whereas the
    // content page does send its empty text. Collaboration id 7 goes with counter 107.
    const Case cases[] = {
        {"GachaService.NormalGacha", [&] { loader()->requestNormalGacha(r, cb(), 10, 20, 0, 5, 1); },
         {"10", "20", "0", "5", "1"}, 11, 11},
        {"GachaService.GemGacha", [&] { loader()->requestRareOneGacha(r, cb(), ""); }, {"0"}, 8, 8},
        {"GachaService.GemGacha", [&] { loader()->requestRareTenGacha(r, cb(), "c5"); }, {"1", "c5"}, 9, 9},
        {"GachaService.CollaborationGacha",
         [&] { loader()->requestCollaborationGacha(r, cb(), CCString::create("7"), "c2"); }, {"7", "c2"}, 107, 107},
        // The tutorial summon sends its own counter and shares the single pull's end, which counts 8.
        {"GachaService.TutorialGacha", [&] { loader()->requestTutorialRareOneGacha(r, cb()); }, {}, 13, 8},
        {"GachaService.GachaContent", [&] { loader()->requestGachaContent(r, cb(), 2, ""); }, {"2", ""}, 0, 0},
        {"GachaService.tweetRecipe", [&] { loader()->requestTweetRecipe(r, cb()); }, {}, 0, 0},
    };
    // The receiver's call count runs on through the loop, so each row waits for one more than the
    // rows before it.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // GemGacha has two rows; without clearing, the second would find two recorded calls and
        // fail the check for exactly one.
        env.gateway().clearCalls();
        AmfLoader::saveSeqCount(c.sent, 50);
        AmfLoader::saveSeqCount(c.counted, 60);
        // When both numbers name the same counter, the save of 60 has just overwritten the 50, so
        // 50 is stored again. The tutorial row keeps both values: counter 13 holds 50 and counter
        // 8 holds 60, so 50 is sent and counter 8 ends at 61.
        if (c.sent == c.counted) AmfLoader::saveSeqCount(c.sent, 50);
        c.request();
        ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > n; }));
        ++n;
        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        // Index 4 is the last of the five common arguments and carries the counter; a call's own
        // arguments start at index 5.
        EXPECT_EQ("50", calls[0].arg(4));
        EXPECT_EQ(c.own, ownArguments(calls[0]));
        EXPECT_EQ(c.sent == c.counted ? 51 : 61, AmfLoader::getSeqCount(c.counted));
    }
    EXPECT_EQ(50, AmfLoader::getSeqCount(13)) << "the tutorial's own counter is never counted up";
}

TEST_F(GachaCalls, aCollaborationSummonWhoseIdIsNoNumberIsNotSentAndEndsWithNoReply) {
    // This is the counter that id 0 would use. Reading "abc" as the number 0 would send the call
    // and move this counter to 51.
    AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyCollaborationGachaBase, 50);
    loader()->requestCollaborationGacha(receiver.get(), cb(), CCString::create("abc"), "c2");
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > 0; }));
    // The callback still runs for a request that was not sent, so a receiver has to expect a null
    // reply.
    EXPECT_EQ(nullptr, receiver->reply.get());
    EXPECT_TRUE(env.gateway().callsTo("GachaService.CollaborationGacha").empty());
    EXPECT_EQ(50, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyCollaborationGachaBase))
        << "the counter of id 0 is not the one of a text id";
}

TEST_F(GachaCalls, summonRepliesFillTheGemsTheYoukaiTheCampaignsAndTheLog) {
    auto* gem = answer<MyGemGacha>("GachaService.GemGacha", R"({"code":10000,"value":{"player":{"gem":12},
        "character_data":{"41":{"id":"41","mst_character_id":"2001"},"42":null},"gacha_campaign":{"c5":2}}})",
                                   [&] { loader()->requestRareOneGacha(receiver.get(), cb(), ""); });
    ASSERT_NE(nullptr, gem);
    EXPECT_EQ(12, gem->getGem());
    EXPECT_EQ(0, gem->getFreeGem()) << "a missing free_gem stays at its initial value";
    // Member 42 is null and gives no entry, which leaves 41 alone.
    ASSERT_EQ(1u, gem->getCharacterDic()->count());
    EXPECT_EQ("2001", dynamic_cast<MyCharacter*>(gem->getCharacterDic()->objectForKey("41"))->getCharacterId());
    EXPECT_EQ(2, dynamic_cast<CCInteger*>(gem->getGachaCampaignDict()->objectForKey("c5"))->getValue());

    auto* normal = answer<MyNormalGacha>("GachaService.NormalGacha", R"({"code":10000,"value":{
        "player":{"material_wood":90,"material_water":"3"},"log_normal_gacha":{"id":"L9","material_wood":10}}})",
                                         [&] { loader()->requestNormalGacha(receiver.get(), cb(), 10, 0, 0, 0, 0); });
    ASSERT_NE(nullptr, normal);
    EXPECT_EQ(90, normal->getMaterialWood());
    // The amount arrives as the text "3" and is read as a number.
    EXPECT_EQ(3, normal->getMaterialWater());
    ASSERT_NE(nullptr, normal->getMyNormalGachaLog());
    EXPECT_EQ("L9", normal->getMyNormalGachaLog()->getid());
    normal = answer<MyNormalGacha>("GachaService.NormalGacha", R"({"code":10000,"value":{"player":{}}})",
                                   [&] { loader()->requestNormalGacha(receiver.get(), cb(), 10, 0, 0, 0, 0); });
    // Without "log_normal_gacha" the log is null, not an empty log object.
    EXPECT_EQ(nullptr, normal->getMyNormalGachaLog());

    auto* page = answer<GachaInformation>("GachaService.GachaContent", R"({"code":10000,"value":{"text":"<p>內容</p>"}})",
                                          [&] { loader()->requestGachaContent(receiver.get(), cb(), 0, ""); });
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("<p>內容</p>", page->getText());
}
