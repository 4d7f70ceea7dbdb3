// The account, session, system and publisher calls against the loopback gateway.

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCDictionary.h"
#include "CTwTool.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "InvitationInformation.h"
#include "JniHelper.h"
#include "LoopbackGateway.h"
#include "QorMessageInfo.h"
#include "QorMessageInfoDict.h"
#include "ServerApiEnvironment.h"
#include "ServerCallTest.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "TallowinInfo.h"
#include "TestSupport.h"
#include "UserInfo.h"
#include "desktop/DesktopHost.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using lvgateway::ServerApiEnvironment;
using namespace std::chrono_literals;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

using lvtest::argumentTexts;

// Each test gets a fresh environment and receiver. As one receiver can take several replies, tests
// count its calls instead of asking whether one came, or make a new receiver for each case.
class AccountCalls : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = Receiver::create();
        // Methods without a reply of their own get this one: success with a time but no value.
        // Handlers therefore also run on a reply whose value is missing.
        env.gateway().setFallback(
            [](const GatewayCall&) { return lvgateway::amf(R"({"code":10000,"time":1.5})"); });
    }
    // The bridge is process-wide and keeps the member id and shop conversations; without the purge
    // they would reach the next test.
    void TearDown() override { CTwTool::purge(); }
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }
    AmfLoader* loader() { return env.loader(); }
    // The count is the total for the shared receiver, so a second request in one test waits for 2.
    bool replied(int calls = 1) {
        return env.framesUntil([&] { return receiver->calls >= calls; });
    }
    // The five common arguments as they go out now.
    std::vector<std::string> common() const {
        // Reads the counter live. Build the list before the request goes out, as the reply moves
        // the counter on and the list would then be one too high.
        return {"p1", "s1", "14", "7", std::to_string(AmfLoader::getSeqCount(0))};
    }

    ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

