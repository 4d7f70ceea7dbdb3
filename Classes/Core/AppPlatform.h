#pragma once
// Thin bridge to the host activity's static methods: device information, support mail, social posts,
// clipboard, web pages and the store page, the host's audio channels (used for voices), screen sleep
// and storage space. A host without a method makes the operation do nothing and give 0, false or "".

#include <string>

class Mail;

class AppPlatform {
public:
    enum class OsTypes : int { Android = 2 };

    static OsTypes getOsType() { return OsTypes::Android; }
    static int getStatusBarHeight() { return 0; }

    static std::string getModelInfo();
    static std::string getDisplayedVersion();

    // Opens the mail composer with the record's address, title, body, app version, user name and id.
    static void sendMail(const Mail* mail);
    static int getMailStatus();

    // The host's post methods take one string more than the text (and image path) they are given; that
    // last string is passed empty.
    static void postTweet(const std::string& text, const std::string& image);
    static void postTweet(const std::string& text);
    // -1 while busy, 0 nothing yet, 1 after success, anything else a failure.
    static int getTwitterStatus();
    static void resetTwitterStatus();
    static void postFacebook(const std::string& text, const std::string& image);
    static void postFacebook(const std::string& text);
    static int getFacebookStatus();
    static void resetFacebookStatus();

    static void copyClipboard(const std::string& text);
    // Opens a page in the browser.
    static void openURL(const std::string& url);
    // Opens the store page (the configuration value APP_DOWNLOAD_ANDROID).
    static void openReview();
    // The store page's address; empty while no configuration table is loaded.
    static std::string getURL();

    // Voice channels 0 to 2.
    static void preloadSound(int channel, const std::string& file);
    static void playSound(int channel, const std::string& file, bool loop);
    static void stopSound(int channel);
    static void pauseSound(int channel);
    static void resumeSound(int channel);
    static void rewindSound(int channel);
    static void endSound(int channel);
    static bool isSoundPlaying(int channel);
    static float getSoundVolume(int channel);
    static void setSoundVolume(int channel, float volume);

    static void setSleepEnabled(bool enabled);
    static bool isExternalStorageAvailable();
    static bool isExternalStorageRemovable();
    static int getFilesDirAvailableSize();
    static int getExternalFilesDirAvailableSize();

    AppPlatform() = delete;
};
