#include "AmfLoader.h"

#include "AppBilling.h"
#include "AppConfig.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "UserInfo.h"

#include <chrono>
#include <system_error>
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

bool launchDetached(std::function<void()> body) {
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error& e) {
        CCLogError(kTag, "cannot start a request thread: %s", e.what());
        return false;
    }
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

    WorkerJob job{client(), request->resultSlot(), method, arguments, isResourceDL};
    WorkerLauncher custom;
    {
        std::lock_guard<std::mutex> lock(g_launcherMutex);
        custom = launcher();
    }
    auto body = [job]() mutable { startAsyncRequest(std::move(job)); };
    const bool started = custom ? custom(body) : launchDetached(body);
    if (!started) {
        CCLogError(kTag, "%s: no worker could be started; the call ends with no reply", method.c_str());
        request->setIsCompleted(true);
    }

    CCScheduler* s = scheduler();
    if (s->isTargetPaused(this)) {
        m_waitedTime = 0;
        s->resumeTarget(this);
    }
}

void AmfLoader::startAsyncRequest(WorkerJob job) {
    const long long waitMs = AppConfig::shared().getInt(kRetryWaitKey, 15000);
    AMF3::amf_object_handle result;
    for (int attempt = 0; attempt < 2; ++attempt) {
        AMF3::amf_object_handle reply =
            job.client ? job.client->send(job.method.c_str(), job.arguments, job.resourceServer) : AMF3::amf_object_handle();
        if (reply.isnull()) {
            CCLogError(kTag, "%s: no reply (attempt %d of 2)", job.method.c_str(), attempt + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
            continue;
        }
        result = reply;
        AMF3::amf_object_handle code = AmfClient::FindNamedAmfObj(reply, "code");
        if (code.isnull() || intValueOf(code) != ServerObject::kStatusCodeSessionExpired) break;
        if (attempt == 1) break;
        // Only a call that starts with the common arguments has a session in its second slot; in any
        // other call (the login itself) that slot is something else and must not be overwritten.
        if (job.arguments.size() < 5 || !job.arguments[0].common) break;

        // One renewal at a time for all workers; the login itself runs outside the session mutex so
        // that the main thread, which takes that mutex to read the session, never waits for the network.
        std::lock_guard<std::mutex> renewing(g_renewalMutex);
        std::string current, password;
        {
            std::lock_guard<std::recursive_mutex> lock(sessionMutex());
            UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
            if (!user) {
                CCLogError(kTag, "%s: session expired and there is no account to renew it", job.method.c_str());
                break;
            }
            current = user->getSession();
            password = user->getPassword();
        }
        if (job.arguments[1].string != current) {
            // Another worker renewed it meanwhile.
            job.arguments[1].string = current;
            continue;
        }
        std::string renewed = requestSession(job.arguments[0].string, password);
        if (renewed.empty()) {
            CCLogError(kTag, "%s: session expired and the renewal failed", job.method.c_str());
            continue;
        }
        {
            std::lock_guard<std::recursive_mutex> lock(sessionMutex());
            if (UserInfo* user = GameManager::sharedGameManager()->getUserInfo()) user->setSession(renewed);
        }
        job.arguments[1].string = renewed;
    }
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    job.slot->response = result;
    job.slot->completed.store(true, std::memory_order_release);
}

void AmfLoader::createUserLoginParameter(std::vector<argument>& arguments, const std::string& playerId,
                                         const std::string& password) {
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    GameManager* gm = GameManager::sharedGameManager();
    arguments.push_back(text(playerId));
    arguments.push_back(text(password));
    arguments.push_back(text(std::to_string(gm->getAppVersion())));
    if (gm->getPushIdStatus() != 1) return;
    arguments.push_back(text(std::to_string(gm->getOs())));
    SettingData* settings = gm->getSettingData();
    arguments.push_back(text(settings && settings->getPushNotification() == 2 ? "1" : "0"));
    const std::string pushId = gm->getPushId();
    if (!pushId.empty()) arguments.push_back(text(pushId));
}

std::string AmfLoader::requestSession(const std::string& playerId, const std::string& password) {
    std::vector<argument> arguments;
    createUserLoginParameter(arguments, playerId, password);
    std::shared_ptr<AmfClient> c = client();
    if (!c) {
        CCLogError(kTag, "session renewal without a transport");
        return {};
    }
    AMF3::amf_object_handle reply = c->send(kLoginMethod, arguments, false);
    AMF3::amf_object_handle value = AmfClient::FindNamedAmfObj(reply, "value");
    if (value.isnull()) return {};
    {
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        GameManager* gm = GameManager::sharedGameManager();
        // The pending push id went out with this login.
        if (gm->getPushIdStatus() == 1) gm->setPushIdStatus(2);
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
        if (handler) (this->*handler)(done);
        m_requests->removeObject(done);
    }
    if (m_requests->count() == 0) scheduler()->pauseTarget(this);
}