TEST_F(AccountCalls, eachCallSendsItsRemoteMethodWithItsArguments) {
    GameManager* hub = GameManager::sharedGameManager();
    hub->setResVersion(7);
    // requestLogin is given no member id; it takes this one from the bridge and sends it last.
    CTwTool::Instance()->SetTallowinId("m-9");
    // Held by a reference of its own, as the reply to GetTallowin replaces the hub's record and
    // the test needs this one again for the tutorial steps.
    CCRefPtr<TallowinInfo> platform = TallowinInfo::create();
    platform->setPlayerId("tp");
    platform->setTallowinId("tt");
    hub->setTallowinInfo(platform);
    // A fresh counter is 1, so starting at 41 shows that the saved count is what goes out.
    AmfLoader::saveSeqCount(0, 41);

    struct Case {
        const char* method;
        std::function<void()> request;
        // A function and not a list: the common arguments contain the counter, which has moved on
        // by the time a later row runs.
        std::function<std::vector<std::string>()> expected;
    };
    // Makes the expectation for calls that carry the session: the five common arguments, then the
    // call's own. The list is captured by value because the parameter is gone when the result is
    // called.
    auto plus = [this](std::vector<std::string> own) {
        return [this, own] {
            auto all = common();
            all.insert(all.end(), own.begin(), own.end());
            return all;
        };
    };
    // For calls that go out without the common arguments, such as the login that has yet to obtain
    // a session.
    auto only = [](std::vector<std::string> own) { return [own] { return own; }; };
    Receiver* r = receiver.get();
    // The names in Chinese also check that text beyond ASCII reaches the server unchanged.
    const Case cases[] = {
        {"SystemService.getServerStatus", [&] { loader()->requestServerStatus(r, cb(), "p1"); },
         only({"p1", "14"})},
        {"AccountService.createNewPlayerID", [&] { loader()->requestLogin(r, cb(), "妖怪", 2, "Pixel"); },
         only({"妖怪", "14", "2", "Pixel", "m-9"})},
        {"AccountService.existingUserLogin", [&] { loader()->requestExistingUserLogin(r, cb(), "p1", "pw"); },
         only({"p1", "pw", "14"})},
        {"AccountService.transitionAccount",
         [&] { loader()->requestTransitionAccount(r, cb(), "acc", "tpw", 1); },
         only({"acc", "tpw", "14", "1"})},
        {"AccountService.createTransitionPassword",
         [&] { loader()->requestCreateTransitionPassword(r, cb()); }, plus({})},
        {"AccountService.removeTransitionPassword",
         [&] { loader()->requestRemoveTransitionPassword(r, cb()); }, plus({})},
        {"AccountService.resetRecoveryFlag", [&] { loader()->requestResetRecoveryFlag(r, cb()); }, plus({})},
        {"AccountService.changeUserName", [&] { loader()->requestChangeUserName(r, cb(), "新名"); },
         plus({"新名"})},
        {"SerialcodeService.checkProcInvitationCode",
         [&] { loader()->checkProcInvitationCode(r, cb(), false); }, plus({})},
        {"SerialcodeService.procInvitationCode", [&] { loader()->procInvitationCode(r, cb(), "INV1"); },
         plus({"INV1"})},
        // The campaign the screen names is not sent; the server takes "41" in its place.
        {"SerialcodeService.procSerialCode", [&] { loader()->procSerialCode(r, cb(), "77", "GIFT"); },
         plus({"41", "GIFT"})},
        {"QorService.checkTallowinId", [&] { loader()->requestTallowinLogin(r, cb(), "", "m-9"); },
         only({"", "m-9"})},
        {"QorService.GetTallowin", [&] { loader()->requestGetTallowin(r, cb(), "p1"); }, only({"p1"})},
        {"QorMessageService.getMessageDatas", [&] { loader()->requestGetQorMessageData(r, cb(), 12); },
         only({"12"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // All rows share one receiver, so each waits for one reply more than it found.
        const int before = receiver->calls;
        // Evaluated before the request, while the counter still has the value that will be sent.
        const std::vector<std::string> expected = c.expected();
        c.request();
        ASSERT_TRUE(replied(before + 1));
        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(expected, argumentTexts(calls[0]));
    }

    // The two tutorial steps are never answered to the caller, so they are checked at the gateway. They
    // name the hub's platform record, which the GetTallowin reply above has just replaced.
    hub->setTallowinInfo(platform);
    loader()->requestUpdateTutorial(r, cb(), 7);
    loader()->requestUpdateExtraTutorial(r, cb(), 4);
    // With no callback to wait for, an empty queue is the sign that both steps are finished.
    ASSERT_TRUE(env.framesUntil([&] { return env.loader()->getQueueCount() == 0; }));
    ASSERT_EQ(1u, env.gateway().callsTo("QorService.UpdateTutorial").size());
    EXPECT_EQ((std::vector<std::string>{"tp", "tt", "7"}),
              argumentTexts(env.gateway().callsTo("QorService.UpdateTutorial")[0]));
    EXPECT_EQ((std::vector<std::string>{"tp", "tt", "4"}),
              argumentTexts(env.gateway().callsTo("QorService.UpdateExtraTutorial").at(0)));

    // Worked out before the call below, which returns after its reply has come and may have moved
    // the counter.
    const std::vector<std::string> pushExpected = [&] {
        auto all = common();
        all.push_back("reg-1");
        return all;
    }();
    // Needs no frames: it sends and waits in this very call. The result is true when no reply
    // came, so false is the good case.
    EXPECT_FALSE(AmfLoader::requestRegistRemoteID("reg-1")) << "a reply came";
    ASSERT_EQ(1u, env.gateway().callsTo("AccountService.setRemotePushId").size());
    EXPECT_EQ(pushExpected, argumentTexts(env.gateway().callsTo("AccountService.setRemotePushId")[0]));
}

TEST_F(AccountCalls, callsThatChangeTheAccountAskForTheBusyIndicatorAndTheQuietOnesDoNot) {
    struct Case {
        const char* method;
        std::function<void(Receiver*)> request;
        // Whether the request should bring up the indicator. The invitation check has two rows
        // because its third argument decides this.
        bool busy;
    } cases[] = {
        {"SystemService.getServerStatus", [&](Receiver* r) { loader()->requestServerStatus(r, cb(), "p1"); },
         false},
        {"AccountService.existingUserLogin",
         [&](Receiver* r) { loader()->requestExistingUserLogin(r, cb(), "p", "w"); }, false},
        {"AccountService.createNewPlayerID",
         [&](Receiver* r) { loader()->requestLogin(r, cb(), "n", 2, "m"); }, true},
        {"AccountService.changeUserName", [&](Receiver* r) { loader()->requestChangeUserName(r, cb(), "n"); },
         true},
        {"QorService.checkTallowinId", [&](Receiver* r) { loader()->requestTallowinLogin(r, cb(), "", "m"); },
         true},
        {"SerialcodeService.checkProcInvitationCode",
         [&](Receiver* r) { loader()->checkProcInvitationCode(r, cb(), true); }, true},
        {"SerialcodeService.checkProcInvitationCode",
         [&](Receiver* r) { loader()->checkProcInvitationCode(r, cb(), false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Held for 300 ms of real time, while the frames below claim 1.25 s of game time and pass
        // almost at once. The indicator's one second is over before the reply is in.
        env.gateway().inject(c.method, {GatewayFault::Delay, 1, 300ms});
        CCRefPtr<Receiver> r = Receiver::create();
        c.request(r.get());
        // Four quarter-second frames pass while the reply is still on its way.
        for (int i = 0; i < 5; ++i) env.frame(0.25f);
        EXPECT_EQ(c.busy, env.loader()->isIndicatorShown());
        // The next row has to start on an empty queue, because a later request's choice also
        // applies to the ones still waiting.
        ASSERT_TRUE(env.framesUntil([&] { return r->calls == 1; }));
    }
}

TEST_F(AccountCalls, theServerStatusReplyCarriesTheServersVersionAndTheGiftCodeSwitches) {
    // The iOS switch comes as text and the Android one as a number, so both forms must be
    // readable.
    env.gateway().onJson(
        "SystemService.getServerStatus",
        R"({"code":10000,"value":{"app_version":15,"hidden_serial_android":1,"hidden_serial_ios":"0"},
                             "time":1700000123})");
    const int counter = AmfLoader::getSeqCount(0);
    loader()->requestServerStatus(receiver.get(), cb(), "p1");
    ASSERT_TRUE(replied());
    UserInfo* status = receiver->as<UserInfo>();
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(ServerObject::kStatusCodeSuccess, status->getStatus());
    EXPECT_EQ(15, status->getserver_version());
    EXPECT_EQ(1, status->gethidden_serial_android());
    EXPECT_EQ(0, status->gethidden_serial_ios());
    EXPECT_EQ(counter + 1, AmfLoader::getSeqCount(0)) << "every reply with a code counts counter 0 up";
    // The clock runs on from the server's time, so two seconds are allowed for the test itself.
    EXPECT_NEAR(1700000123.0, GameManager::sharedGameManager()->getCurrentTime(), 2.0)
        << "the clock follows the reply";
}

TEST_F(AccountCalls, registrationGivesTheNewPlayerIdAndPassword) {
    env.gateway().onJson("AccountService.createNewPlayerID",
                         R"({"code":10000,"value":{"playerid":"900123","password":"secret-pw"}})");
    loader()->requestLogin(receiver.get(), cb(), "妖怪", 2, "Pixel");
    ASSERT_TRUE(replied());
    UserInfo* account = receiver->as<UserInfo>();
    ASSERT_NE(nullptr, account);
    EXPECT_EQ("900123", account->getPlayerId());
    EXPECT_EQ("secret-pw", account->getPassword());
}

TEST_F(AccountCalls, theLoginGivesTheSessionAndMarksAPendingPushIdAsSent) {
    GameManager* hub = GameManager::sharedGameManager();
    struct Case {
        const char* name;
        const char* reply;
        // 1 means a push id is waiting to be sent and 2 that it was. A reply with a value moves 1
        // to 2 even when it holds no session; a reply without a value leaves 1, so the id goes out
        // again with the next login. 0 stays 0.
        int pushStatusBefore, pushStatusAfter;
        const char* session;
        int recovery;
    } cases[] = {
        {"a full reply", R"({"code":10000,"value":{"sessioncode":"s-new","recovery_flag":1}})", 1, 2, "s-new",
         1},
        {"no push id pending", R"({"code":10000,"value":{"sessioncode":"s-2"}})", 0, 0, "s-2", 0},
        {"no session in the value", R"({"code":10000,"value":{"recovery_flag":0}})", 1, 2, "", 0},
        {"no value at all", R"({"code":30000,"message":"no"})", 1, 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.gateway().onJson("AccountService.existingUserLogin", c.reply);
        hub->setPushIdStatus(c.pushStatusBefore);
        CCRefPtr<Receiver> r = Receiver::create();
        loader()->requestExistingUserLogin(r.get(), cb(), "p1", "pw");
        ASSERT_TRUE(env.framesUntil([&] { return r->calls == 1; }));
        UserInfo* reply = r->as<UserInfo>();
        ASSERT_NE(nullptr, reply);
        // A member missing from the reply reads as empty text or 0, not as a failure.
        EXPECT_EQ(c.session, reply->getSession());
        EXPECT_EQ(c.recovery, reply->getrecovery_flag());
        EXPECT_EQ(c.pushStatusAfter, hub->getPushIdStatus());
    }
}

TEST_F(AccountCalls, theLoginArgumentsCarryThePushRegistrationOnlyWhileOneIsPending) {
    GameManager* hub = GameManager::sharedGameManager();
    hub->setOs(2);
    SettingData* settings = SettingData::create();
    // Together with the 2 given to setOs this yields the arguments 2 and 1 below, so the two
    // settings are not both sent as they stand.
    settings->setPushNotification(2);
    hub->setSettingData(settings);
    struct Case {
        int pushStatus;
        const char* pushId;
        // The pending status adds two arguments, making five; a push id that isn't empty adds a
        // sixth. With status 0 the id is left out although it is set.
        std::vector<std::string> expected;
    } cases[] = {
        {0, "reg", {"p1", "pw", "14"}},
        {1, "", {"p1", "pw", "14", "2", "1"}},
        {1, "reg", {"p1", "pw", "14", "2", "1", "reg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pushStatus);
        hub->setPushIdStatus(c.pushStatus);
        hub->setPushId(c.pushId);
        // Clears the calls of the row before, so the single login counted below is this row's.
        env.gateway().clearCalls();
        CCRefPtr<Receiver> r = Receiver::create();
        loader()->requestExistingUserLogin(r.get(), cb(), "p1", "pw");
        ASSERT_TRUE(env.framesUntil([&] { return r->calls == 1; }));
        ASSERT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
        EXPECT_EQ(c.expected, argumentTexts(env.gateway().callsTo("AccountService.existingUserLogin")[0]));
    }
}

TEST_F(AccountCalls, theTransferRepliesFillTheAccountsTransferFields) {
    env.gateway().onJson(
        "AccountService.transitionAccount",
        R"({"code":10000,"value":{"voice_download_flag":2,"push_deliver_flag":1,"password":"np"}})");
    loader()->requestTransitionAccount(receiver.get(), cb(), "acc", "tpw", 0);
    ASSERT_TRUE(replied());
    UserInfo* moved = receiver->as<UserInfo>();
    ASSERT_NE(nullptr, moved);
    EXPECT_FALSE(moved->getVoiceDownloadFlag()) << "only 1 means yes";
    EXPECT_TRUE(moved->getPushDeliverFlag());
    // This reply's password is read through getNewPassword, unlike the one from registration,
    // which is read through getPassword.
    EXPECT_EQ("np", moved->getNewPassword());

    env.gateway().onJson(
        "AccountService.createTransitionPassword",
        R"({"code":10000,"value":{"transition_password":"ABCD1234","transition_expire":1700086400.5}})");
    loader()->requestCreateTransitionPassword(receiver.get(), cb());
    ASSERT_TRUE(replied(2));
    UserInfo* transfer = receiver->as<UserInfo>();
    ASSERT_NE(nullptr, transfer);
    EXPECT_EQ("ABCD1234", transfer->getTransitionPassword());
    // The half second would be lost if the time were read as a whole number.
    EXPECT_DOUBLE_EQ(1700086400.5, transfer->getTransitionExpire());
}

TEST_F(AccountCalls, envelopeOnlyRepliesGiveAPlainReplyObjectWithTheServersMessage) {
    // A refusal is still a reply: the callback gets an object with the error status, while null
    // stands for no reply at all.
    env.gateway().onJson("AccountService.changeUserName", R"({"code":30000,"message":"名稱<br />不可用"})");
    loader()->requestChangeUserName(receiver.get(), cb(), "bad");
    ASSERT_TRUE(replied());
    auto* reply = receiver->as<ServerObject>();
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(ServerObject::kStatusCodeError, reply->getStatus());
    // getMessage turns the server's line-break tag into a newline.
    EXPECT_EQ("名稱\n不可用", reply->getMessage());
}

TEST_F(AccountCalls, theInvitationCheckFillsTheInvitationRecord) {
    // Every number differs from the others, so a member read into the wrong field would be
    // noticed. The last one comes as text.
    env.gateway().onJson("SerialcodeService.checkProcInvitationCode", R"({"code":10000,"value":{
        "remain":3,"remain_level20":2,"addgem_use":50,"addgem_level20":100,"count_input":4,"count_level20":1,
        "presentbox_count":"6"}})");
    loader()->checkProcInvitationCode(receiver.get(), cb(), false);
    ASSERT_TRUE(replied());
    auto* info = receiver->as<InvitationInformation>();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(3, info->getremain());
    EXPECT_EQ(2, info->getremain_level20());
    EXPECT_EQ(50, info->getaddgem_use());
    EXPECT_EQ(100, info->getaddgem_level20());
    EXPECT_EQ(4, info->getcount_input());
    EXPECT_EQ(1, info->getcount_level20());
    EXPECT_EQ(6, info->getpresentbox_count());
}

TEST_F(AccountCalls, thePlatformReplyFillsThePlatformRecordAndTheShopStateOfTheBridge) {
    // The conversations mix the cases a handler meets: a plain one, a null, one without text and
    // one whose id is text. Both methods get the same body, so any difference comes from their
    // handlers.
    const char* reply = R"({"code":10000,"value":{"playerid":"900123","tallowinid":"m-9","password":"pw9",
        "tutorial":16,"extra_tutorial":5,"isopen":1,
        "conversations":[{"id":3,"qor_shop_conversation":"歡迎"},null,{"id":4},{"id":"8","qor_shop_conversation":"再見"}]}})";
    env.gateway().onJson("QorService.checkTallowinId", reply);
    env.gateway().onJson("QorService.GetTallowin", reply);
    loader()->requestTallowinLogin(receiver.get(), cb(), "", "m-9");
    ASSERT_TRUE(replied());
    TallowinInfo* info = receiver->as<TallowinInfo>();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ("900123", info->getPlayerId());
    EXPECT_EQ("m-9", info->getTallowinId());
    EXPECT_EQ("pw9", info->getPassword());
    EXPECT_EQ(16, info->getTutorialstatus());
    EXPECT_EQ(5, info->getExtra_Tutorialstatus());
    CTwTool* bridge = CTwTool::Instance();
    EXPECT_EQ(1, bridge->GetButtonSwitch());
    // Four elements are counted, though just 3 and 8 have a text to look up; the amount is the
    // length of the list, not the number of stored texts.
    EXPECT_EQ(4, bridge->GetShopConversationAmount()) << "every element counts";
    EXPECT_EQ("歡迎", bridge->GetShopConversation(3));
    EXPECT_EQ("再見", bridge->GetShopConversation(8));
    EXPECT_FALSE(bridge->IsExistShopConversation(4)) << "a conversation without its text is skipped";
    EXPECT_EQ(nullptr, GameManager::sharedGameManager()->getTallowinInfo())
        << "the login does not install it";

    loader()->requestGetTallowin(receiver.get(), cb(), "900123");
    ASSERT_TRUE(replied(2));
    // The very same object is handed to the callback and installed in the hub, so a change through
    // one shows in the other.
    EXPECT_EQ(receiver->as<TallowinInfo>(), GameManager::sharedGameManager()->getTallowinInfo());
}

TEST_F(AccountCalls, tutorialStepsAreSentOnlyWithAPlatformRecordAndNeverAnswered) {
    loader()->requestUpdateTutorial(receiver.get(), cb(), 7);
    loader()->requestUpdateExtraTutorial(receiver.get(), cb(), 3);
    // The check runs straight after the calls with no frame between, so a queued request would
    // still be counted.
    EXPECT_EQ(0u, env.loader()->getQueueCount()) << "no platform record: nothing is sent";

    TallowinInfo* platform = TallowinInfo::create();
    platform->setPlayerId("tp");
    platform->setTallowinId("tt");
    GameManager::sharedGameManager()->setTallowinInfo(platform);
    const int counter = AmfLoader::getSeqCount(0);
    loader()->requestUpdateTutorial(receiver.get(), cb(), 7);
    ASSERT_TRUE(env.framesUntil([&] { return env.loader()->getQueueCount() == 0; }));
    // The queue is already empty; these frames would bring out a callback that came late.
    for (int i = 0; i < 5; ++i) env.frame();
    EXPECT_EQ(1u, env.gateway().callsTo("QorService.UpdateTutorial").size());
    EXPECT_EQ(0, receiver->calls) << "the reply is dropped";
    EXPECT_EQ(counter, AmfLoader::getSeqCount(0)) << "and not counted";
}

TEST_F(AccountCalls, thePlatformMessagesAreKeyedByTheirMemberNames) {
    // The member name is the key and the id inside is separate: the record with id 11 is found as
    // m1. Nulls are skipped, so three members give a count of 2.
    env.gateway().onJson("QorMessageService.getMessageDatas", R"({"code":10000,"value":{
        "m1":{"id":11,"type":2,"message":"維護公告"},"m2":null,"m3":{"id":13,"type":1,"message":"活動"}}})");
    loader()->requestGetQorMessageData(receiver.get(), cb(), 10);
    ASSERT_TRUE(replied());
    auto* dict = receiver->as<QorMessageInfoDict>();
    ASSERT_NE(nullptr, dict);
    ASSERT_NE(nullptr, dict->getQorMessageInfos());
    EXPECT_EQ(2u, dict->getQorMessageInfos()->count());
    QorMessageInfo* first = dict->getInfoById("m1");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(11, first->getid());
    EXPECT_EQ(2, first->gettype());
    EXPECT_EQ("維護公告", first->getmessage());
    EXPECT_EQ(nullptr, dict->getInfoById("m2"));
}

TEST_F(AccountCalls, aRecordKeyedByTheNameOfOneOfItsOwnMembersReadsItsMembers) {
    // These keys repeat member names. A reader that looked for message by name from outside the
    // record would find the record itself instead of its text.
    env.gateway().onJson("QorMessageService.getMessageDatas", R"({"code":10000,"value":{
        "message":{"id":21,"type":1,"message":"維護公告"},"id":{"id":22,"type":3,"message":"活動"}}})");
    loader()->requestGetQorMessageData(receiver.get(), cb(), 10);
    ASSERT_TRUE(replied());
    auto* dict = receiver->as<QorMessageInfoDict>();
    ASSERT_NE(nullptr, dict);
    struct Case {
        const char* key;
        int id;
        int type;
        const char* message;
    } cases[] = {{"message", 21, 1, "維護公告"}, {"id", 22, 3, "活動"}};
    for (const auto& c : cases) {
        QorMessageInfo* info = dict->getInfoById(c.key);
        ASSERT_NE(nullptr, info) << c.key;
        EXPECT_EQ(c.id, info->getid()) << c.key;
        EXPECT_EQ(c.type, info->gettype()) << c.key;
        EXPECT_EQ(c.message, info->getmessage()) << c.key;
    }

    // The shop conversations, sent keyed the same way.
    env.gateway().onJson("QorService.checkTallowinId", R"({"code":10000,"value":{"conversations":{
        "id":{"id":31,"qor_shop_conversation":"歡迎"},"qor_shop_conversation":{"id":32,"qor_shop_conversation":"再見"}}}})");
    loader()->requestTallowinLogin(receiver.get(), cb(), "", "m-9");
    ASSERT_TRUE(replied(2));
    CTwTool* bridge = CTwTool::Instance();
    // Here the conversations are an object and not a list as in the platform reply test, and they
    // are filed by the id inside, not by the key.
    EXPECT_EQ("歡迎", bridge->GetShopConversation(31));
    EXPECT_EQ("再見", bridge->GetShopConversation(32));
    // An id misread as 0 would have been filed here.
    EXPECT_FALSE(bridge->IsExistShopConversation(0));
}

