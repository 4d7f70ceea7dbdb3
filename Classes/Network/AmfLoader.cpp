#include "AmfLoader.h"

#include <algorithm>

#include "AppBilling.h"
#include "AppConfig.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "CCUserDefault.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "UserInfo.h"
#include "WorkerThreads.h"

#include <chrono>
#include <thread>

namespace {

constexpr const char* kTag = "AmfLoader";
constexpr const char* kLoginMethod = "AccountService.existingUserLogin";

std::mutex g_clientMutex;
// Serialises session renewals of all workers.
std::mutex g_renewalMutex;
std::mutex g_launcherMutex;

AmfLoader::WorkerLauncher& launcher() {
    static AmfLoader::WorkerLauncher l;
    return l;
}


CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

}  // namespace

AmfLoader* AmfLoader::_amfLoader = nullptr;
std::shared_ptr<AmfClient> AmfLoader::_amfClient;

std::recursive_mutex& AmfLoader::sessionMutex() {
    static std::recursive_mutex m;
    return m;
}

std::shared_ptr<AmfClient> AmfLoader::client() {
    std::lock_guard<std::mutex> lock(g_clientMutex);
    return _amfClient;
}

void AmfLoader::setWorkerLauncher(WorkerLauncher l) {
    std::lock_guard<std::mutex> lock(g_launcherMutex);
    launcher() = std::move(l);
}

AmfLoader* AmfLoader::sharedAmfLoader() {
    if (!_amfLoader) {
        {
            std::lock_guard<std::mutex> lock(g_clientMutex);
            if (!_amfClient) _amfClient = std::make_shared<AmfClient>();
        }
        auto* loader = new AmfLoader();
        if (!loader->init()) {
            loader->release();
            return nullptr;
        }
        _amfLoader = loader;
        scheduler()->scheduleUpdateForTarget(loader, 0, true);
    }
    return _amfLoader;
}

void AmfLoader::purge() {
    {
        std::lock_guard<std::mutex> lock(g_clientMutex);
        _amfClient.reset();
    }
    if (!_amfLoader) return;
    scheduler()->unscheduleUpdateForTarget(_amfLoader);
    AmfLoader* loader = _amfLoader;
    _amfLoader = nullptr;
    loader->release();
}

bool AmfLoader::init() {
    m_requests = CCArray::create();
    m_requests->retain();
    return true;
}

AmfLoader::~AmfLoader() { CC_SAFE_RELEASE(m_requests); }

unsigned int AmfLoader::getQueueCount() const { return m_requests->count(); }

void AmfLoader::startRequest(const std::string& method, const std::vector<argument>& arguments,
                             SEL_AmfProcResponse procResponse, CCObject* target, SEL_CallFuncO endRequest,
                             bool isResourceDL, bool showLoading, int requestCountKey) {
    AmfRequest* request = AmfRequest::create();
    request->setMethodName(method);
    request->setArguments(arguments);
    request->setTarget(target);
    request->setProcResponse(procResponse);
    request->setEndRequest(endRequest);
    request->setIsReourceDL(isResourceDL);
    request->setShowLoading(showLoading);
    request->setRequestCountKey(requestCountKey);
    m_requests->addObject(request);
    m_loadingWanted = showLoading;

    request->setWorkerSettings(currentWorkerSettings());
    WorkerJob job{client(), request->resultSlot(), method, arguments, isResourceDL, request->getWorkerSettings()};
    WorkerLauncher custom;
    {
        std::lock_guard<std::mutex> lock(g_launcherMutex);
        custom = launcher();
    }
    auto body = [job]() mutable { startAsyncRequest(std::move(job)); };
    if (requestCountKey == kRequestCountKeyRefused) {
        CCLogError(kTag, "%s: its counter has no key; the call ends with no reply", method.c_str());
        request->setIsCompleted(true);
    } else if (!(custom ? custom(body) : workerthreads::start(body))) {
        CCLogError(kTag, "%s: no worker could be started; the call ends with no reply", method.c_str());
        request->setIsCompleted(true);
    }

    CCScheduler* s = scheduler();
    if (s->isTargetPaused(this)) {
        m_waitedTime = 0;
        s->resumeTarget(this);
    }
}

