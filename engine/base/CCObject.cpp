#include "CCObject.h"

#include "CCAutoreleasePool.h"
#include "CCLog.h"

#include <atomic>

namespace {
std::atomic<unsigned int> g_nextId{1};
}

CCObject::CCObject() : m_uID(g_nextId++) {}

CCObject::~CCObject() = default;

void CCObject::retain() {
    if (m_uReference == 0) {
        CC_LOG_INVARIANT("retain of an object already freed");
        return;
    }
    ++m_uReference;
}

void CCObject::release() {
    if (m_uReference == 0) {
        CC_LOG_INVARIANT("release of an object already freed");
        return;
    }
    if (--m_uReference == 0) {
        delete this;
    }
}

CCObject* CCObject::autorelease() {
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy() { return copyWithZone(nullptr); }

CCObject* CCObject::copyWithZone(CCZone*) {
    CCLogError("CCObject", "copy of an object whose class does not support copying (id %u)", m_uID);
    return nullptr;
}
