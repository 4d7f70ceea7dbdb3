// The purchase bridge against a recording host and the loopback gateway, whose store keeps a ledger of
// the order ids it granted (10002 for one it has seen): a purchase, one the player ended, the server's
// refusal and a repair that settles it, no reply and the repair of the next start, a receipt whose payload
// cannot be read, a consume that fails after the server granted the gems, the caller leaving mid-way.
// Polls run on the caller's node in director frames, as in the game.

#include "AppBilling.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <picojson.h>

#include "AmfFixtures.h"
#include "AppBillingInitializer.h"
#include "CCNode.h"
#include "CCValue.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "PlayerInfo.h"
#include "ServerApiEnvironment.h"
#include "UserInfo.h"
#include "recording/RecordingHost.h"

namespace {

// Runs AppBilling's charge, repair and set-up with no device and no real server: RecordingHost
// answers the host calls from a script, and the Ledger handler answers the purchase requests. A
// test scripts the host, starts an operation, then runs frames until Caller::codes has grown. Its
// assertions compare those codes with the calls that the host and the gateway recorded. Scripted
// answers have to be in place before the frame whose poll reads them. AppBilling is a singleton
// that outlives a fixture, so it is disposed after each test, and within a test to stand for a new
// start.
constexpr const char* kBuy = "StoreService.buyGemAndroid";
// Only the argument part of a JNI signature, two strings. The return type is appended where it is
// used, so adding "Z" makes a method that returns a boolean.
constexpr const char* kS2 = "(Ljava/lang/String;Ljava/lang/String;)";

// The caller of the bridge: a node on the stage that keeps every code it hears.
class Caller : public CCNode {
public:
    // The new object starts with one reference and autorelease gives that one up to the pool, so
    // whoever wants to keep the node must retain it. The fixture does so with a CCRefPtr.
    static Caller* create() {
        auto* c = new Caller();
        c->init();
        c->autorelease();
        return c;
    }
    // An object that is null or no CCInteger is kept as 99999 instead of being dropped. The number
    // of callbacks stays right, and the comparison with the expected code fails visibly.
    void onCode(CCObject* object) {
        auto* code = dynamic_cast<CCInteger*>(object);
        codes.push_back(code ? code->getValue() : 99999);
    }
    std::vector<int> codes;
};

// The JSON is joined without escaping, so neither argument may hold a quote or a backslash. The
// orderId comes first, which the signature made in waiting() depends on.
std::string receipt(const std::string& orderId, const std::string& payload) {
    return R"({"orderId":")" + orderId + R"(","productId":"sample.gem.30","purchaseToken":"t-)" + orderId +
           R"(","developerPayload":")" + payload + R"("})";
}

// The store's side of the server: grants each order id once (30 gems each), answers 10002 for an id
// it has granted; a receipt without an order id is refused.
class Ledger {
public:
    // The handler keeps this and a reference to the host, so no purchase request may arrive once
    // either is gone.
    explicit Ledger(lvgateway::LoopbackGateway& gateway, RecordingHost& host) {
        gateway.on(kBuy, [this, &host](const lvgateway::GatewayCall& call) {
            // The handler and the accessors below share these fields; the lock keeps them
            // consistent whichever thread the gateway calls from.
            std::lock_guard<std::mutex> lock(m_mutex);
            // Counts the consumes already started when the request arrives, before an answer
            // exists. A bridge that consumed too early would leave a 1 here instead of a 0. It
            // comes before every return, so refused requests are counted too.
            m_consumesBeforeReply.push_back(host.callsTo("consumeProcAsync").size());
            // A scripted refusal returns before the receipt is read. The order id is not entered
            // as granted, so the same receipt can still earn its gems later.
            if (m_refuseNext > 0) {
                --m_refuseNext;
                return lvgateway::amf(R"({"code":)" + std::to_string(m_refusal) + "}");
            }
            picojson::value v;
            // picojson::parse returns an error text, empty on success. The order of the tests
            // matters: the value must be known to be an object before its members are looked up,
            // and orderId must exist before it is read. Text that is no JSON, or has no orderId,
            // ends as an empty id.
            const std::string id = picojson::parse(v, call.arg(5)).empty() && v.is<picojson::object>() &&
                                           v.get<picojson::object>().count("orderId")
                                       ? v.get("orderId").to_str()
                                       : std::string();
            if (id.empty()) return lvgateway::amf(R"({"code":30000,"message":"receipt unreadable"})");
            // insert reports false for an id already in the set, so a repeated receipt leaves
            // m_gems as it was.
            if (!m_granted.insert(id).second) return lvgateway::amf(R"({"code":10002,"value":{}})");
            // The reply carries the running total, not the amount added: the first grant reports
            // 30, a second order id 60.
            m_gems += 30;
            return lvgateway::amf(R"({"code":10000,"value":{"player":[{"gem":)" + std::to_string(m_gems) +
                                  R"(,"free_gem":5}],"store_campaign":{"gs1":1}}})");
        });
    }
    // Applies to one request only. After refuseNext(10001) the next request hears 10001 and the
    // one after it is judged by its receipt again. Calling it twice before a request still refuses
    // just one.
    void refuseNext(int status) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_refuseNext = 1;
        m_refusal = status;
    }
    int gems() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_gems;
    }
    // One entry for each request that reached the handler, in order of arrival, returned as a copy
    // so that it can be compared without the lock.
    std::vector<std::size_t> consumesBeforeReply() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_consumesBeforeReply;
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_granted;
    int m_gems = 0;
    int m_refuseNext = 0;
    int m_refusal = 0;
    std::vector<std::size_t> m_consumesBeforeReply;
};

class AppBillingTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.loader();
        player = PlayerInfo::create();
        // The balances of an accepted purchase are written to the current user's player info, so
        // the tests can read them from this object.
        env.user()->setPlayerInfo(player.get());
        // A store ready to sell, with nothing waiting.
        host.answer("progressDialogShow", "()V");
        host.answer("progressDialogHide", "()V");
        host.answer("beginBillingProcess", "()I", 1);
        // ASYNC_BEGINING means that the step has only started and its outcome is fetched later by
        // polling the matching Result method. Any other value is the outcome itself.
        host.answer("beginBillingProcessAsync", "()I", ASYNC_BEGINING);
        host.answer("beginBillingProcessAsyncResult", "()I", 1);
        host.answer("requestBillingAsync", std::string(kS2) + "Z", true);
        // A purchase counts as finished at the first poll. Tests that need one still under way set
        // this to false first.
        host.answer("checkAsyncFinished", "()Z", true);
        host.answer("checkStayNothing", "()Z", false);
        host.answer("checkBillingOnReady", "()Z", true);
        host.answer("consumeProcAsync", "()I", ASYNC_BEGINING);
        host.answer("consumeProcAsyncResult", "()I", 1);
        // 0 means that no receipt waits, so a repair ends at once without a callback. 1 makes it
        // send the waiting receipt, and a negative value is reported as a failed query.
        host.answer("reQueryInventory", "()I", 0);
        waiting(receipt("o-1", "desktop:g2,3"));
        caller = Caller::create();
        // No scene enters the node here, so it is done by hand. The scheduled selectors of a node
        // that is not running stay paused, and without this no poll would tick.
        caller->onEnter();
    }
    void TearDown() override {
        if (caller->isRunning()) caller->onExit();
        // Cleanup unschedules the node's selectors, so no poll is left to run once the bridge has
        // been disposed.
        caller->cleanup();
        AppBilling::dispose();
        // Gives work still queued for a frame the chance to run while the host, the ledger and the
        // environment exist.
        for (int i = 0; i < 3; ++i) env.frame();
    }
    // The receipt the host hands over next.
    void waiting(const std::string& json) {
        host.answer("getLastPurcahseJson", "()Ljava/lang/String;", json);
        // The signature is made from the first four characters of the receipt, so one that starts
        // with {"orderId" gets sig-{"or. This shows that the signature is passed on, but does not
        // tell two such receipts apart.
        host.answer("getLastPurcahseSignature", "()Ljava/lang/String;", std::string("sig-") + json.substr(0, 4));
    }
    AppBilling* billing() { return AppBilling::getInstance(); }
    SEL_CallFuncO onCode() const { return callfuncO_selector(Caller::onCode); }
    // n is the total in codes, not the number of new ones, so a second operation in the same test
    // waits for heard(2). More codes than n also satisfy it, which is why tests check the exact
    // size separately.
    bool heard(std::size_t n) {
        return env.framesUntil([&] { return caller->codes.size() >= n; }, std::chrono::seconds(10), 0.25f);
    }
    // Frames enough for several polls, for what must not come.
    void pollFrames(int n = 12) {
        // The default of 12 frames at 0.25 s makes 3 s, room for about six polls at half a second
        // each.
        for (int i = 0; i < n; ++i) env.frame(0.25f);
    }
    std::size_t hostCalls(const char* method) { return host.callsTo(method).size(); }
    // The busy indicator was shown and its last change hid it.
    bool indicatorHidden() {
        // If the indicator was never touched, last stays empty and the answer is false.
        std::string last;
        for (const auto& call : host.calls())
            if (call.methodName == "progressDialogShow" || call.methodName == "progressDialogHide") last = call.methodName;
        return last == "progressDialogHide";
    }
    // Counts requests at the gateway, so a second attempt by the loader after a spoiled reply
    // counts as well.
    std::size_t sent() { return env.gateway().callsTo(kBuy).size(); }

    // Members are constructed in the order of declaration. The ledger's initializer uses env and
    // host, so both must stay above it.
    lvgateway::ServerApiEnvironment env;
    RecordingHost host;
    Ledger ledger{env.gateway(), host};
    CCRefPtr<PlayerInfo> player;
    CCRefPtr<Caller> caller;
};

