#pragma once
// The host activity's static methods as a desktop offers them, registered with the host bridge.
//
// The voice channels play for real (DesktopVoiceChannels). There is no publisher account, purchase (unless
// the store stand-in is asked for, DesktopStore.h), push service, mail or sharing here: those methods
// answer as a device where the service is idle or unavailable would, and the ones the player triggers (mail, sharing, pages, notifications, purchases)
// are logged with their arguments. Scheduled local notifications are kept until cancelled (they never
// fire here; pendingNotifications lists them). A publisher login succeeds at once with a fixed desktop
// member id, delivered through the library's login callback on the next pump(), as a device delivers it
// later from the host's own thread.

#include "DesktopStore.h"
#include "JniHelper.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class DesktopVoiceChannels;

class DesktopHost {
public:
    static constexpr const char* kMemberId = "desktop-member";

    // Registers every method; the host's methods stay registered until the host is destroyed. With a
    // purchase mode other than None the billing methods are a store stand-in (DesktopStore.h).
    explicit DesktopHost(DesktopPurchase purchase = DesktopPurchase::None);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Delivers what the host owes the library (the login result). The runner calls it once per frame on
    // the main thread.
    void pump();

    // A local notification the library scheduled and has not cancelled.
    struct ScheduledNotification {
        int id = 0;
        std::string title;
        std::string message;
        int seconds = 0;
        int tag = 0;
    };
    // In id order.
    std::vector<ScheduledNotification> pendingNotifications() const;

private:
    void add(const char* method, const char* signature, JniStaticMethod implementation);
    // Answers a constant; `logged` methods also write their call to the log.
    void addConstant(const char* method, const char* signature, JniValue answer, bool logged);

    mutable std::mutex m_mutex;
    std::map<int, ScheduledNotification> m_notifications;
    std::vector<std::pair<std::string, std::string>> m_registered;  // (method, signature)
    bool m_loginPending = false;
    bool m_loggedIn = false;
    int m_twitterStatus = 0;
    int m_facebookStatus = 0;
    std::unique_ptr<DesktopVoiceChannels> m_voices;
    std::unique_ptr<DesktopStore> m_store;
};