TEST_F(AccountCalls, withoutAReplyEveryCallbackGetsNull) {
    // The rows take in handlers for different reply types, each of which has to pass null on
    // instead of reading from it.
    struct Case {
        const char* method;
        std::function<void(Receiver*)> request;
    } cases[] = {
        {"SystemService.getServerStatus", [&](Receiver* r) { loader()->requestServerStatus(r, cb(), "p1"); }},
        {"AccountService.createNewPlayerID",
         [&](Receiver* r) { loader()->requestLogin(r, cb(), "n", 2, "m"); }},
        {"AccountService.existingUserLogin",
         [&](Receiver* r) { loader()->requestExistingUserLogin(r, cb(), "p", "w"); }},
        {"AccountService.resetRecoveryFlag",
         [&](Receiver* r) { loader()->requestResetRecoveryFlag(r, cb()); }},
        {"QorService.checkTallowinId",
         [&](Receiver* r) { loader()->requestTallowinLogin(r, cb(), "", "m"); }},
        {"QorMessageService.getMessageDatas",
         [&](Receiver* r) { loader()->requestGetQorMessageData(r, cb(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Two faults cover the first send and its retry, so no attempt is left.
        env.gateway().inject(c.method, {GatewayFault::Http500, 2});
        CCRefPtr<Receiver> r = Receiver::create();
        c.request(r.get());
        // A callback with null counts as a call too; a handler that dropped the missing reply
        // would time out here.
        ASSERT_TRUE(env.framesUntil([&] { return r->calls == 1; }));
        EXPECT_EQ(nullptr, r->reply.get());
    }
    // One fault is enough, as this call isn't retried: a second send would get the fallback reply
    // and the result would be false.
    env.gateway().inject("AccountService.setRemotePushId", {GatewayFault::Http500, 1});
    EXPECT_TRUE(AmfLoader::requestRegistRemoteID("reg-1")) << "the push registration says when no reply came";
}

TEST_F(AccountCalls, anExpiredSessionIsRenewedByALoginAndTheCallGoesOutAgainWithTheNewSession) {
    env.gateway().inject("AccountService.changeUserName", {GatewayFault::SessionExpired, 1});
    // The fallback has no session in it, so the login needs this reply for the renewal to have
    // something to use.
    env.gateway().onJson("AccountService.existingUserLogin",
                         R"({"code":10000,"value":{"sessioncode":"s2"}})");
    loader()->requestChangeUserName(receiver.get(), cb(), "新名");
    ASSERT_TRUE(replied());
    EXPECT_EQ(ServerObject::kStatusCodeSuccess, receiver->as<ServerObject>()->getStatus());
    auto sends = env.gateway().callsTo("AccountService.changeUserName");
    ASSERT_EQ(2u, sends.size());
    EXPECT_EQ("s1", sends[0].arg(1));
    EXPECT_EQ("s2", sends[1].arg(1));
    auto logins = env.gateway().callsTo("AccountService.existingUserLogin");
    ASSERT_EQ(1u, logins.size());
    // No push id is pending, so the renewal's login has just the three basic arguments.
    EXPECT_EQ((std::vector<std::string>{"p1", "pw", "14"}), argumentTexts(logins[0]));
    EXPECT_EQ("s2", env.user()->getSession());
}

// The host shows the platform's login, answers on its own thread, and the bridge carries the member id to
// the server on the main thread; the title screen's handler installs the account the server names.
TEST_F(AccountCalls, thePublisherLoginGoesFromTheHostThroughTheBridgeToTheServerAndBack) {
    AppConfig::shared().set(CTwTool::kLoginAppIdKey, "app-id");
    AppConfig::shared().set(CTwTool::kLoginAppSecretKey, "app-secret");
    env.gateway().onJson(
        "QorService.checkTallowinId",
        R"({"code":10000,"value":{"playerid":"900123","tallowinid":"desktop-member","password":"pw9"}})");
    // The environment starts with an account. Clearing it makes the later wait meaningful: an
    // account appearing is the sign that the handler installed one.
    GameManager::sharedGameManager()->setUserInfo(nullptr);
    {
        DesktopHost host;
        CTwTool* bridge = CTwTool::Instance();
        bridge->CallTallowinLogin();
        // The host answers on this second thread. Joining it first makes certain that the result
        // is parked before the checks read it.
        std::thread hostThread([&host] { host.pump(); });
        hostThread.join();
        EXPECT_TRUE(CTwTool::hasPendingLoginResult());
        EXPECT_EQ("", bridge->GetTallowinId()) << "nothing is touched off the main thread";
        EXPECT_TRUE(env.gateway().callsTo("QorService.checkTallowinId").empty());

        // One frame is enough for the main thread to take the parked result and store the member
        // id in the bridge; the server call follows from there.
        env.frame();
        EXPECT_EQ("desktop-member", bridge->GetTallowinId());
        ASSERT_TRUE(
            env.framesUntil([] { return GameManager::sharedGameManager()->getUserInfo() != nullptr; }));
        auto sent = env.gateway().callsTo("QorService.checkTallowinId");
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ((std::vector<std::string>{"", "desktop-member"}), argumentTexts(sent[0]));
    }
    // The account is built from the platform reply: its player id and password become those of the
    // new UserInfo.
    UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
    EXPECT_EQ("900123", account->getPlayerId());
    EXPECT_EQ("pw9", account->getPassword());
    ASSERT_NE(nullptr, GameManager::sharedGameManager()->getTallowinInfo());
    EXPECT_EQ("desktop-member", GameManager::sharedGameManager()->getTallowinInfo()->getTallowinId());
    AppConfig::shared().unset(CTwTool::kLoginAppIdKey);
    AppConfig::shared().unset(CTwTool::kLoginAppSecretKey);
}

}  // namespace