namespace {

std::mutex g_settingsMutex;

// What the main thread last read for a worker; threads that are no request workers (the asset
// download) start from it, since they must not read the settings or the hub themselves.
AmfRequest::WorkerSettings& lastSettings() {
    static AmfRequest::WorkerSettings settings;
    return settings;
}

}  // namespace

AmfRequest::WorkerSettings AmfLoader::lastWorkerSettings() {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    return lastSettings();
}

AmfRequest::WorkerSettings AmfLoader::currentWorkerSettings() {
    AmfRequest::WorkerSettings settings = readWorkerSettings();
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    lastSettings() = settings;
    return settings;
}

AmfRequest::WorkerSettings AmfLoader::readWorkerSettings() {
    AmfRequest::WorkerSettings settings;
    settings.transfer = AmfClient::currentTransferSettings();
    settings.retryWaitMs = std::max<long long>(0, AppConfig::shared().getInt(kRetryWaitKey, settings.retryWaitMs));
    GameManager* gm = GameManager::sharedGameManager();
    settings.appVersion = gm->getAppVersion();
    settings.os = gm->getOs();
    SettingData* playerSettings = gm->getSettingData();
    settings.pushNotificationOn = playerSettings && playerSettings->getPushNotification() == 2;
    return settings;
}

void AmfLoader::startAsyncRequest(WorkerJob job) {
    AMF3::amf_object_handle result;
    constexpr int kAttempts = 2;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each attempt's outcome replaces the one before: a resend after a renewal that gets no reply
        // ends with no reply, not with the expired one.
        result = job.client ? job.client->send(job.method.c_str(), job.arguments, job.resourceServer,
                                               job.settings.transfer)
                            : AMF3::amf_object_handle();
        if (result.isnull()) {
            CCLogError(kTag, "%s: no reply (attempt %d of %d)", job.method.c_str(), attempt + 1, kAttempts);
            // The wait spaces the attempts; after the last one the caller hears at once.
            if (attempt + 1 < kAttempts)
                std::this_thread::sleep_for(std::chrono::milliseconds(job.settings.retryWaitMs));
            continue;
        }
        AMF3::amf_object_handle code = AmfClient::FindNamedAmfObj(result, "code");
        if (code.isnull() || intValueOf(code) != ServerObject::kStatusCodeSessionExpired) break;
        if (attempt == 1) break;
        // Only a call that starts with the player id and session has a session in its second slot; in
        // any other call (the login itself) that slot is something else and must not be overwritten.
        if (job.arguments.size() < 2 || !job.arguments[0].common) break;
        if (!renewSession(job)) break;
    }
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    job.slot->response = result;
    job.slot->completed.store(true, std::memory_order_release);
}

namespace {

// The hub's account while it is of this player; the caller holds the session mutex and keeps nothing
// of the record past it.
UserInfo* accountOf(const std::string& playerId) {
    GameManager* hub = GameManager::existingGameManager();
    UserInfo* user = hub ? hub->getUserInfo() : nullptr;
    return user && user->getPlayerId() == playerId ? user : nullptr;
}

}  // namespace

bool AmfLoader::renewSession(WorkerJob& job) {
    const std::string& playerId = job.arguments[0].string;
    // One renewal at a time for all workers; the login itself runs outside the session mutex so that the
    // main thread, which takes that mutex to read the session, never waits for the network.
    std::lock_guard<std::mutex> renewing(g_renewalMutex);
    std::string current, password;
    {
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        UserInfo* user = accountOf(playerId);
        if (!user) {
            CCLogError(kTag, "%s: session expired and the hub holds no account of player '%s' to renew it",
                       job.method.c_str(), playerId.c_str());
            return false;
        }
        current = user->getSession();
        password = user->getPassword();
    }
    if (job.arguments[1].string != current) {
        // Another worker renewed it meanwhile.
        job.arguments[1].string = current;
        return true;
    }
    const std::string renewed = loginForSession(job.client, job.settings, playerId, password);
    if (renewed.empty()) {
        CCLogError(kTag, "%s: session expired and the renewal failed", job.method.c_str());
        return true;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        // The account may have been replaced during the login; the session is kept only by its player.
        if (UserInfo* user = accountOf(playerId)) user->setSession(renewed);
    }
    job.arguments[1].string = renewed;
    return true;
}

