#pragma once
// What a test of the server API stands on: a temporary writable folder holding the user defaults, a
// loopback gateway that the routing text sends build 14 to, settings that make waits milliseconds long,
// an account in the hub, and the director's frame to drive the main-thread dispatch. Everything is
// put back when it goes.

#include "LoopbackGateway.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class AmfLoader;
class UserInfo;

namespace lvgateway {

class ServerApiEnvironment {
public:
    struct Options {
        std::chrono::milliseconds retryWait{50};
        std::chrono::milliseconds requestTimeout{3000};
    };

    ServerApiEnvironment();
    explicit ServerApiEnvironment(const Options& options);
    ~ServerApiEnvironment();
    ServerApiEnvironment(const ServerApiEnvironment&) = delete;
    ServerApiEnvironment& operator=(const ServerApiEnvironment&) = delete;

    LoopbackGateway& gateway() { return *m_gateway; }
    const std::string& folder() const { return m_folder; }
    // The hub's account (player "p1", password "pw", session "s1" to start with).
    UserInfo* user();
    // The loader, created on first use (which fetches the routing text from the gateway).
    AmfLoader* loader();

    // One frame of the director (scheduler, dispatch, autorelease pool) with the given frame time.
    void frame(float dt = 1.0f / 30);
    // Runs frames, pausing a little real time between them, until done() holds; false on time-out.
    bool framesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                     float dt = 1.0f / 30);

private:
    std::string m_folder;
    std::string m_oldWritable;
    std::unique_ptr<LoopbackGateway> m_gateway;
};

}  // namespace lvgateway
