#include "AmfLoader.h"

#include "AmfFixtures.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCUserDefault.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "recording/RecordingHost.h"
#include "ServerApiEnvironment.h"
#include "ServerObject.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using lvgateway::amf;
using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using lvgateway::ServerApiEnvironment;
using namespace std::chrono_literals;

namespace {

// What a reply looked like when it reached the callback, with the frame and thread it came on.
struct Reply {
    bool present;
    int status;
    std::string message;
    unsigned frame;
    std::thread::id thread;

    static Reply of(CCObject* reply) {
        auto* o = dynamic_cast<ServerObject*>(reply);
        return {o != nullptr, o ? o->getStatus() : 0, o ? o->getRawMessage() : "",
                CCDirector::sharedDirector()->getTotalFrames(), std::this_thread::get_id()};
    }
};
using Receiver = lvtest::CallbackRecorder<Reply>;

class AmfLoaderTest : public ::testing::Test {
protected:
    AmfLoaderTest() : env(ServerApiEnvironment::Options{150ms, 3000ms}) {
        receiver = Receiver::create();
        env.gateway().onJson("S.a", R"({"code":10000,"message":"a"})");
        env.gateway().onJson("S.b", R"({"code":10000,"message":"b"})");
        env.gateway().onJson("PlayerService.getNextSequnece", R"({"code":10000,"value":{}})");
        env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"sessioncode":"s2"}})");
    }

    std::vector<argument> common() {
        std::vector<argument> args;
        env.loader()->setCommonArgument(args, AmfLoader::kRequestCountKeyGeneral);
        return args;
    }
    void start(const std::string& method, bool showLoading = false, std::vector<argument> args = {}) {
        env.loader()->startRequest(method, args, &AmfLoader::endRequestGetNextSequnece, receiver.get(),
                                   callfuncO_selector(Receiver::onReply), false, showLoading, 0);
    }
    bool repliesReach(std::size_t n, std::chrono::milliseconds timeout = 10s) {
        return env.framesUntil([&] { return receiver->replies.size() >= n; }, timeout);
    }

    ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

TEST_F(AmfLoaderTest, theReplyReachesTheCallbackOnTheMainThroughTheFrameUpdate) {
    start("S.a");
    ASSERT_TRUE(env.gateway().waitForCalls(2, 5s));  // the routing GET and the call
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(receiver->replies.empty()) << "nothing is handed over outside a frame";
    ASSERT_TRUE(repliesReach(1));
    EXPECT_TRUE(receiver->replies[0].present);
    EXPECT_EQ(10000, receiver->replies[0].status);
    EXPECT_EQ(std::this_thread::get_id(), receiver->replies[0].thread);
    EXPECT_EQ(0u, env.loader()->getQueueCount());
    EXPECT_TRUE(CCDirector::sharedDirector()->getScheduler()->isTargetPaused(env.loader()));
}

TEST_F(AmfLoaderTest, atMostOneCompletedRequestIsHandedOverPerFrame) {
    for (int i = 0; i < 3; ++i) start("S.a");
    ASSERT_TRUE(env.gateway().waitForCalls(4, 5s));
    std::this_thread::sleep_for(200ms);  // all three replies stored
    ASSERT_TRUE(repliesReach(3));
    EXPECT_NE(receiver->replies[0].frame, receiver->replies[1].frame);
    EXPECT_NE(receiver->replies[1].frame, receiver->replies[2].frame);
}

TEST_F(AmfLoaderTest, aCompletedRequestBehindAnUnfinishedOneIsHandedOverFirst) {
    env.gateway().inject("S.a", {GatewayFault::Delay, 1, 600ms});
    start("S.a");
    start("S.b");
    ASSERT_TRUE(repliesReach(2));
    EXPECT_EQ("b", receiver->replies[0].message);
    EXPECT_EQ("a", receiver->replies[1].message);
}

TEST_F(AmfLoaderTest, aSendWithoutReplyIsRetriedOnceAfterTheRetryWait) {
    env.gateway().inject("S.a", {GatewayFault::DropConnection, 1});
    const auto begin = std::chrono::steady_clock::now();
    start("S.a");
    ASSERT_TRUE(repliesReach(1));
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 150ms);
    EXPECT_EQ(2u, env.gateway().callsTo("S.a").size());
    EXPECT_TRUE(receiver->replies[0].present);
    EXPECT_EQ(10000, receiver->replies[0].status);
}

TEST_F(AmfLoaderTest, twoSendsWithoutReplyGiveTheCallbackNull) {
    env.gateway().inject("S.a", {GatewayFault::Http500, 2});
    start("S.a");
    ASSERT_TRUE(repliesReach(1));
    EXPECT_FALSE(receiver->replies[0].present);
    EXPECT_EQ(2u, env.gateway().callsTo("S.a").size());
}

TEST_F(AmfLoaderTest, anExpiredSessionIsRenewedAndTheCallResentWithTheNewSession) {
    env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::SessionExpired, 1});
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    ASSERT_TRUE(repliesReach(1));
    EXPECT_EQ(10000, receiver->replies[0].status);
    std::vector<GatewayCall> sent = env.gateway().callsTo("PlayerService.getNextSequnece");
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ("s1", sent[0].arg(1));
    EXPECT_EQ("s2", sent[1].arg(1));
    EXPECT_EQ("p1", sent[1].arg(0));
    std::vector<GatewayCall> logins = env.gateway().callsTo("AccountService.existingUserLogin");
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("p1", logins[0].arg(0));
    EXPECT_EQ("pw", logins[0].arg(1));
    EXPECT_EQ("s2", env.user()->getSession());
}

