// The all-user-data chain against the loopback gateway.

#include <gtest/gtest.h>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "BookList.h"
#include "CallbackRecorder.h"
#include "ErrandDataArray.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "MyItemArray.h"
#include "MyNormalGachaLogs.h"
#include "MyPartyArray.h"
#include "PlayerInfo.h"
#include "ServerApiEnvironment.h"
#include "UserInfo.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

const std::vector<std::string> kSteps = {
    "PlayerService.getNowPlayerStatusAll",
    "CharacterService.getMyParty",
    "CharacterService.getMyCharacter",
    "QuestService.getQuestDetail",
    "InformationService.getBookList",
    "GachaService.getMyNormalGachaLog",
    "PlayerService.getNextSequnece",
    "CharacterService.getMyBond",
    "SerialcodeService.checkProcInvitationCode",
    "GachaService.getMyNormalGachaLogOnBookmark",
    "ErrandService.getAllStatus",
    "PlayerService.getCampaignInfo",
    "ItemService.getMyItem",
};

class ChainCalls : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = Receiver::create();
        env.gateway().setFallback([](const GatewayCall&) { return lvgateway::amf(R"({"code":10000,"value":{}})"); });
        env.gateway().onJson("PlayerService.getNowPlayerStatusAll", R"({"code":10000,"value":{"name":"chain","level":8}})");
    }
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const GatewayCall& call : env.gateway().calls())
            if (call.httpMethod == "POST") out.push_back(call.target);
        return out;
    }
    bool done(Receiver* r) {
        return env.framesUntil([&] { return r->calls >= 1; });
    }

    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace

TEST_F(ChainCalls, allUserDataRunsItsThirteenStepsInOrderAndStoresEachInTheHub) {
    // Status 10001 in the middle counts as success.
    env.gateway().onJson("CharacterService.getMyBond", R"({"code":10001,"value":{}})");
    GameManager* hub = GameManager::sharedGameManager();
    env.loader()->requestAllUserData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    EXPECT_EQ(kSteps, targets());
    EXPECT_EQ(1, receiver->calls);
    EXPECT_NE(nullptr, receiver->as<MyItemArray>()) << "the caller gets the last step's reply";
    EXPECT_EQ(receiver->as<MyItemArray>(), hub->getMyItemArray());
    ASSERT_NE(nullptr, env.user()->getPlayerInfo());
    EXPECT_EQ("chain", env.user()->getPlayerInfo()->getName());
    EXPECT_NE(nullptr, hub->getMyParties());
    EXPECT_NE(nullptr, hub->getMyCharacters());
    EXPECT_NE(nullptr, hub->getMyQuestData());
    EXPECT_NE(nullptr, hub->getMyBookList());
    EXPECT_NE(nullptr, hub->getMyBonds());
    EXPECT_NE(nullptr, hub->getMyInvitaion());
    EXPECT_NE(nullptr, hub->getMyRecipeLogs());
    EXPECT_NE(nullptr, hub->getMyErrandData());
    EXPECT_NE(nullptr, hub->getMyCampaignInfo());
    // The picture book asks with number 0.
    EXPECT_EQ("0", env.gateway().callsTo("InformationService.getBookList").at(0).arg(5));
}

TEST_F(ChainCalls, aRefusedStepEndsTheChainWithItsReplyAndTheNextRunStartsAtTheFirstStep) {
    env.gateway().onJson("InformationService.getBookList", R"({"code":30000,"message":"no"})");
    GameManager* hub = GameManager::sharedGameManager();
    hub->setMyNormalGachaLogs(nullptr);
    env.loader()->requestAllUserData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    ASSERT_NE(nullptr, receiver->as<BookList>());
    EXPECT_EQ(ServerObject::kStatusCodeError, receiver->as<BookList>()->getStatus());
    EXPECT_EQ(std::vector<std::string>(kSteps.begin(), kSteps.begin() + 5), targets());
    EXPECT_EQ(nullptr, hub->getMyNormalGachaLogs()) << "nothing after the refused step is stored";

    env.gateway().clearCalls();
    env.gateway().onJson("InformationService.getBookList", R"({"code":10000,"value":{"book_list":[1001]}})");
    CCRefPtr<Receiver> again = Receiver::create();
    env.loader()->requestAllUserData(again.get(), cb());
    ASSERT_TRUE(done(again.get()));
    EXPECT_EQ(kSteps, targets());
    EXPECT_EQ(1, receiver->calls) << "the first caller is not called again";
}

TEST_F(ChainCalls, aStepWithoutAnyReplyEndsTheChainWithNull) {
    env.gateway().inject("CharacterService.getMyCharacter", {GatewayFault::Http500, -1});
    env.loader()->requestAllUserData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    EXPECT_EQ(1, receiver->calls);
    EXPECT_EQ(nullptr, receiver->reply.get());
    EXPECT_TRUE(env.gateway().callsTo("QuestService.getQuestDetail").empty());
}

TEST_F(ChainCalls, twoRunsAtOnceEachGoThroughEveryStepAndCallTheirOwnCallerOnce) {
    CCRefPtr<Receiver> other = Receiver::create();
    env.loader()->requestAllUserData(receiver.get(), cb());
    env.loader()->requestAllUserData(other.get(), cb());
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls >= 1 && other->calls >= 1; }));
    for (int i = 0; i < 10; ++i) env.frame();
    EXPECT_EQ(1, receiver->calls);
    EXPECT_EQ(1, other->calls);
    EXPECT_NE(nullptr, receiver->as<MyItemArray>());
    EXPECT_NE(nullptr, other->as<MyItemArray>());
    for (const std::string& step : kSteps) EXPECT_EQ(2u, env.gateway().callsTo(step).size()) << step;
}
