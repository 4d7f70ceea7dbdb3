// The all-user-data chain against the loopback gateway.

#include <gtest/gtest.h>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "BannerInformationDict.h"
#include "BookList.h"
#include "CallbackRecorder.h"
#include "ErrandDataArray.h"
#include "GameManager.h"
#include "Information2Top.h"
#include "InformationArray.h"
#include "LoopbackGateway.h"
#include "MyItemArray.h"
#include "MyNormalGachaLogs.h"
#include "MyPartyArray.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "QuestDataArray.h"
#include "ServerApiEnvironment.h"
#include "UserInfo.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

// The tests compare whole target lists with this one, so both the spelling and the order count. A
// step added, dropped or moved in the loader must be changed here too. The refusal test also cuts
// the list by position and relies on getBookList being the fifth entry.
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

// Shared setup for the chain tests: a gateway on which each step succeeds unless the test scripts
// something else, a receiver that counts its callbacks, and helpers to wait for the end and to
// list what was sent.
class ChainCalls : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = Receiver::create();
        // A method without a reply of its own gets success with an empty value. A test therefore
        // scripts only the steps it cares about, and the rest of the chain still runs through.
        env.gateway().setFallback([](const GatewayCall&) { return lvgateway::amf(R"({"code":10000,"value":{}})"); });
        // The first step needs real content, because tests later look for the name "chain" to
        // prove that this reply reached the user info.
        env.gateway().onJson("PlayerService.getNowPlayerStatusAll", R"({"code":10000,"value":{"name":"chain","level":8}})");
    }
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }
    // Lists the targets in the order the gateway recorded them. Calls with another HTTP method
    // than POST are left out, so the result can be compared directly with the step lists.
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const GatewayCall& call : env.gateway().calls())
            if (call.httpMethod == "POST") out.push_back(call.target);
        return out;
    }
    // Runs frames until the receiver was called at least once and reports whether that happened.
    // It returns at the first callback, so a test that must rule out a second one has to check the
    // count itself.
    bool done(Receiver* r) {
        return env.framesUntil([&] { return r->calls >= 1; });
    }

    // Declared before the receiver on purpose of order: members are destroyed in reverse, so the
    // fixture lets go of its receiver while the environment still exists.
    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace

// Follows one undisturbed run from the first request to the final callback, then looks into the
// hub for what the steps left behind.
TEST_F(ChainCalls, allUserDataRunsItsThirteenStepsInOrderAndStoresEachInTheHub) {
    // Status 10001 in the middle counts as success.
    env.gateway().onJson("CharacterService.getMyBond", R"({"code":10001,"value":{}})");
    GameManager* hub = GameManager::sharedGameManager();
    env.loader()->requestAllUserData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    EXPECT_EQ(kSteps, targets());
    // One callback for thirteen replies: the steps in between report to the chain and not to the
    // caller.
    EXPECT_EQ(1, receiver->calls);
    EXPECT_NE(nullptr, receiver->as<MyItemArray>()) << "the caller gets the last step's reply";
    // Compares pointers, so the caller and the hub must hold the very same object and not two
    // equal ones.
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

// A refusal is a reply with a failure code. It stops the chain, but the caller still receives the
// parsed object of the step that was refused, here a BookList with an error status.
TEST_F(ChainCalls, aRefusedStepEndsTheChainWithItsReplyAndTheNextRunStartsAtTheFirstStep) {
    env.gateway().onJson("InformationService.getBookList", R"({"code":30000,"message":"no"})");
    GameManager* hub = GameManager::sharedGameManager();
    // The hub is shared, so the slot is emptied first. Otherwise an array left there earlier would
    // make the null check below fail without this run having stored anything.
    hub->setMyNormalGachaLogs(nullptr);
    env.loader()->requestAllUserData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    ASSERT_NE(nullptr, receiver->as<BookList>());
    EXPECT_EQ(ServerObject::kStatusCodeError, receiver->as<BookList>()->getStatus());
    // The range covers indexes 0 to 4, from getNowPlayerStatusAll to getBookList. The refused step
    // was sent, the gacha log after it was not.
    EXPECT_EQ(std::vector<std::string>(kSteps.begin(), kSteps.begin() + 5), targets());
    EXPECT_EQ(nullptr, hub->getMyNormalGachaLogs()) << "nothing after the refused step is stored";

    // Without this, targets() would return the five calls of the first run followed by the
    // thirteen of the second, and the comparison with kSteps would fail.
    env.gateway().clearCalls();
    env.gateway().onJson("InformationService.getBookList", R"({"code":10000,"value":{"book_list":[1001]}})");
    // A second receiver keeps the two runs apart: if the loader still held the first caller, its
    // count would rise above 1.
    CCRefPtr<Receiver> again = Receiver::create();
    env.loader()->requestAllUserData(again.get(), cb());
    ASSERT_TRUE(done(again.get()));
    EXPECT_EQ(kSteps, targets());
    EXPECT_EQ(1, receiver->calls) << "the first caller is not called again";
}

// Differs from a refusal in what the caller gets: there is no object to read a status from, so a
// callback must check its argument for null before using it.
TEST_F(ChainCalls, aStepWithoutAnyReplyEndsTheChainWithNull) {
    env.gateway().inject("CharacterService.getMyCharacter", {GatewayFault::Http500, -1});
    env.loader()->requestAllUserData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    EXPECT_EQ(1, receiver->calls);
    EXPECT_EQ(nullptr, receiver->reply.get());
    // getQuestDetail follows getMyCharacter in kSteps, so no call to it means the chain went no
    // further.
    EXPECT_TRUE(env.gateway().callsTo("QuestService.getQuestDetail").empty());
}

// Each run must keep its own position and its own caller. If the two shared a step index, steps
// would be skipped or one receiver would be called twice.
TEST_F(ChainCalls, twoRunsAtOnceEachGoThroughEveryStepAndCallTheirOwnCallerOnce) {
    CCRefPtr<Receiver> other = Receiver::create();
    env.loader()->requestAllUserData(receiver.get(), cb());
    env.loader()->requestAllUserData(other.get(), cb());
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls >= 1 && other->calls >= 1; }));
    // The wait above ends as soon as both counts reach 1. Ten more frames give a surplus callback
    // the chance to arrive before the counts are checked.
    for (int i = 0; i < 10; ++i) env.frame();
    EXPECT_EQ(1, receiver->calls);
    EXPECT_EQ(1, other->calls);
    EXPECT_NE(nullptr, receiver->as<MyItemArray>());
    EXPECT_NE(nullptr, other->as<MyItemArray>());
    // Two runs make two calls per step, so requests of equal kind are not merged. How the runs
    // interleave is left open; only the totals are fixed.
    for (const std::string& step : kSteps) EXPECT_EQ(2u, env.gateway().callsTo(step).size()) << step;
}

namespace {

// The shorter chain for the notices. It has no target in common with kSteps, which lets the mixed
// test further down expect exactly one call of each.
const std::vector<std::string> kInformationSteps = {
    "InformationService.getInformation2",
    "InformationService.getBannerInformation",
    "InformationService.getInformation2Top",
};

// Adds scripted replies for the three information steps and empties their places in the hub, so
// that whatever a test finds there was stored by its own run.
class InformationChain : public ChainCalls {
protected:
    void SetUp() override {
        // Has to come first: it creates the receiver and installs the fallback that the steps not
        // scripted below depend on.
        ChainCalls::SetUp();
        GameManager* hub = GameManager::sharedGameManager();
        hub->setInformationArray(nullptr);
        hub->setBannerInfoDict(nullptr);
        hub->setInformation2Top(nullptr);
        env.gateway().onJson("InformationService.getInformation2",
                             R"({"code":10000,"value":{"mst_information2":[{"id":"1","name":"公告"}]}})");
        env.gateway().onJson("InformationService.getBannerInformation",
                             R"({"code":10002,"value":{"12":{"information2_body_text":"祭典"}}})");
        // The value of this reply is a bare number and not an object; it ends up as the image id,
        // which the next test reads back as 4.
        env.gateway().onJson("InformationService.getInformation2Top", R"({"code":10000,"value":4})");
    }
};

}  // namespace

TEST_F(InformationChain, theNoticesTheBannersAndTheTopPictureAreFetchedInOrderAndKeptInTheHub) {
    GameManager* hub = GameManager::sharedGameManager();
    env.loader()->requestAllInformationData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    EXPECT_EQ(kInformationSteps, targets());
    ASSERT_NE(nullptr, receiver->as<Information2Top>());
    EXPECT_EQ(receiver->as<Information2Top>(), hub->getInformation2Top());
    EXPECT_EQ(4, hub->getInformation2Top()->getimage_id());
    ASSERT_NE(nullptr, hub->getInformationArray());
    EXPECT_EQ(1u, hub->getInformationArray()->getInformations()->count());
    ASSERT_NE(nullptr, hub->getBannerInfoDict()) << "10002 counts as success";
    // "12" is the member name in the banner reply, so the banners are looked up by that name as
    // text.
    EXPECT_NE(nullptr, hub->getBannerInfoDict()->getInfoById("12"));
}

