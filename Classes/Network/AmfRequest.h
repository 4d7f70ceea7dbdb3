#pragma once
// One queued remote call: what to send, where the reply goes, and the slot its worker fills.
//
// The main thread creates and configures a request and later hands it to its end handler; the worker
// that runs it touches only the result slot (reply and completion flag), which the request shares with
// the worker, so a worker that outlives its request (the loader was purged) writes into a slot that is
// still there. What the worker needs of the settings and the hub is copied into the request when it is
// queued (WorkerSettings): the worker never reaches either, and both may be gone before it ends.

#include "AMF3.h"
#include "AmfClient.h"
#include "CCObject.h"
#include "CCSelectors.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class AmfLoader;
class AmfRequest;

// An end handler of the loader: parses the reply on the main thread and calls the caller back.
typedef void (AmfLoader::*SEL_AmfProcResponse)(AmfRequest* request);

class AmfRequest : public CCObject {
public:
    // Shared between the request and its worker.
    struct Result {
        std::atomic<bool> completed{false};
        AMF3::amf_object_handle response;  // written (under the session mutex) before completed
    };

    // Read on the main thread when the request is queued.
    struct WorkerSettings {
        AmfClient::TransferSettings transfer;
        long long retryWaitMs = 15000;
        // The device part of a session renewal's login.
        int appVersion = 0;
        int os = 0;
        bool pushNotificationOn = false;  // the player's push setting is 2
    };

    static AmfRequest* create();
    virtual bool init();

    virtual bool getIsCompleted() const { return m_result->completed.load(std::memory_order_acquire); }
    virtual void setIsCompleted(bool completed) { m_result->completed.store(completed, std::memory_order_release); }
    virtual bool getIsReourceDL() const { return m_isResourceDL; }
    virtual void setIsReourceDL(bool resource) { m_isResourceDL = resource; }
    virtual std::string getMethodName() const { return m_methodName; }
    virtual void setMethodName(const std::string& name) { m_methodName = name; }
    virtual std::vector<argument> getArguments() const { return m_arguments; }
    virtual void setArguments(const std::vector<argument>& arguments) { m_arguments = arguments; }
    // Taken under the session mutex, since a worker may still be storing it.
    virtual AMF3::amf_object_handle getResponse() const;
    virtual void setResponse(const AMF3::amf_object_handle& response);
    virtual SEL_AmfProcResponse getProcResponse() const { return m_procResponse; }
    virtual void setProcResponse(SEL_AmfProcResponse handler) { m_procResponse = handler; }
    // Retained until the request is destroyed, so the caller lives until it is called back.
    virtual CCObject* getTarget() const { return m_target.get(); }
    virtual void setTarget(CCObject* target) { m_target = target; }
    virtual SEL_CallFuncO getEndRequest() const { return m_endRequest; }
    virtual void setEndRequest(SEL_CallFuncO callback) { m_endRequest = callback; }
    virtual bool getShowLoading() const { return m_showLoading; }
    virtual void setShowLoading(bool show) { m_showLoading = show; }
    virtual int getRequestCountKey() const { return m_requestCountKey; }
    virtual void setRequestCountKey(int key) { m_requestCountKey = key; }

    // Calls the caller's callback on its target with the object (NULL for no reply); nothing when the
    // request has no target or callback.
    void callBack(CCObject* result);

    std::shared_ptr<Result> resultSlot() const { return m_result; }
    const WorkerSettings& getWorkerSettings() const { return m_workerSettings; }
    void setWorkerSettings(const WorkerSettings& settings) { m_workerSettings = settings; }

protected:
    AmfRequest() = default;
    ~AmfRequest() override = default;

private:
    std::shared_ptr<Result> m_result = std::make_shared<Result>();
    bool m_isResourceDL = false;
    std::string m_methodName;
    std::vector<argument> m_arguments;
    SEL_AmfProcResponse m_procResponse = nullptr;
    CCRefPtr<CCObject> m_target;
    SEL_CallFuncO m_endRequest = nullptr;
    bool m_showLoading = false;
    int m_requestCountKey = 0;
    WorkerSettings m_workerSettings;
};
