#pragma once
// Reference-counted base of every engine and game object.
//
// Life rules: a new object starts with a count of 1 owned by its creator. `create()` functions hand
// that reference to the current autorelease pool, which the director drains once per frame, so a
// created object that nobody retains goes away at the end of the frame.

#include <cstddef>
#include <string>

class CCObject;

// Carries the object being copied into, so that subclasses can chain copyWithZone to their base.
struct CCZone {
    explicit CCZone(CCObject* object = nullptr) : m_pCopyObject(object) {}
    CCObject* m_pCopyObject;
};

class CCObject {
public:
    CCObject();
    CCObject(const CCObject&) = delete;
    CCObject& operator=(const CCObject&) = delete;

    virtual void retain();
    virtual void release();
    // Hands one reference to the current pool; returns this for chaining.
    CCObject* autorelease();
    unsigned int retainCount() const { return m_uReference; }
    bool isSingleReference() const { return m_uReference == 1; }

    // Returns a new object with a count of 1 owned by the caller, or null when the class cannot be copied.
    CCObject* copy();
    virtual CCObject* copyWithZone(CCZone* zone);

    // Identity test used by containers; subclasses with value semantics override it.
    virtual bool isEqual(const CCObject* other) const { return this == other; }

    unsigned int m_uID;  // unique per process, for logs

protected:
    virtual ~CCObject();

private:
    unsigned int m_uReference = 1;
    unsigned int m_uAutoReleaseCount = 0;
    friend class CCAutoreleasePool;
};

// The class of the object as its source names it ("TitleScene"), for logs and the run trace; every
// subclass has one without declaring anything.
std::string ccClassName(const CCObject& object);

#define CC_SAFE_RETAIN(p)  do { if (p) { (p)->retain(); } } while (0)
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)

// Two-phase creation: allocate, init, autorelease; null when init fails.
#define CREATE_FUNC(T)                                  \
    static T* create() {                                \
        T* p = new T();                                 \
        if (p->init()) { p->autorelease(); return p; }  \
        p->release();                                   \
        return nullptr;                                 \
    }

// Holds one reference to a reference-counted object. Assignment retains the new and releases the old.
// Adopting a freshly allocated (count 1) object without an extra retain is spelled CCRefPtr<T>::adopt.
template <class T>
class CCRefPtr {
public:
    CCRefPtr() = default;
    CCRefPtr(T* p) : m_p(p) { CC_SAFE_RETAIN(m_p); }  // NOLINT: implicit by design, like a raw pointer
    CCRefPtr(const CCRefPtr& o) : m_p(o.m_p) { CC_SAFE_RETAIN(m_p); }
    CCRefPtr(CCRefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~CCRefPtr() { CC_SAFE_RELEASE(m_p); }
    CCRefPtr& operator=(const CCRefPtr& o) { reset(o.m_p); return *this; }
    CCRefPtr& operator=(CCRefPtr&& o) noexcept {
        if (this != &o) { CC_SAFE_RELEASE(m_p); m_p = o.m_p; o.m_p = nullptr; }
        return *this;
    }
    CCRefPtr& operator=(T* p) { reset(p); return *this; }
    static CCRefPtr adopt(T* p) { CCRefPtr r; r.m_p = p; return r; }
    void reset(T* p = nullptr) {
        CC_SAFE_RETAIN(p);
        CC_SAFE_RELEASE(m_p);
        m_p = p;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    operator T*() const { return m_p; }  // NOLINT

private:
    T* m_p = nullptr;
};
