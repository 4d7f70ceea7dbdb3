#include "JniHelper.h"
#include "TestSupport.h"
#include "recording/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;

TEST(RecordingHostTest, anAnswerOfTheWrongKindIsRefusedAndNothingIsRegistered) {
    RecordingHost host;
    lvtest::LogCapture log;
    EXPECT_FALSE(host.answer("getMailStatus", "()I", std::string("0")));
    EXPECT_FALSE(host.answer("progressDialogShow", "()V", true));
    EXPECT_FALSE(host.answer("broken", "(I", 1));
    EXPECT_EQ(3u, log.lines().size());
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(kHost, "getMailStatus", "()I"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(kHost, "progressDialogShow", "()V"));
}

TEST(RecordingHostTest, answeringAgainReplacesTheValueAndCallsAreKeptInOrder) {
    RecordingHost host;
    ASSERT_TRUE(host.answer("getTwitterStatus", "()I", -1));
    ASSERT_TRUE(host.answer("cancelMessage", "(I)V"));
    EXPECT_EQ(-1, JniHelper::callStaticIntMethod(kHost, "getTwitterStatus", "()I"));
    ASSERT_TRUE(host.answer("getTwitterStatus", "()I", 1));
    for (int id = 1; id <= 6; ++id) JniHelper::callStaticVoidMethod(kHost, "cancelMessage", "(I)V", id);
    EXPECT_EQ(1, JniHelper::callStaticIntMethod(kHost, "getTwitterStatus", "()I"));

    auto cancels = host.callsTo("cancelMessage");
    ASSERT_EQ(6u, cancels.size());
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(JniArguments{id}, cancels[static_cast<std::size_t>(id - 1)].arguments);
    EXPECT_EQ(8u, host.calls().size());
    EXPECT_EQ("getTwitterStatus", host.calls().front().methodName);
    host.clearCalls();
    EXPECT_TRUE(host.calls().empty());
}

TEST(RecordingHostTest, aHostLeavingTheBridgeTakesItsMethodsWithIt) {
    {
        RecordingHost host;
        ASSERT_TRUE(host.answer("getRegistrationId", "()Ljava/lang/String;", std::string("id")));
        EXPECT_EQ("id", JniHelper::callStaticStringMethod(kHost, "getRegistrationId", "()Ljava/lang/String;"));
    }
    lvtest::LogCapture log;
    EXPECT_EQ("", JniHelper::callStaticStringMethod(kHost, "getRegistrationId", "()Ljava/lang/String;"));
    EXPECT_TRUE(log.contains("no method"));
}

}  // namespace
