#include "AppPlatform.h"

#include "ConfigInfos.h"
#include "GameManager.h"
#include "JniHelper.h"
#include "Mail.h"

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;
constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kOneString = "(Ljava/lang/String;)V";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kThreeStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kChannel = "(I)V";

}  // namespace

std::string AppPlatform::getModelInfo() { return JniHelper::callStaticStringMethod(kHost, "getModelInfo", kText); }

std::string AppPlatform::getDisplayedVersion() {
    return JniHelper::callStaticStringMethod(kHost, "getDisplayedVersion", kText);
}

void AppPlatform::sendMail(const Mail* mail) {
    if (!mail) return;
    JniHelper::callStaticVoidMethod(
        kHost, "sendMail",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
        mail->getAddress(), mail->getTitle(), mail->getBody(), mail->getAppVersion(), mail->getUserName(),
        mail->getUserId());
}

int AppPlatform::getMailStatus() { return JniHelper::callStaticIntMethod(kHost, "getMailStatus", "()I"); }

void AppPlatform::postTweet(const std::string& text, const std::string& image) {
    JniHelper::callStaticVoidMethod(kHost, "postTweet", kThreeStrings, text, image, std::string());
}

void AppPlatform::postTweet(const std::string& text) {
    JniHelper::callStaticVoidMethod(kHost, "postTweet", kTwoStrings, text, std::string());
}

int AppPlatform::getTwitterStatus() { return JniHelper::callStaticIntMethod(kHost, "getTwitterStatus", "()I"); }

void AppPlatform::resetTwitterStatus() { JniHelper::callStaticVoidMethod(kHost, "resetTwitterStatus", "()V"); }

void AppPlatform::postFacebook(const std::string& text, const std::string& image) {
    JniHelper::callStaticVoidMethod(kHost, "postFacebook", kThreeStrings, text, image, std::string());
}

void AppPlatform::postFacebook(const std::string& text) {
    JniHelper::callStaticVoidMethod(kHost, "postFacebook", kTwoStrings, text, std::string());
}

int AppPlatform::getFacebookStatus() { return JniHelper::callStaticIntMethod(kHost, "getFacebookStatus", "()I"); }

void AppPlatform::resetFacebookStatus() { JniHelper::callStaticVoidMethod(kHost, "resetFacebookStatus", "()V"); }

void AppPlatform::copyClipboard(const std::string& text) {
    JniHelper::callStaticVoidMethod(kHost, "copyClipboard", kOneString, text);
}

// The host has one method for any page; the store page is just its address.
void AppPlatform::openURL(const std::string& url) { JniHelper::callStaticVoidMethod(kHost, "openReview", kOneString, url); }

void AppPlatform::openReview() { openURL(getURL()); }

std::string AppPlatform::getURL() {
    ConfigInfos* configs = GameManager::sharedGameManager()->getConfigs();
    return configs ? configs->getConfigString(ConfigInfos::APP_DOWNLOAD_ANDROID) : std::string();
}

void AppPlatform::preloadSound(int channel, const std::string& file) {
    JniHelper::callStaticVoidMethod(kHost, "preloadBackgroundMusic", "(Ljava/lang/String;I)V", file, channel);
}

void AppPlatform::playSound(int channel, const std::string& file, bool loop) {
    JniHelper::callStaticVoidMethod(kHost, "playBackgroundMusic", "(Ljava/lang/String;ZI)V", file, loop, channel);
}

void AppPlatform::stopSound(int channel) { JniHelper::callStaticVoidMethod(kHost, "stopBackgroundMusic", kChannel, channel); }
void AppPlatform::pauseSound(int channel) { JniHelper::callStaticVoidMethod(kHost, "pauseBackgroundMusic", kChannel, channel); }
void AppPlatform::resumeSound(int channel) {
    JniHelper::callStaticVoidMethod(kHost, "resumeBackgroundMusic", kChannel, channel);
}
void AppPlatform::rewindSound(int channel) {
    JniHelper::callStaticVoidMethod(kHost, "rewindBackgroundMusic", kChannel, channel);
}
void AppPlatform::endSound(int channel) { JniHelper::callStaticVoidMethod(kHost, "endBackgroundMusic", kChannel, channel); }

bool AppPlatform::isSoundPlaying(int channel) {
    return JniHelper::callStaticBooleanMethod(kHost, "isBackgroundMusicPlaying", "(I)Z", channel);
}

float AppPlatform::getSoundVolume(int channel) {
    return JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", channel);
}

// The host takes the volume first, then the channel.
void AppPlatform::setSoundVolume(int channel, float volume) {
    JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", volume, channel);
}

void AppPlatform::setSleepEnabled(bool enabled) {
    JniHelper::callStaticVoidMethod(kHost, "setSleepEnabled", "(Z)V", enabled);
}

bool AppPlatform::isExternalStorageAvailable() {
    return JniHelper::callStaticBooleanMethod(kHost, "isExternalStorageAvailable", "()Z");
}

bool AppPlatform::isExternalStorageRemovable() {
    return JniHelper::callStaticBooleanMethod(kHost, "isExternalStorageRemovable", "()Z");
}

int AppPlatform::getFilesDirAvailableSize() {
    return JniHelper::callStaticIntMethod(kHost, "getFilesDirAvailableSize", "()I");
}

int AppPlatform::getExternalFilesDirAvailableSize() {
    return JniHelper::callStaticIntMethod(kHost, "getExternalFilesDirAvailableSize", "()I");
}