TEST_F(AmfLoaderTest, twoRequestsExpiredAtOnceRenewTheSessionOnce) {
    env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::SessionExpired, 2});
    env.gateway().inject("AccountService.existingUserLogin", {GatewayFault::Delay, 1, 300ms});
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    ASSERT_TRUE(repliesReach(2));
    EXPECT_EQ(10000, receiver->replies[0].status);
    EXPECT_EQ(10000, receiver->replies[1].status);
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    std::vector<GatewayCall> sent = env.gateway().callsTo("PlayerService.getNextSequnece");
    ASSERT_EQ(4u, sent.size());
    int withNewSession = 0;
    for (const auto& c : sent) withNewSession += c.arg(1) == "s2";
    EXPECT_EQ(2, withNewSession);
}

TEST_F(AmfLoaderTest, anExpiredSessionIsNotRenewedForACallWithoutTheCommonArguments) {
    // The login's second slot is the password; putting a session there would be wrong.
    env.gateway().inject("AccountService.existingUserLogin", {GatewayFault::SessionExpired, 1});
    // With a push id pending the login has six arguments, as many as a call with the common ones.
    GameManager::sharedGameManager()->setPushIdStatus(1);
    GameManager::sharedGameManager()->setPushId("reg");
    std::vector<argument> login;
    AmfLoader::createUserLoginParameter(login, "p1", "pw");
    ASSERT_EQ(6u, login.size());
    start("AccountService.existingUserLogin", false, login);
    ASSERT_TRUE(repliesReach(1));
    EXPECT_EQ(30003, receiver->replies[0].status);
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    EXPECT_EQ("s1", env.user()->getSession());
}

TEST_F(AmfLoaderTest, aSecondExpiryAfterTheRenewalReachesTheCaller) {
    env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::SessionExpired, 2});
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    ASSERT_TRUE(repliesReach(1));
    EXPECT_EQ(30003, receiver->replies[0].status);
    EXPECT_EQ(2u, env.gateway().callsTo("PlayerService.getNextSequnece").size());
}

TEST_F(AmfLoaderTest, theBusyIndicatorShowsAfterOneSecondOfWaitingAndHidesAtTheHandOver) {
    RecordingHost host;
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    env.gateway().inject("S.a", {GatewayFault::Delay, 1, 800ms});
    start("S.a", true);
    for (int i = 0; i < 3; ++i) env.frame(0.25f);
    EXPECT_TRUE(host.callsTo("progressDialogShow").empty()) << "0.75 s of waiting";
    env.frame(0.25f);
    EXPECT_EQ(1u, host.callsTo("progressDialogShow").size()) << "1 s of waiting";
    env.frame(0.25f);
    EXPECT_EQ(1u, host.callsTo("progressDialogShow").size()) << "shown once";
    EXPECT_TRUE(env.loader()->isIndicatorShown());
    EXPECT_TRUE(host.callsTo("progressDialogHide").empty());
    ASSERT_TRUE(repliesReach(1));
    EXPECT_EQ(1u, host.callsTo("progressDialogHide").size());
    EXPECT_FALSE(env.loader()->isIndicatorShown());
}

TEST_F(AmfLoaderTest, aLaterRequestWithoutTheIndicatorKeepsItOffForBoth) {
    RecordingHost host;
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    env.gateway().inject("S.a", {GatewayFault::Delay, 1, 800ms});
    env.gateway().inject("S.b", {GatewayFault::Delay, 1, 800ms});
    start("S.a", true);
    start("S.b", false);
    for (int i = 0; i < 4; ++i) env.frame(0.5f);
    EXPECT_TRUE(host.callsTo("progressDialogShow").empty());
    ASSERT_TRUE(repliesReach(2));
    EXPECT_TRUE(host.callsTo("progressDialogShow").empty());
}

TEST_F(AmfLoaderTest, aRequestWhoseWorkerCannotStartEndsWithNoReply) {
    AmfLoader::setWorkerLauncher([](std::function<void()>) { return false; });
    start("S.a");
    AmfLoader::setWorkerLauncher(nullptr);
    ASSERT_TRUE(repliesReach(1, 2s));
    EXPECT_FALSE(receiver->replies[0].present);
    EXPECT_TRUE(env.gateway().callsTo("S.a").empty());
}

TEST_F(AmfLoaderTest, requestCountersAdvanceWithEachReplyAndPersistInTheUserDefaults) {
    for (int i = 0; i < 2; ++i) {
        env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
        ASSERT_TRUE(repliesReach(static_cast<std::size_t>(i + 1)));
    }
    std::vector<GatewayCall> sent = env.gateway().callsTo("PlayerService.getNextSequnece");
    ASSERT_EQ(2u, sent.size());
    ASSERT_EQ(5u, sent[0].argCount());
    EXPECT_EQ("1", sent[0].arg(4)) << "a fresh install sends 1";
    EXPECT_EQ("2", sent[1].arg(4));
    // The next run reads the counter back from the file.
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(3, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyGeneral));
}

}  // namespace
