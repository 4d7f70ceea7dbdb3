/*
 * Checks that each platform call of the game reaches the right host method through the JNI helper,
 * with the right signature and arguments, and brings back the host's answer. A table pairs every
 * library call with what the host should see, and two tests walk it: once with a recording host
 * and once with no host method registered. Two further tests cover the store page address, which
 * comes from the hub's configuration, and the fixed device values. The host registry and the hub
 * are shared by the whole process, so the tests reset them around their work.
 */
#include "AppPlatform.h"

#include "CCAutoreleasePool.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "LocalNotification.h"
#include "Mail.h"
#include "recording/RecordingHost.h"
#include "RemoteNotification.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The JNI descriptor of a Java string, from which the signatures are put together. "(" + S + "I)V"
// therefore means a method that takes a string and an int and returns nothing.
const std::string S = "Ljava/lang/String;";

// One bridge operation: what the library calls, what the host method is, what it answers, and what the
// library must pass and give back.
struct Operation {
    // The name alone does not identify a host method. postTweet and postFacebook each appear with
    // two signatures, one with an image and one without.
    const char* method;
    std::string signature;
    // Serves both as what the recording host returns and as what the library call must give back.
    // It is empty for operations that return nothing.
    JniValue answer;
    // Stored as a function so that the call runs after the test has set up or removed the host,
    // not while the table is built.
    std::function<JniValue()> call;
    JniArguments expectedArguments;
    JniValue emptyResult;  // what the operation gives without a host
};

// Gives each field a different value, so that swapped arguments would show. The host expects them
// in the order address, title, body, version, user name, user id.
Mail* supportMail() {
    Mail* mail = Mail::create();
    mail->setAddress("support@example.invalid");
    mail->setTitle("問題");
    mail->setBody("body");
    mail->setAppVersion(14);
    mail->setUserName("妖怪");
    mail->setUserId("u-1");
    return mail;
}

