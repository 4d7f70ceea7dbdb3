#pragma once
// The host's push registration id.

#include <string>

class RemoteNotification {
public:
    static bool hasRemoteId();
    // Empty while the host has none.
    static std::string getRemoteId();

    RemoteNotification() = delete;
};