TEST_F(AppBillingTest, aPurchaseGoesToTheServerAndIsConsumedOnlyOnceAccepted) {
    EXPECT_EQ(kAppBillingStateIdle, billing()->getState());
    ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    EXPECT_EQ(kAppBillingStatePurchase, billing()->getState());
    const auto requests = host.callsTo("requestBillingAsync");
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("sample.gem.30", std::get<std::string>(requests[0].arguments[0]));
    // The last two arguments of charge reach the host joined by a comma, as the payload that the
    // store later returns inside the receipt.
    EXPECT_EQ("g2,3", std::get<std::string>(requests[0].arguments[1]));
    EXPECT_EQ(1u, hostCalls("progressDialogShow"));

    ASSERT_TRUE(heard(1));
    EXPECT_EQ(1, caller->codes[0]) << "the consume's own answer";
    ASSERT_EQ(1u, sent());
    const auto call = env.gateway().callsTo(kBuy)[0];
    EXPECT_EQ(receipt("o-1", "desktop:g2,3"), call.arg(5));
    EXPECT_EQ("sig-{\"or", call.arg(6));
    // A single 0 says two things: exactly one request arrived, and no consume had been started by
    // then.
    EXPECT_EQ(std::vector<std::size_t>{0}, ledger.consumesBeforeReply()) << "nothing consumed before the reply";
    EXPECT_EQ(1u, hostCalls("consumeProcAsync"));
    // The bridge keeps the balances of the reply itself and also passes them to the player, so
    // both places are checked.
    EXPECT_EQ(30, billing()->getGem());
    EXPECT_EQ(5, billing()->getFreeGem());
    EXPECT_EQ(30, player->getGem());
    EXPECT_EQ(5, player->getFreeGem());
    EXPECT_EQ(kAppBillingStateFailed, billing()->getState()) << "a finished purchase is not set back to idle";
    EXPECT_TRUE(indicatorHidden());
    pollFrames();
    EXPECT_EQ(1u, caller->codes.size()) << "one callback";
}

