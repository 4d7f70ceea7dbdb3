/*
 * Hands out autoreleased requests, guards the shared reply with the loader's session mutex, and
 * passes an end handler's result on to the caller.
 */
#include "AmfRequest.h"

#include "AmfLoader.h"

#include <mutex>

AmfRequest* AmfRequest::create() {
    auto* r = new AmfRequest();
    if (!r->init()) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

bool AmfRequest::init() { return true; }

AMF3::amf_object_handle AmfRequest::getResponse() const {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    // The handle is copied while the lock is held, so a worker storing the reply cannot change it
    // midway.
    return m_result->response;
}

void AmfRequest::setResponse(const AMF3::amf_object_handle& response) {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    m_result->response = response;
}

void AmfRequest::callBack(CCObject* result) {
    CCObject* target = m_target.get();
    if (target && m_endRequest) (target->*m_endRequest)(result);
}