// Two runs that fail in different ways: first a refusal in the second step, then no answer in the
// third.
TEST_F(InformationChain, aRefusedBannerStepEndsTheChainAndTheNextRunStartsAgainAtTheNotices) {
    GameManager* hub = GameManager::sharedGameManager();
    env.gateway().onJson("InformationService.getBannerInformation", R"({"code":30000})");
    env.loader()->requestAllInformationData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    ASSERT_NE(nullptr, receiver->as<BannerInformationDict>());
    EXPECT_EQ(ServerObject::kStatusCodeError, receiver->as<BannerInformationDict>()->getStatus());
    // Two entries, the notices and the banners. The top picture must not be asked for once the
    // banners are refused.
    EXPECT_EQ(std::vector<std::string>(kInformationSteps.begin(), kInformationSteps.begin() + 2), targets());
    EXPECT_NE(nullptr, hub->getInformationArray()) << "the step before the refusal is kept";
    EXPECT_EQ(nullptr, hub->getBannerInfoDict());
    EXPECT_EQ(nullptr, hub->getInformation2Top());

    env.gateway().clearCalls();
    env.gateway().inject("InformationService.getInformation2Top", {GatewayFault::Http500, -1});
    // Lifts the refusal, so the second run gets past the banners and reaches the step that now
    // fails with a 500.
    env.gateway().onJson("InformationService.getBannerInformation", R"({"code":10000,"value":{}})");
    CCRefPtr<Receiver> again = Receiver::create();
    env.loader()->requestAllInformationData(again.get(), cb());
    ASSERT_TRUE(done(again.get()));
    // Only the first target is compared, since a step answered with a 500 can be sent again, as
    // the battle data test below shows, and the list would then be longer than the three steps.
    EXPECT_EQ(kInformationSteps[0], targets().at(0));
    EXPECT_EQ(nullptr, again->reply.get()) << "a step without a reply ends the chain with NULL";
    EXPECT_EQ(1, receiver->calls);
}

// Runs two different chains through one loader at the same time and checks that neither takes over
// the other's steps or caller.
TEST_F(InformationChain, anInformationRunAndAUserDataRunAtOnceKeepTheirOwnSteps) {
    CCRefPtr<Receiver> other = Receiver::create();
    env.loader()->requestAllInformationData(receiver.get(), cb());
    env.loader()->requestAllUserData(other.get(), cb());
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls >= 1 && other->calls >= 1; }));
    for (int i = 0; i < 10; ++i) env.frame();
    EXPECT_EQ(1, receiver->calls);
    EXPECT_EQ(1, other->calls);
    // The type of the final reply tells the chains apart: the information run ends with an
    // Information2Top, the user data run with a MyItemArray.
    EXPECT_NE(nullptr, receiver->as<Information2Top>());
    EXPECT_NE(nullptr, other->as<MyItemArray>());
    for (const std::string& step : kInformationSteps) EXPECT_EQ(1u, env.gateway().callsTo(step).size()) << step;
    for (const std::string& step : kSteps) EXPECT_EQ(1u, env.gateway().callsTo(step).size()) << step;
}

// --- all battle data ---------------------------------------------------------------------------------------

namespace {

// The first two targets also occur in kSteps, so when both chains run at once their calls add up
// under the same names.
const std::vector<std::string> kBattleSteps = {
    "PlayerService.getNowPlayerStatusAll",
    "QuestService.getQuestDetail",
    "PlayerService.getNewInformation",
};

}  // namespace