TEST_F(AppBillingTest, thePollWaitsForTheHostAndAPurchaseEndedWithoutBuyingSendsNothing) {
    host.answer("checkAsyncFinished", "()Z", false);
    ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    // 8 frames at 0.25 s make 2 s, about four polls. Asking for at least three leaves room for
    // where the first one falls.
    pollFrames(8);
    EXPECT_GE(hostCalls("checkAsyncFinished"), 3u) << "polled every half second";
    EXPECT_TRUE(caller->codes.empty());
    host.answer("checkStayNothing", "()Z", true);
    host.answer("checkAsyncFinished", "()Z", true);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(AppBilling::kCodeNothingBought, caller->codes[0]);
    EXPECT_EQ(AppBilling::kErrorNothingBought, billing()->getLastError());
    EXPECT_EQ(0u, sent());
    EXPECT_EQ(0u, hostCalls("consumeProcAsync"));

    // The host refusing to start: −1 at once, nothing shown, the step named.
    host.answer("requestBillingAsync", std::string(kS2) + "Z", false);
    // Drops the calls of the purchase above, whose progressDialogShow would otherwise spoil the
    // count of 0 below.
    host.clearCalls();
    EXPECT_EQ(-1, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    EXPECT_EQ(AppBilling::kErrorRequest, billing()->getLastError());
    EXPECT_EQ(0u, hostCalls("progressDialogShow"));
}

TEST_F(AppBillingTest, aRefusedPurchaseKeepsItsReceiptAndTheRepairThatTheServerAcceptsConsumesIt) {
    ledger.refuseNext(10001);
    ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(AppBilling::kCodeFailed, caller->codes[0]) << "10001 is no purchase";
    EXPECT_EQ(AppBilling::kErrorPurchaseRefused, billing()->getLastError());
    EXPECT_EQ(0u, hostCalls("consumeProcAsync"));

    // The same status in the repair is accepted; the repaired receipt is granted and consumed.
    host.answer("reQueryInventory", "()I", 1);
    // The ledger gives this status without looking at the order id, so the consume that follows
    // rests on the status alone. A purchase treats 10001 as a refusal, a repair as settled.
    ledger.refuseNext(10001);
    ASSERT_EQ(ASYNC_BEGINING, billing()->repair(caller.get(), onCode()));
    EXPECT_EQ(kAppBillingStateRepair, billing()->getState());
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(1, caller->codes[1]);
    EXPECT_EQ(1u, hostCalls("consumeProcAsync"));
    EXPECT_EQ(2u, sent());

    // A repair the server refuses outright keeps the receipt.
    ledger.refuseNext(30000);
    ASSERT_EQ(ASYNC_BEGINING, billing()->repair(caller.get(), onCode()));
    ASSERT_TRUE(heard(3));
    EXPECT_EQ(AppBilling::kCodeFailed, caller->codes[2]);
    EXPECT_EQ(AppBilling::kErrorRepairRefused, billing()->getLastError());
    // Still the one consume of the repair before; the refused repair added none.
    EXPECT_EQ(1u, hostCalls("consumeProcAsync"));

    // Nothing waiting: nothing to do, no callback.
    host.answer("reQueryInventory", "()I", 0);
    EXPECT_EQ(0, billing()->repair(caller.get(), onCode()));
    pollFrames(4);
    EXPECT_EQ(3u, caller->codes.size());
}

TEST_F(AppBillingTest, withoutAReplyTheReceiptWaitsAndTheNextStartsRepairGrantsItOnce) {
    // The count of 2 spoils the replies to both of the loader's attempts. With 1, the second
    // attempt would bring back a readable reply.
    env.gateway().inject(kBuy, {lvgateway::GatewayFault::Garbage, 2});
    ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(AppBilling::kCodeFailed, caller->codes[0]);
    EXPECT_EQ(AppBilling::kErrorNoReply, billing()->getLastError());
    EXPECT_EQ(0u, hostCalls("consumeProcAsync"));
    EXPECT_EQ(0, player->getGem()) << "the server granted, but the reply was lost";

    // The next start: a new bridge, set up, finds the receipt and settles it; the host then has none.
    AppBilling::dispose();
    host.answer("reQueryInventory", "()I", 1);
    // Holds the consume unfinished, which gives the test time to change the inventory answer
    // before the bridge asks for it again.
    host.answer("consumeProcAsyncResult", "()I", ASYNC_BEGINING);
    ASSERT_EQ(ASYNC_BEGINING, AppBillingInitializer::initializeAppBilling(caller.get(), onCode(), true));
    EXPECT_TRUE(AppBillingInitializer::isPending());
    EXPECT_EQ(kAppBillingStateSetUp, billing()->getState());
    ASSERT_TRUE(env.framesUntil([&] { return hostCalls("consumeProcAsync") == 1; }));
    // The inventory must be empty before the consume is allowed to finish. In the other order the
    // recheck could still find the receipt and start another repair.
    host.answer("reQueryInventory", "()I", 0);
    host.answer("consumeProcAsyncResult", "()I", 1);
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(0, caller->codes[1]) << "the recheck's answer: nothing waits any more";
    EXPECT_FALSE(AppBillingInitializer::isPending());
    EXPECT_EQ(3u, sent()) << "the loader's two attempts, then the repair";
    EXPECT_EQ(30, ledger.gems()) << "granted once: the repair heard 10002";
    EXPECT_EQ(1u, hostCalls("consumeProcAsync"));
    EXPECT_EQ(0, player->getGem()) << "only a 10000 reply carries balances";
    EXPECT_TRUE(indicatorHidden());

    // Set up already, nothing waiting: 0 at once, no callback, nothing started on the host.
    host.clearCalls();
    EXPECT_EQ(AppBilling::kCodeAlreadyInitialized, billing()->initialize(caller.get(), onCode()));
    EXPECT_EQ(0, AppBillingInitializer::initializeAppBilling(caller.get(), onCode(), true));
    EXPECT_EQ(0u, hostCalls("beginBillingProcessAsync"));
    EXPECT_EQ(0u, hostCalls("progressDialogShow"));
    pollFrames(4);
    EXPECT_EQ(2u, caller->codes.size());
}

TEST_F(AppBillingTest, aSetUpTheHostEndsAtOnceAndAFailedInventoryQueryAreReported) {
    // Here the set-up ends within the call, so the failed inventory query comes back as the return
    // value. The bridge counts as initialized all the same.
    host.answer("beginBillingProcessAsync", "()I", 0);
    host.answer("reQueryInventory", "()I", -5);
    EXPECT_EQ(-5, AppBillingInitializer::initializeAppBilling(caller.get(), onCode(), true));
    EXPECT_FALSE(AppBillingInitializer::isPending());
    EXPECT_TRUE(billing()->isInitialized());
    // A set-up that ends with a code other than 1 or −2 is told as it is, without a repair.
    AppBilling::dispose();
    host.answer("beginBillingProcessAsync", "()I", ASYNC_BEGINING);
    host.answer("beginBillingProcessAsyncResult", "()I", 3);
    // A receipt is reported as waiting, so the 0 requests at the end show that no repair was
    // tried.
    host.answer("reQueryInventory", "()I", 1);
    ASSERT_EQ(ASYNC_BEGINING, AppBillingInitializer::initializeAppBilling(caller.get(), onCode(), false));
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(3, caller->codes[0]);
    EXPECT_EQ(0u, sent());
}

TEST_F(AppBillingTest, anUnreadablePayloadIsSentAsTheHostGaveItNeverConsumedUnseen) {
    // This is valid JSON, but the payload is a number and cannot be split. The ledger looks only
    // at orderId and therefore grants it.
    const std::string broken = R"({"orderId":"o-7","developerPayload":17})";
    waiting(broken);
    ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    ASSERT_TRUE(heard(1));
    ASSERT_EQ(1u, sent());
    EXPECT_EQ(broken, env.gateway().callsTo(kBuy)[0].arg(5));
    EXPECT_EQ("sig-{\"or", env.gateway().callsTo(kBuy)[0].arg(6));
    EXPECT_EQ(1, caller->codes[0]) << "the ledger granted it by its order id";

    // A repair of a receipt that is no JSON at all: sent, refused, kept on the host.
    waiting("not json");
    host.answer("reQueryInventory", "()I", 1);
    ASSERT_EQ(ASYNC_BEGINING, billing()->repair(caller.get(), onCode()));
    ASSERT_TRUE(heard(2));
    EXPECT_EQ("not json", env.gateway().callsTo(kBuy).at(1).arg(5));
    EXPECT_EQ(AppBilling::kCodeFailed, caller->codes[1]);
    EXPECT_EQ(1u, hostCalls("consumeProcAsync")) << "only the granted purchase was consumed";
}

TEST_F(AppBillingTest, aConsumeFailingAfterTheServerGrantedIsStillSuccessAndTheNextRepairEndsIt) {
    struct Case {
        const char* what;
        int consumeStart;   // consumeProcAsync
        int consumeResult;  // consumeProcAsyncResult
    };
    // In the first case the consume ends at its start with 0. In the second it starts and the
    // later poll hears −1.
    const Case cases[] = {{"does not start", 0, 1}, {"fails later", ASYNC_BEGINING, -1}};
    int order = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds share one ledger, so each needs its own order id (o-c1, then o-c2). A
        // repeated id would hear 10002 and bring no balances.
        waiting(receipt("o-c" + std::to_string(++order), "desktop:g2,3"));
        host.answer("consumeProcAsync", "()I", c.consumeStart);
        host.answer("consumeProcAsyncResult", "()I", c.consumeResult);
        // Empties the list so that heard(1) and codes[0] refer to this round.
        caller->codes.clear();
        ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
        ASSERT_TRUE(heard(1));
        EXPECT_GE(caller->codes[0], 0) << "the gems were granted";
        EXPECT_EQ(AppBilling::kErrorConsume, billing()->getLastError());
        // The ledger's total grows over the rounds: 30 after the first, 60 after the second.
        EXPECT_EQ(30 * order, player->getGem());

        // The receipt still waits: the repair sends it, the ledger says 10002, the consume ends it.
        host.answer("consumeProcAsync", "()I", ASYNC_BEGINING);
        host.answer("consumeProcAsyncResult", "()I", 1);
        host.answer("reQueryInventory", "()I", 1);
        const std::size_t before = sent();
        ASSERT_EQ(ASYNC_BEGINING, billing()->repair(caller.get(), onCode()));
        ASSERT_TRUE(heard(2));
        EXPECT_EQ(1, caller->codes[1]);
        EXPECT_EQ(before + 1, sent());
        EXPECT_EQ(30 * order, ledger.gems()) << "granted once";
        host.answer("reQueryInventory", "()I", 0);
    }
}

