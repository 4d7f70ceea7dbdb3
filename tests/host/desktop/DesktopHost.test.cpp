#include "CCFileUtils.h"
#include "HostNativeMethods.h"
#include "JniHelper.h"
#include "TestSupport.h"
#include "desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
std::vector<std::string> g_loginIds;
}

// Stands in for the game library's definition, so the host's weak reference finds one.
extern "C" void Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack(JNIEnv*, jclass, jstring memberId) {
    g_loginIds.push_back(JniHelper::jstring2string(memberId));
}

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_loginIds.clear();
        CCFileUtils::sharedFileUtils()->setWritablePath(data.str());
    }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }
    lvtest::TempDir data;
};

TEST_F(DesktopHostTest, aLoginRequestIsAnsweredThroughTheLibrarysCallbackOnTheNextPump) {
    DesktopHost host;
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHost, "CheckAccountIsLogined", "()Z"));
    host.pump();
    EXPECT_TRUE(g_loginIds.empty());

    JniHelper::callStaticVoidMethod(kHost, "CallTallowinLogin", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    "string 01", "string 02");
    // Not from inside the call: the answer comes later, as from the device's own thread.
    EXPECT_TRUE(g_loginIds.empty());
    host.pump();
    EXPECT_EQ(std::vector<std::string>{DesktopHost::kMemberId}, g_loginIds);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kHost, "CheckAccountIsLogined", "()Z"));
    host.pump();
    EXPECT_EQ(1u, g_loginIds.size());
}

TEST_F(DesktopHostTest, theDesktopAnswersAsADeviceWhoseServicesAreIdle) {
    DesktopHost host;
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHost, "hasRegistrationId", "()Z"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHost, "checkBillingOnReady", "()Z"));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kHost, "checkStayNothing", "()Z"));
    EXPECT_GT(JniHelper::callStaticIntMethod(kHost, "checkConnectivity", "()I"), 0);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHost, "isBackgroundMusicPlaying", "(I)Z", 0));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kHost, "isExternalStorageAvailable", "()Z"));
    EXPECT_GT(JniHelper::callStaticIntMethod(kHost, "getFilesDirAvailableSize", "()I"), 0);
    EXPECT_GT(JniHelper::callStaticIntMethod(kHost, "getExternalFilesDirAvailableSize", "()I"), 0);
    EXPECT_FALSE(JniHelper::callStaticStringMethod(kHost, "getModelInfo", "()Ljava/lang/String;").empty());
}

TEST_F(DesktopHostTest, channelVolumesAreRememberedPerChannel) {
    DesktopHost host;
    EXPECT_EQ(1.0f, JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 1));
    JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", 0.5f, 1);
    EXPECT_EQ(0.5f, JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 1));
    EXPECT_EQ(1.0f, JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 2));
}

TEST_F(DesktopHostTest, aPostSucceedsAtOnceUntilItsStatusIsReset) {
    DesktopHost host;
    struct Case {
        const char* network;
        std::function<void()> post;
        const char* status;
        const char* reset;
    };
    const std::vector<Case> cases = {
        {"twitter",
         [] {
             JniHelper::callStaticVoidMethod(kHost, "postTweet", "(Ljava/lang/String;Ljava/lang/String;)V", "第壹隊",
                                             "tag");
         },
         "getTwitterStatus", "resetTwitterStatus"},
        {"facebook",
         [] {
             JniHelper::callStaticVoidMethod(kHost, "postFacebook",
                                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "第壹隊",
                                             "png/share.png", "tag");
         },
         "getFacebookStatus", "resetFacebookStatus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        EXPECT_EQ(0, JniHelper::callStaticIntMethod(kHost, c.status, "()I"));
        c.post();
        EXPECT_EQ(1, JniHelper::callStaticIntMethod(kHost, c.status, "()I"));
        JniHelper::callStaticVoidMethod(kHost, c.reset, "()V");
        EXPECT_EQ(0, JniHelper::callStaticIntMethod(kHost, c.status, "()I"));
    }
}

}  // namespace