// The quest step answers with 10002 and the chain must still go on to the news, whose object is
// then both handed to the caller and kept in the hub.
TEST_F(ChainCalls, allBattleDataRunsItsThreeStepsInOrderAndStoresEachInTheHub) {
    env.gateway().onJson("QuestService.getQuestDetail",
                         R"({"code":10002,"value":{"normal_quest_detail":[{"mst_normal_quest_detail_id":1102}]}})");
    env.gateway().onJson("PlayerService.getNewInformation",
                         R"({"code":10000,"value":{"presentbox":2,"new_friend":"1","mission":3}})");
    GameManager* hub = GameManager::sharedGameManager();
    env.loader()->requestAllBattleData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    EXPECT_EQ(kBattleSteps, targets());
    auto* news = receiver->as<NewInformation>();
    ASSERT_NE(nullptr, news) << "the caller gets the last step's reply";
    EXPECT_EQ(news, hub->getMyNewInformation());
    EXPECT_EQ(2, news->getpresentbox());
    // The reply gives new_friend as text and the other two counts as numbers; the getter returns
    // an integer either way.
    EXPECT_EQ(1, news->getnew_friend());
    ASSERT_NE(nullptr, hub->getMyQuestData());
    // The reply carries the detail id as the number 1102, while the lookup takes it as text.
    EXPECT_NE(nullptr, hub->getMyQuestData()->getNormalQuestDataByDetailId("1102")) << "10002 counts as success";
    ASSERT_NE(nullptr, env.user()->getPlayerInfo());
    EXPECT_EQ("chain", env.user()->getPlayerInfo()->getName());
}

TEST_F(ChainCalls, allBattleDataStopsAtARefusedOrUnansweredStep) {
    GameManager* hub = GameManager::sharedGameManager();
    // Both slots are emptied so that the null checks after each run speak about that run alone.
    hub->setMyQuestData(nullptr);
    hub->setMyNewInformation(nullptr);
    env.gateway().onJson("QuestService.getQuestDetail", R"({"code":30000,"message":"no"})");
    env.loader()->requestAllBattleData(receiver.get(), cb());
    ASSERT_TRUE(done(receiver.get()));
    ASSERT_NE(nullptr, receiver->as<QuestDataArray>());
    EXPECT_EQ(ServerObject::kStatusCodeError, receiver->as<QuestDataArray>()->getStatus());
    EXPECT_EQ(std::vector<std::string>(kBattleSteps.begin(), kBattleSteps.begin() + 2), targets());
    // The caller did receive the refused object, but the hub did not: only a reply that counts as
    // success is stored.
    EXPECT_EQ(nullptr, hub->getMyQuestData());
    EXPECT_EQ(nullptr, hub->getMyNewInformation());

    env.gateway().clearCalls();
    env.gateway().onJson("QuestService.getQuestDetail", R"({"code":10000,"value":{}})");
    env.gateway().inject("PlayerService.getNewInformation", {GatewayFault::Http500, -1});
    CCRefPtr<Receiver> again = Receiver::create();
    env.loader()->requestAllBattleData(again.get(), cb());
    ASSERT_TRUE(done(again.get()));
    // Expects four targets: the three steps, then getNewInformation once more, because a request
    // that ends in a 500 is repeated once before the chain gives up.
    std::vector<std::string> withRetry = kBattleSteps;
    withRetry.push_back(kBattleSteps.back());
    EXPECT_EQ(withRetry, targets()) << "the next run starts at the first step; the unanswered one is sent twice";
    EXPECT_EQ(nullptr, again->reply.get());
    EXPECT_EQ(nullptr, hub->getMyNewInformation());
    EXPECT_EQ(1, receiver->calls);
}

// Starts three runs, two of them with the same receiver, so neither the loader nor the caller may
// be used to tell runs apart.
TEST_F(ChainCalls, aBattleDataRunAndAUserDataRunAtOnceKeepTheirOwnSteps) {
    CCRefPtr<Receiver> other = Receiver::create();
    env.loader()->requestAllBattleData(receiver.get(), cb());
    env.loader()->requestAllUserData(other.get(), cb());
    env.loader()->requestAllBattleData(other.get(), cb());
    // The second receiver belongs to a user data run and a battle data run, and so waits for two
    // callbacks. Which of them comes last is not fixed, so the type of its reply is not checked.
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls >= 1 && other->calls >= 2; }));
    for (int i = 0; i < 10; ++i) env.frame();
    EXPECT_EQ(1, receiver->calls);
    EXPECT_EQ(2, other->calls);
    EXPECT_NE(nullptr, receiver->as<NewInformation>());
    // Two battle data runs and one user data run all begin with this step: 2 + 1 = 3. The quest
    // details add up the same way.
    EXPECT_EQ(3u, env.gateway().callsTo("PlayerService.getNowPlayerStatusAll").size());
    EXPECT_EQ(3u, env.gateway().callsTo("QuestService.getQuestDetail").size());
    // Belongs to the battle chain alone, hence 2, while getMyItem belongs to the user data chain
    // alone, hence 1.
    EXPECT_EQ(2u, env.gateway().callsTo("PlayerService.getNewInformation").size());
    EXPECT_EQ(1u, env.gateway().callsTo("ItemService.getMyItem").size());
}