void AmfLoader::createUserLoginParameter(std::vector<argument>& arguments, const std::string& playerId,
                                         const std::string& password) {
    appendLoginArguments(arguments, playerId, password, currentWorkerSettings());
}

void AmfLoader::appendLoginArguments(std::vector<argument>& arguments, const std::string& playerId,
                                     const std::string& password, const AmfRequest::WorkerSettings& settings) {
    int pushIdStatus = 0;
    std::string pushId;
    {
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        if (GameManager* hub = GameManager::existingGameManager()) {
            pushIdStatus = hub->getPushIdStatus();
            pushId = hub->getPushId();
        }
    }
    arguments.push_back(text(playerId));
    arguments.push_back(text(password));
    arguments.push_back(text(std::to_string(settings.appVersion)));
    if (pushIdStatus != 1) return;
    arguments.push_back(text(std::to_string(settings.os)));
    arguments.push_back(text(settings.pushNotificationOn ? "1" : "0"));
    if (!pushId.empty()) arguments.push_back(text(pushId));
}

std::string AmfLoader::requestSession(const std::string& playerId, const std::string& password) {
    return loginForSession(client(), currentWorkerSettings(), playerId, password);
}

std::string AmfLoader::loginForSession(const std::shared_ptr<AmfClient>& transport,
                                       const AmfRequest::WorkerSettings& settings, const std::string& playerId,
                                       const std::string& password) {
    if (!transport) {
        CCLogError(kTag, "session renewal without a transport");
        return {};
    }
    std::vector<argument> arguments;
    appendLoginArguments(arguments, playerId, password, settings);
    AMF3::amf_object_handle reply = transport->send(kLoginMethod, arguments, false, settings.transfer);
    // A null value is no login: the pending push id must still be sent with the next one.
    AMF3::amf_object_handle value = lvreply::member(reply, "value");
    if (value.isnull()) return {};
    {
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        GameManager* hub = GameManager::existingGameManager();
        // The pending push id went out with this login.
        if (hub && hub->getPushIdStatus() == 1) hub->setPushIdStatus(2);
    }
    AMF3::amf_object_handle session = AmfClient::FindNamedAmfObj(value, "sessioncode");
    if (session.isnull() || session->type != AMF3::DataType::String) return {};
    return session->string_value;
}

void AmfLoader::update(float dt) {
    m_waitedTime += dt;
    if (m_waitedTime >= 1.0f && !m_indicatorShown && m_loadingWanted) {
        m_indicatorShown = true;
        AppBilling::getInstance()->progressShow();
    }
    AmfRequest* done = nullptr;
    for (CCObject* o : *m_requests) {
        auto* r = dynamic_cast<AmfRequest*>(o);
        if (r && r->getIsCompleted()) {
            done = r;
            break;
        }
    }
    if (done) {
        CCRefPtr<AmfRequest> keep(done);
        if (done->getShowLoading()) {
            m_waitedTime = 0;
            m_indicatorShown = false;
            m_loadingWanted = false;
            AppBilling::getInstance()->progressHide();
        }
        GameTrace::call(done->getMethodName(), done->getResponse());
        SEL_AmfProcResponse handler = done->getProcResponse();
        {
            // The counters a reply hands back are written to disk once, here, outside every lock.
            CCUserDefault::Batch writes;
            if (handler) (this->*handler)(done);
        }
        m_requests->removeObject(done);
    }
    if (m_requests->count() == 0) scheduler()->pauseTarget(this);
}