TEST_F(AppBillingTest, aCallerLeavingMidPurchaseDropsThePollAndTheRepairSettlesTheReceipt) {
    host.answer("checkAsyncFinished", "()Z", false);
    ASSERT_EQ(ASYNC_BEGINING, billing()->charge(caller.get(), onCode(), "sample.gem.30", "g2", "3"));
    pollFrames(4);
    // The screen goes (removed and cleaned up); only the bridge still holds it.
    caller->onExit();
    caller->cleanup();
    // Keeps the old caller alive after caller is replaced, so its codes can still be read at the
    // end.
    CCRefPtr<Caller> gone = caller;
    caller = Caller::create();
    caller->onEnter();
    // The host now reports the purchase as finished, so a poll that had survived the cleanup would
    // send the receipt during the next frames.
    host.answer("checkAsyncFinished", "()Z", true);
    pollFrames();
    EXPECT_TRUE(gone->codes.empty());
    EXPECT_EQ(0u, sent()) << "the dropped poll sent nothing";

    // The ledger has not seen o-1 yet, so this repair is a first grant and brings the 30 gems.
    host.answer("reQueryInventory", "()I", 1);
    ASSERT_EQ(ASYNC_BEGINING, billing()->repair(caller.get(), onCode()));
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(1, caller->codes[0]);
    EXPECT_EQ(30, ledger.gems());
    EXPECT_TRUE(gone->codes.empty());
}