std::vector<Operation> operations() {
    // Wraps a call without a result so that it yields an empty value, which lets the tests compare
    // void operations in the same way as the others.
    auto none = [](auto f) {
        return [f]() -> JniValue {
            f();
            return JniValue{};
        };
    };
    // Answers differ from the empty results, for example 3 against 0, so a call that misses the
    // host cannot pass as answered. The host's argument order can differ from the library's:
    // playSound(1, "voice/b.ogg", true) arrives as name, loop flag, channel, and setSoundVolume(1,
    // 0.5f) as volume, channel. Posts carry an extra empty string at the end. The volumes 0.25 and
    // 0.5 are exact in binary, so plain equality works.
    return {
        {"getModelInfo", "()" + S, std::string("Pixel"), [] { return JniValue{AppPlatform::getModelInfo()}; }, {},
         std::string()},
        {"getDisplayedVersion", "()" + S, std::string("1.4.0"),
         [] { return JniValue{AppPlatform::getDisplayedVersion()}; }, {}, std::string()},
        {"sendMail", "(" + S + S + S + "I" + S + S + ")V", {}, none([] { AppPlatform::sendMail(supportMail()); }),
         {std::string("support@example.invalid"), std::string("問題"), std::string("body"), 14, std::string("妖怪"),
          std::string("u-1")},
         {}},
        {"getMailStatus", "()I", 3, [] { return JniValue{AppPlatform::getMailStatus()}; }, {}, 0},
        {"postTweet", "(" + S + S + S + ")V", {}, none([] { AppPlatform::postTweet("text", "/tmp/shot.png"); }),
         {std::string("text"), std::string("/tmp/shot.png"), std::string()}, {}},
        {"postTweet", "(" + S + S + ")V", {}, none([] { AppPlatform::postTweet("only text"); }),
         {std::string("only text"), std::string()}, {}},
        {"getTwitterStatus", "()I", -1, [] { return JniValue{AppPlatform::getTwitterStatus()}; }, {}, 0},
        {"resetTwitterStatus", "()V", {}, none([] { AppPlatform::resetTwitterStatus(); }), {}, {}},
        {"postFacebook", "(" + S + S + S + ")V", {}, none([] { AppPlatform::postFacebook("fb", "img"); }),
         {std::string("fb"), std::string("img"), std::string()}, {}},
        {"postFacebook", "(" + S + S + ")V", {}, none([] { AppPlatform::postFacebook("fb"); }),
         {std::string("fb"), std::string()}, {}},
        {"getFacebookStatus", "()I", 1, [] { return JniValue{AppPlatform::getFacebookStatus()}; }, {}, 0},
        {"resetFacebookStatus", "()V", {}, none([] { AppPlatform::resetFacebookStatus(); }), {}, {}},
        {"copyClipboard", "(" + S + ")V", {}, none([] { AppPlatform::copyClipboard("ABC123"); }),
         {std::string("ABC123")}, {}},
        {"openReview", "(" + S + ")V", {}, none([] { AppPlatform::openURL("https://example.invalid/help"); }),
         {std::string("https://example.invalid/help")}, {}},
        {"preloadBackgroundMusic", "(" + S + "I)V", {}, none([] { AppPlatform::preloadSound(2, "voice/a.ogg"); }),
         {std::string("voice/a.ogg"), 2}, {}},
        {"playBackgroundMusic", "(" + S + "ZI)V", {}, none([] { AppPlatform::playSound(1, "voice/b.ogg", true); }),
         {std::string("voice/b.ogg"), true, 1}, {}},
        {"stopBackgroundMusic", "(I)V", {}, none([] { AppPlatform::stopSound(0); }), {0}, {}},
        {"pauseBackgroundMusic", "(I)V", {}, none([] { AppPlatform::pauseSound(1); }), {1}, {}},
        {"resumeBackgroundMusic", "(I)V", {}, none([] { AppPlatform::resumeSound(2); }), {2}, {}},
        {"rewindBackgroundMusic", "(I)V", {}, none([] { AppPlatform::rewindSound(0); }), {0}, {}},
        {"endBackgroundMusic", "(I)V", {}, none([] { AppPlatform::endSound(1); }), {1}, {}},
        {"isBackgroundMusicPlaying", "(I)Z", true, [] { return JniValue{AppPlatform::isSoundPlaying(2)}; }, {2},
         false},
        {"getBackgroundMusicVolume", "(I)F", 0.25f, [] { return JniValue{AppPlatform::getSoundVolume(1)}; }, {1},
         0.0f},
        {"setBackgroundMusicVolume", "(FI)V", {}, none([] { AppPlatform::setSoundVolume(1, 0.5f); }), {0.5f, 1}, {}},
        {"setSleepEnabled", "(Z)V", {}, none([] { AppPlatform::setSleepEnabled(false); }), {false}, {}},
        {"isExternalStorageAvailable", "()Z", true,
         [] { return JniValue{AppPlatform::isExternalStorageAvailable()}; }, {}, false},
        {"isExternalStorageRemovable", "()Z", true,
         [] { return JniValue{AppPlatform::isExternalStorageRemovable()}; }, {}, false},
        {"getFilesDirAvailableSize", "()I", 512, [] { return JniValue{AppPlatform::getFilesDirAvailableSize()}; }, {},
         0},
        {"getExternalFilesDirAvailableSize", "()I", 2048,
         [] { return JniValue{AppPlatform::getExternalFilesDirAvailableSize()}; }, {}, 0},
        {"showMessage", "(" + S + S + "III)V", {},
         none([] { LocalNotification::showMessage("妖怪Lumvarra！", "體力全都恢復囉~", 1, 600, 1); }),
         {std::string("妖怪Lumvarra！"), std::string("體力全都恢復囉~"), 1, 600, 1}, {}},
        {"cancelMessage", "(I)V", {}, none([] { LocalNotification::cancelMessage(4); }), {4}, {}},
        {"hasRegistrationId", "()Z", true, [] { return JniValue{RemoteNotification::hasRemoteId()}; }, {}, false},
        {"getRegistrationId", "()" + S, std::string("push-id-7"),
         [] { return JniValue{RemoteNotification::getRemoteId()}; }, {}, std::string()},
    };
}

