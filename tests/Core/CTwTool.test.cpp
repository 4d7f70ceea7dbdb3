// The publisher-platform bridge's host calls and shop state. The login round trip through the server is
// tested with the server API (tests/Network/AmfLoaderAccount.test.cpp).

#include "CTwTool.h"

#include <gtest/gtest.h>

#include <string>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "HostNativeMethods.h"
#include "JniHelper.h"
#include "TestSupport.h"
#include "recording/RecordingHost.h"

namespace {

// Each test starts with no bridge, no credential settings and no registered host methods, because
// TearDown clears the process-wide state a test may leave behind.
class BridgeTest : public ::testing::Test {
protected:
    // The autorelease pool is emptied last, so objects that the purges before it hand to the pool
    // are released here too and don't reach the next test.
    void TearDown() override {
        CTwTool::purge();
        AppConfig::shared().unset(CTwTool::kLoginAppIdKey);
        AppConfig::shared().unset(CTwTool::kLoginAppSecretKey);
        JniHelper::unregisterAllStaticMethods();
        CCDirector::purgeDirector();
        CCPoolManager::sharedPoolManager()->finalize();
    }
    CTwTool* bridge() { return CTwTool::Instance(); }
};

TEST_F(BridgeTest, shopConversationsAreStoredReplacedAndRemovedByKeyAndAnAbsentKeyGivesNothing) {
    EXPECT_EQ("", bridge()->GetShopConversation(5));
    EXPECT_FALSE(bridge()->IsExistShopConversation(5)) << "asking adds nothing";
    bridge()->AddShopConversation(5, "歡迎光臨");
    bridge()->AddShopConversation(6, "再來喔");
    bridge()->AddShopConversation(5, "又見面了");
    EXPECT_EQ("又見面了", bridge()->GetShopConversation(5));
    EXPECT_TRUE(bridge()->IsExistShopConversation(6));
    bridge()->RemoveShopConversation(6);
    // Key 7 was never stored; removing it must leave entry 5 as it is.
    bridge()->RemoveShopConversation(7);
    EXPECT_FALSE(bridge()->IsExistShopConversation(6));
    EXPECT_EQ("又見面了", bridge()->GetShopConversation(5));

    EXPECT_EQ(0, bridge()->GetButtonSwitch());
    // Conversation 5 is still stored here, so the amount is a value of its own and not the number
    // of stored conversations.
    EXPECT_EQ(0, bridge()->GetShopConversationAmount());
    EXPECT_EQ("", bridge()->GetTallowinId());
}

TEST_F(BridgeTest, withoutTheHostsMethodsTheCallsDoNothingAndNoAccountIsLoggedIn) {
    // Both credentials are set, so the absent host method is the one thing left that can stop the
    // login.
    AppConfig::shared().set(CTwTool::kLoginAppIdKey, "id");
    AppConfig::shared().set(CTwTool::kLoginAppSecretKey, "secret");
    EXPECT_FALSE(bridge()->CheckAccountIsLogined());
    bridge()->CallTallowinLogin();
    bridge()->CallManageAccountsSettings();
    bridge()->CallCatTopActivity();
    RecordingHost host;
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(BridgeTest, theHostsMethodsAreCalledWithTheirSignaturesAndTheLoginWithTheTwoCredentialSettings) {
    RecordingHost host;
    // The host finds a method by name and JNI signature together: this one takes two strings and
    // returns nothing, while "()Z" below returns a boolean.
    host.answer("CallTallowinLogin", "(Ljava/lang/String;Ljava/lang/String;)V");
    host.answer("CheckAccountIsLogined", "()Z", true);
    host.answer("CallManageAccountsSettings", "()V");
    host.answer("CatTopActivity", "()V");
    AppConfig::shared().set(CTwTool::kLoginAppIdKey, "app-7");
    AppConfig::shared().set(CTwTool::kLoginAppSecretKey, "s3cr3t");

    EXPECT_TRUE(bridge()->CheckAccountIsLogined());
    bridge()->CallTallowinLogin();
    bridge()->CallManageAccountsSettings();
    bridge()->CallCatTopActivity();
    auto login = host.callsTo("CallTallowinLogin");
    ASSERT_EQ(1u, login.size());
    // The arguments are compared in order, the app id first and the secret second.
    EXPECT_EQ((JniArguments{std::string("app-7"), std::string("s3cr3t")}), login[0].arguments);
    EXPECT_EQ(1u, host.callsTo("CallManageAccountsSettings").size());
    EXPECT_EQ(1u, host.callsTo("CatTopActivity").size());
}

TEST_F(BridgeTest, theLoginIsNotShownWhileACredentialSettingIsMissing) {
    RecordingHost host;
    // The login method is registered although no call is expected, so an empty record is due to
    // the missing secret and not to a missing method.
    host.answer("CallTallowinLogin", "(Ljava/lang/String;Ljava/lang/String;)V");
    AppConfig::shared().set(CTwTool::kLoginAppIdKey, "app-7");
    // The capture has to exist before the call whose log line it checks.
    lvtest::LogCapture log;
    bridge()->CallTallowinLogin();
    EXPECT_TRUE(host.callsTo("CallTallowinLogin").empty());
    EXPECT_TRUE(log.contains(CTwTool::kLoginAppSecretKey)) << "the log says which setting is missing";
}

TEST_F(BridgeTest, theHostsLoginAnswerWaitsForTheMainThreadWithoutTouchingTheBridge) {
    // Creates the bridge first, so that there is an instance whose id the callback could have
    // changed.
    bridge();
    JniString member{"member-1"};
    // The test plays the Java side and calls the native entry point directly, with null for the
    // environment and the class. The answer is parked in static state, which is why the bridge's
    // id is still empty afterwards.
    Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack(nullptr, nullptr, &member);
    EXPECT_TRUE(CTwTool::hasPendingLoginResult());
    EXPECT_EQ("", bridge()->GetTallowinId());
    CTwTool::purge();
    EXPECT_FALSE(CTwTool::hasPendingLoginResult()) << "a purge drops an answer nobody took";
}

}  // namespace
