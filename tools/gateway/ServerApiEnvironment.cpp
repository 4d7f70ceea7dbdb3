/*
 * Sets up and tears down the process-wide state that server calls run on. The constructor
 * redirects the writable path to a fresh folder, starts a gateway, puts its URL into the shared
 * AppConfig and installs an account; frame() and framesUntil() then drive the director from the
 * calling thread. As all of this lives in singletons, two environments alive at once would
 * overwrite each other's settings.
 */
#include "ServerApiEnvironment.h"

#include "AmfClient.h"
#include "AmfLoader.h"
#include "AppBilling.h"
#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "GameManager.h"
#include "SorqelRouting.h"
#include "UserInfo.h"
#include "WorkerThreads.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace lvgateway {

namespace {
// The keys the constructor sets and the destructor unsets; a setting added there but not here
// would outlast the environment.
const char* const kSettings[] = {AmfClient::kVersionServerKey, AmfClient::kRequestTimeoutKey, AmfLoader::kRetryWaitKey,
                                 SorqelRouting::kGatewaySchemeKey, SorqelRouting::kRoutingTimeoutKey};
}

ServerApiEnvironment::ServerApiEnvironment() : ServerApiEnvironment(Options{}) {}

ServerApiEnvironment::ServerApiEnvironment(const Options& options) {
    // mkdtemp replaces the six X's in place, so the string holds the folder's real name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "lvserver-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern + "/";
    m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
    CCFileUtils::sharedFileUtils()->setWritablePath(m_folder);
    CCUserDefault::sharedUserDefault()->reload();

    m_gateway = std::make_unique<LoopbackGateway>();
    m_gateway->setRoutingText(m_gateway->routingTextFor(AmfClient::kBuild));
    AppConfig& config = AppConfig::shared();
    config.set(AmfClient::kVersionServerKey, m_gateway->versionUrl());
    config.set(AmfClient::kRequestTimeoutKey, std::to_string(options.requestTimeout.count()));
    config.set(AmfLoader::kRetryWaitKey, std::to_string(options.retryWait.count()));
    config.set(SorqelRouting::kGatewaySchemeKey, "http");
    config.set(SorqelRouting::kRoutingTimeoutKey, "3000");

    UserInfo* account = UserInfo::create();
    account->setPlayerId("p1");
    account->setPassword("pw");
    account->setSession("s1");
    GameManager::sharedGameManager()->setUserInfo(account);
    CCDirector::sharedDirector()->startAnimation();
}

ServerApiEnvironment::~ServerApiEnvironment() {
    // Calls a test left under way end against the live gateway before anything they use goes.
    workerthreads::joinAll();
    AmfLoader::purge();
    AppBilling::dispose();
    GameManager::purge();
    for (const char* key : kSettings) AppConfig::shared().unset(key);
    CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
    CCUserDefault::purgeSharedUserDefault();
    CCPoolManager::sharedPoolManager()->finalize();
    m_gateway.reset();
    // With an error code remove_all reports a file system failure instead of throwing, which would
    // end the process from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

UserInfo* ServerApiEnvironment::user() { return GameManager::sharedGameManager()->getUserInfo(); }

AmfLoader* ServerApiEnvironment::loader() { return AmfLoader::sharedAmfLoader(); }

void ServerApiEnvironment::frame(float dt) { CCDirector::sharedDirector()->mainLoop(dt); }

bool ServerApiEnvironment::framesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, float dt) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the first frame, so one that already holds runs none. Time is
    // checked only between frames, so a slow frame can overrun the timeout.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        frame(dt);
        // Frame time is independent of real time: 300 frames of 1/30 pass 10 seconds to the
        // director but need only about 0.6 seconds of pauses.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace lvgateway