class AppPlatformTest : public ::testing::Test {
protected:
    // The hub outlives each test, so a table left in it would give the next test a store address.
    // Draining the pool then frees the autoreleased mails and tables.
    void TearDown() override {
        GameManager::sharedGameManager()->setConfigs(nullptr);
        CCPoolManager::sharedPoolManager()->finalize();
    }
};

TEST_F(AppPlatformTest, eachOperationCallsItsHostMethodWithItsArgumentsAndGivesItsAnswer) {
    for (const Operation& op : operations()) {
        // A new host for each row starts with an empty record, so the single call found below
        // belongs to this row.
        RecordingHost host;
        // The answer has to be registered under the exact name and signature before the call is
        // made. A refusal ends the test here, as the checks below would have nothing to examine.
        ASSERT_TRUE(host.answer(op.method, op.signature, op.answer)) << op.method << op.signature;
        JniValue result = op.call();
        auto calls = host.callsTo(op.method);
        // Exactly one call is required, which also guards the access to the first element below.
        ASSERT_EQ(calls.size(), 1u) << op.method << op.signature;
        EXPECT_EQ(calls[0].className, JniHelper::kHostClassName);
        EXPECT_EQ(calls[0].signature, op.signature);
        EXPECT_EQ(calls[0].arguments, op.expectedArguments) << op.method << op.signature;
        EXPECT_EQ(result, op.answer) << op.method;
    }
}

TEST_F(AppPlatformTest, withoutTheHostEveryOperationGivesItsEmptyResultAndNothingElseHappens) {
    // Clears whatever earlier tests registered, so that no leftover method can answer in place of
    // the missing host.
    JniHelper::unregisterAllStaticMethods();
    for (const Operation& op : operations()) EXPECT_EQ(op.call(), op.emptyResult) << op.method << op.signature;
}

TEST_F(AppPlatformTest, theStorePageAddressComesFromTheConfigurationTable) {
    RecordingHost host;
    // Registered without an answer, since the method returns nothing and just its arguments matter
    // here.
    ASSERT_TRUE(host.answer("openReview", "(" + S + ")V"));
    AppPlatform::openReview();  // no table yet: the page address is empty
    ConfigInfos* table = ConfigInfos::create();
    ConfigInfo* row = ConfigInfo::create();
    row->setconfig_key("APP_DOWNLOAD_ANDROID");
    row->setstring_value("market://details?id=app");
    CCDictionary* rows = CCDictionary::create();
    // The row is stored under the same text as its own key, which is the name the address is
    // looked up by.
    rows->setObject(row, "APP_DOWNLOAD_ANDROID");
    table->setmst_config(rows);
    GameManager::sharedGameManager()->setConfigs(table);
    EXPECT_EQ(AppPlatform::getURL(), "market://details?id=app");
    AppPlatform::openReview();
    auto calls = host.callsTo("openReview");
    // The record keeps both calls in order. The first shows that a missing table still leads to a
    // host call, with an empty address, and the second shows that the address is read at the time
    // of the call and not remembered.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments, (JniArguments{std::string()}));
    EXPECT_EQ(calls[1].arguments, (JniArguments{std::string("market://details?id=app")}));
}

TEST_F(AppPlatformTest, theDeviceIsAnAndroidWithoutAStatusBarOffset) {
    // Compared as a number, so a change in the order of the enumeration would be noticed even if
    // the name stayed the same.
    EXPECT_EQ(static_cast<int>(AppPlatform::getOsType()), 2);
    EXPECT_EQ(AppPlatform::getStatusBarHeight(), 0);
}

}  // namespace