TEST(AppBilling, theProgressDialogIsShownAndHiddenThroughTheHostActivity) {
    RecordingHost host;
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    AppBilling* billing = AppBilling::getInstance();
    EXPECT_EQ(billing, AppBilling::getInstance());
    billing->progressShow();
    billing->progressHide();
    // A repeated hide is passed on to the host like the first, which makes three recorded calls in
    // all.
    billing->progressHide();
    auto calls = host.calls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ("progressDialogShow", calls[0].methodName);
    EXPECT_EQ("()V", calls[0].signature);
    EXPECT_EQ(JniHelper::kHostClassName, calls[0].className);
    EXPECT_EQ("progressDialogHide", calls[1].methodName);
    AppBilling::dispose();
    AppBilling::dispose();  // nothing left to release
    // getInstance builds a new bridge after a dispose. The last dispose releases it, so nothing is
    // carried into the next test.
    EXPECT_NE(nullptr, AppBilling::getInstance());
    AppBilling::dispose();
}

TEST(AppBillingCheckData, thePayloadIsSplitAfterTheHostsPrefixAtTheFirstComma) {
    struct Case {
        const char* json;
        int result;
        const char* first;
        const char* rest;
    };
    // The prefix ends at the first colon and the split falls at the first comma. "a:b:g2,3,4"
    // loses "a:" and gives "b:g2" and "3,4". Without a colon the whole payload is split, and
    // without a comma the rest is empty.
    const Case cases[] = {
        {R"({"developerPayload":"desktop:g2,3"})", 0, "g2", "3"},
        {R"({"developerPayload":"g2,3"})", 0, "g2", "3"},
        {R"({"developerPayload":"a:b:g2,3,4"})", 0, "b:g2", "3,4"},
        {R"({"developerPayload":"desktop:g2"})", 0, "g2", ""},
        {R"({"developerPayload":""})", 0, "", ""},
        {R"({"developerPayload":3})", -2, "x", "y"},
        {R"({"orderId":"o"})", -2, "x", "y"},
        {R"(["developerPayload"])", -2, "x", "y"},
        {"", -2, "x", "y"},
        {R"({"developerPayload":"desktop:g2,3")", -2, "x", "y"},
    };
    for (const Case& c : cases) {
        // The starting values show whether the outputs were written: after −2 both must still be x
        // and y, while an empty payload succeeds and overwrites them with empty strings.
        std::string first = "x", rest = "y";
        EXPECT_EQ(c.result, AppBilling::splitCheckData(c.json, first, rest)) << c.json;
        EXPECT_EQ(c.first, first) << c.json;
        EXPECT_EQ(c.rest, rest) << c.json;
    }
}

}  // namespace
