/*
 * Implements the reference count that decides when an object is deleted, along with ids, class
 * names and the default refusal to copy. autorelease does not change the count; it passes one
 * existing reference to the current pool, which releases it later.
 */
#include "CCObject.h"

#include "CCAutoreleasePool.h"
#include "CCLog.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {
std::atomic<unsigned int> g_nextId{1};
}

std::string ccClassName(const CCObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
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
    // The last release destroys the object, so nothing after this point may touch a member.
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
