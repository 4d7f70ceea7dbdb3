#pragma once
#include <vector>

class CCObject;

// One pool: objects handed to it are released when it is drained.
class CCAutoreleasePool {
public:
    void addObject(CCObject* object);
    void removeObject(CCObject* object);
    // Releases every object once per time it was added; objects autoreleased while draining land in the
    // same pool and are drained too.
    void clear();
    std::size_t count() const { return m_objects.size(); }

private:
    std::vector<CCObject*> m_objects;
};

// The stack of pools; `autorelease` goes to the top one. The director drains the bottom pool every frame.
class CCPoolManager {
public:
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    void push();
    void pop();
    // Drains the current pool without removing it.
    void finalize();
    void addObject(CCObject* object);
    CCAutoreleasePool* getCurReleasePool();

private:
    CCPoolManager();
    ~CCPoolManager();
    std::vector<CCAutoreleasePool*> m_stack;
};
