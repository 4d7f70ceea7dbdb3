/*
 * Drives AmfLoader against a scripted loopback gateway and checks the stages of a request:
 * queueing, sending on a worker, retrying, renewing an expired session and handing the reply over.
 * The fixture holds the server environment and a receiver that notes each reply as it arrives. A
 * test scripts replies and faults first, since a worker may send as soon as a request starts, then
 * runs frames until enough replies are in; callbacks come out of frames. AppConfig, GameManager
 * and the worker launcher are process-wide, so what a test changes there affects the loader
 * directly.
 */
#include "AmfLoader.h"

#include "AmfFixtures.h"
#include "AppConfig.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCUserDefault.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "recording/RecordingHost.h"
#include "ServerApiEnvironment.h"
#include "ServerObject.h"
#include "TestSupport.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

using lvgateway::amf;
using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using lvgateway::ServerApiEnvironment;
using namespace std::chrono_literals;

namespace {

// What a reply looked like when it reached the callback, with the frame and thread it came on.
struct Reply {
    // False when the callback got null, and also when the object is no ServerObject. The status 0
    // and the empty message beside it are then mere fillers.
    bool present;
    int status;
    std::string message;
    unsigned frame;
    std::thread::id thread;

    // Copies what the checks need while the callback runs, so they don't depend on how long the
    // reply object lives. dynamic_cast turns null into null, so a null reply needs no check of its
    // own.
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
        // The environment's account starts with session s1 and the login hands out s2, so the
        // second argument of a recorded call tells whether it went out before or after a renewal.
        env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"sessioncode":"s2"}})");
    }

    std::vector<argument> common() {
        std::vector<argument> args;
        env.loader()->setCommonArgument(args, AmfLoader::kRequestCountKeyGeneral);
        return args;
    }
    // Queues a call by hand with the sequence call's end handler, so made-up methods such as S.a
    // can be used. Without args the call carries no common arguments, and so no session to renew.
    void start(const std::string& method, bool showLoading = false, std::vector<argument> args = {}) {
        env.loader()->startRequest(method, args, &AmfLoader::endRequestGetNextSequnece, receiver.get(),
                                   callfuncO_selector(Receiver::onReply), false, showLoading, 0);
    }
    // Runs frames until at least n replies are in and returns false on a time-out, so assert the
    // result before indexing replies. More than n also passes; a test about duplicates has to
    // check the size itself.
    bool repliesReach(std::size_t n, std::chrono::milliseconds timeout = 10s) {
        return env.framesUntil([&] { return receiver->replies.size() >= n; }, timeout);
    }

    ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

TEST_F(AmfLoaderTest, theReplyReachesTheCallbackOnTheMainThroughTheFrameUpdate) {
    start("S.a");
    ASSERT_TRUE(env.gateway().waitForCalls(2, 5s));  // the routing GET and the call
    // The gateway has seen the call, but the worker still has to take in the reply. After this
    // pause a hand-over from the worker thread would already show in the list.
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
    // All three were ready before the first frame ran, so a loader that emptied its queue in one
    // go would give them equal frame numbers.
    EXPECT_NE(receiver->replies[0].frame, receiver->replies[1].frame);
    EXPECT_NE(receiver->replies[1].frame, receiver->replies[2].frame);
}

TEST_F(AmfLoaderTest, aCompletedRequestBehindAnUnfinishedOneIsHandedOverFirst) {
    // The fault's second value is how many calls it hits. S.a is held back for 600 ms while S.b is
    // answered at once, so S.b must overtake it although it was queued later.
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
    // An HTTP 500 is treated like no reply at all. Two faults use up both attempts; a third send
    // would find no fault left, get status 10000 and fail the checks below.
    env.gateway().inject("S.a", {GatewayFault::Http500, 2});
    start("S.a");
    ASSERT_TRUE(repliesReach(1));
    EXPECT_FALSE(receiver->replies[0].present);
    EXPECT_EQ(2u, env.gateway().callsTo("S.a").size());
}

// The wait spaces the two attempts; once the second has failed too, the caller hears at once.
TEST_F(AmfLoaderTest, noWaitFollowsTheLastAttempt) {
    const std::string wait = AppConfig::shared().getString(AmfLoader::kRetryWaitKey, "");
    AppConfig::shared().set(AmfLoader::kRetryWaitKey, "1200");
    env.gateway().inject("S.a", {GatewayFault::Http500, 2});
    const auto begin = std::chrono::steady_clock::now();
    start("S.a");
    ASSERT_TRUE(repliesReach(1));
    const auto took = std::chrono::steady_clock::now() - begin;
    AppConfig::shared().set(AmfLoader::kRetryWaitKey, wait);
    EXPECT_FALSE(receiver->replies[0].present);
    EXPECT_GE(took, 1200ms);
    // One wait takes 1200 ms and two would take 2400 ms. The limit of 2300 ms leaves about a
    // second for sends and frames and still catches a second wait.
    EXPECT_LT(took, 2300ms) << "one wait, not two";
}

