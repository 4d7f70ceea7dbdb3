#pragma once
// Local notifications scheduled with the host activity.

#include <string>

class LocalNotification {
public:
    // Fires after `seconds`; a notification with the same id replaces the pending one.
    static void showMessage(const std::string& title, const std::string& message, int id, int seconds, int tag);
    static void cancelMessage(int id);

    LocalNotification() = delete;
};