TEST_F(AmfLoaderTest, anExpiredSessionIsRenewedAndTheCallResentWithTheNewSession) {
    // The first send is told that its session expired. The worker then logs in with the account's
    // id and password, puts the new session into the second argument and sends again; the callback
    // sees the second reply alone.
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
    // The login takes 300 ms, so the second request finds its session expired while the first is
    // still renewing it. It has to take over s2 instead of logging in as well.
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
    // Five common arguments plus one of its own also make six, so the count can't tell the two
    // kinds of call apart.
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
    // A request gets one renewal. The repeat with the new session expired too, so its 30003 is
    // passed on instead of starting another login and a third send.
    EXPECT_EQ(30003, receiver->replies[0].status);
    EXPECT_EQ(2u, env.gateway().callsTo("PlayerService.getNextSequnece").size());
}

TEST_F(AmfLoaderTest, aResendAfterTheRenewalThatGetsNoReplyGivesTheCallbackNullOnce) {
    // Faults for a method are used up in the order they were added: the first send expires, the
    // repeat is dropped.
    env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::SessionExpired, 1});
    env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::DropConnection, 1});
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    ASSERT_TRUE(repliesReach(1));
    // repliesReach stops at the first reply, so these extra frames give a wrong second hand-over
    // the chance to show.
    for (int i = 0; i < 5; ++i) env.frame();
    ASSERT_EQ(1u, receiver->replies.size());
    EXPECT_FALSE(receiver->replies[0].present) << "the expired first reply must not stand for the resend";
    std::vector<GatewayCall> sent = env.gateway().callsTo("PlayerService.getNextSequnece");
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ("s2", sent[1].arg(1));
    EXPECT_EQ("s2", env.user()->getSession()) << "the renewed session is kept";
}

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. The old value is copied before setenv runs,
    // because the pointer from getenv may not stay valid after a change. m_old stays empty if the
    // variable was not set, and the destructor then unsets it.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1); else unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

TEST_F(AmfLoaderTest, withoutARoutingEntryNoCallLeavesTheMachineAndTheCallerGetsNull) {
    // Whatever a made-up server name resolves to on a player's network is played by the gateway: every
    // connection goes through it as the proxy, so anything sent at all is recorded.
    ScopedEnv proxy("http_proxy", env.gateway().baseUrl().c_str());
    // A no_proxy list inherited from the shell could send some hosts past the proxy, and such
    // calls would not be recorded. Both spellings are in use.
    ScopedEnv noProxy("no_proxy", nullptr);
    ScopedEnv noProxyUpper("NO_PROXY", nullptr);
    // The fetch of the routing text succeeds, but its one entry doesn't match this client, so the
    // loader has no server address to send to.
    env.gateway().setRoutingText("1,12,elsewhere.example/http://res.example/;");
    lvtest::LogCapture log;
    env.loader()->requestExistingUserLogin(receiver.get(), callfuncO_selector(Receiver::onReply), "p1", "pw");
    ASSERT_TRUE(repliesReach(1));
    EXPECT_FALSE(receiver->replies[0].present);
    for (const GatewayCall& c : env.gateway().calls())
        EXPECT_EQ("GET", c.httpMethod) << "only the routing text is fetched; sent: " << c.path << " " << c.target;
    EXPECT_TRUE(log.contains("server.version_url"));
}

TEST_F(AmfLoaderTest, aWorkerThatOutlivesThePurgedHubCreatesNoNewOne) {
    // The reply comes late and says the session expired: the worker then looks for the account.
    env.gateway().onJson("PlayerService.getNextSequnece", R"({"code":30003})");
    // Keeps the worker waiting for its reply long enough for the purge below to come first.
    env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::Delay, 1, 300ms});
    auto workerEnded = std::make_shared<std::atomic<bool>>(false);
    AmfLoader::setWorkerLauncher([workerEnded](std::function<void()> body) {
        std::thread([body, workerEnded] {
            body();
            workerEnded->store(true);
        }).detach();
        return true;
    });
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    // The launcher is called while the request is being started, so the test's own can be removed
    // at once.
    AmfLoader::setWorkerLauncher(nullptr);
    ASSERT_TRUE(env.gateway().waitForCalls(2, 5s));  // the routing text and the call
    GameManager::purge();
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!workerEnded->load() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(workerEnded->load());
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    EXPECT_EQ(nullptr, GameManager::existingGameManager());
}

TEST_F(AmfLoaderTest, theAccountReplacedWhileWorkersRenewTheSessionIsNeverReadHalfWritten) {
    // A call with the first session always expires; every session the login hands out is good.
    env.gateway().on("PlayerService.getNextSequnece", [](const GatewayCall& call) {
        // Expiry depends on the session sent, not on a fault count. A repeat that carried s1
        // again, read back from a freshly replaced account, would get 30003 and fail the test.
        return lvgateway::amf(call.arg(1) == "s1" ? R"({"code":30003})" : R"({"code":10000,"value":{}})");
    });
    auto issued = std::make_shared<std::atomic<int>>(0);
    env.gateway().on("AccountService.existingUserLogin", [issued](const GatewayCall&) {
        return lvgateway::amf(R"({"code":10000,"value":{"sessioncode":"r)" + std::to_string(++*issued) + R"("}})");
    });
    constexpr std::size_t kCalls = 16;
    // The expiries arrive spread out, so the renewals meet many replacements.
    for (std::size_t i = 0; i < kCalls; ++i)
        env.gateway().inject("PlayerService.getNextSequnece", {GatewayFault::Delay, 1, i * 10ms});
    env.gateway().inject("AccountService.existingUserLogin", {GatewayFault::Delay, -1, 2ms});
    for (std::size_t i = 0; i < kCalls; ++i)
        env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    GameManager* hub = GameManager::sharedGameManager();
    // No frames meanwhile: nothing else on this thread orders its writes before the workers' reads.
    const auto replacing = std::chrono::steady_clock::now() + 600ms;
    while (std::chrono::steady_clock::now() < replacing) {
        // The player signs in again: a fresh record with the first session, and a push id pending.
        UserInfo* account = UserInfo::create();
        account->setPlayerId("p1");
        account->setPassword("pw");
        account->setSession("s1");
        hub->setUserInfo(account);
        hub->setPushIdStatus(1);
        hub->setPushId("reg");
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(repliesReach(kCalls));
    ASSERT_EQ(kCalls, receiver->replies.size());
    for (const Reply& r : receiver->replies) {
        EXPECT_TRUE(r.present);
        EXPECT_EQ(10000, r.status);
    }
    // Without at least one login no renewal met a replacement, and the test would prove nothing.
    EXPECT_GE(issued->load(), 1);
    for (const GatewayCall& login : env.gateway().callsTo("AccountService.existingUserLogin")) {
        EXPECT_EQ("p1", login.arg(0));
        EXPECT_EQ("pw", login.arg(1));
    }
}

TEST_F(AmfLoaderTest, aWorkerKeepsTheTimeOutItsRequestWasQueuedWith) {
    // The first attempt fails at once; the resend's reply comes well inside the queued time-out.
    env.gateway().inject("S.a", {GatewayFault::Http500, 1});
    env.gateway().inject("S.a", {GatewayFault::Delay, 1, 600ms});
    start("S.a");
    // Set after the request was queued. A worker that read it afresh for the repeat would give up
    // after 100 ms, before the reply due after 600 ms, and the callback would get null.
    AppConfig::shared().set(AmfClient::kRequestTimeoutKey, "100");
    ASSERT_TRUE(repliesReach(1));
    EXPECT_TRUE(receiver->replies[0].present);
    EXPECT_EQ(2u, env.gateway().callsTo("S.a").size());
}

TEST_F(AmfLoaderTest, theBusyIndicatorShowsAfterOneSecondOfWaitingAndHidesAtTheHandOver) {
    RecordingHost host;
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    // Real time and game time differ here: the frames below claim a second but pass almost at
    // once, so the reply, held for 800 ms, is still on its way.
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
    // The choice belongs to the queue and not to one request: this later one switches the
    // indicator off for S.a as well.
    start("S.b", false);
    for (int i = 0; i < 4; ++i) env.frame(0.5f);
    EXPECT_TRUE(host.callsTo("progressDialogShow").empty());
    ASSERT_TRUE(repliesReach(2));
    EXPECT_TRUE(host.callsTo("progressDialogShow").empty());
}

TEST_F(AmfLoaderTest, aRequestWhoseWorkerCannotStartEndsWithNoReply) {
    // False says that no thread could be started. The request must still end, or it would stay in
    // the queue and its caller would wait for good.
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
        // Waits for each reply before the next send, because the counter moves on with the reply:
        // 1 goes out, the reply makes it 2, and the second reply makes it 3.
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
