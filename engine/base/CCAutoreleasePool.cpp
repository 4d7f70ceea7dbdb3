/*
 * Defers releases: a pool lists objects and gives back one reference per entry when it is cleared.
 * The manager keeps a stack of pools, and new objects go to the top one. Its constructor pushes
 * the first pool and pop empties but never removes the last, so back() has a pool to return.
 */
#include "CCAutoreleasePool.h"

#include "CCObject.h"

#include <algorithm>

void CCAutoreleasePool::addObject(CCObject* object) {
    m_objects.push_back(object);
    ++object->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* object) {
    auto it = std::find(m_objects.begin(), m_objects.end(), object);
    if (it != m_objects.end()) {
        m_objects.erase(it);
        --object->m_uAutoReleaseCount;
    }
}

void CCAutoreleasePool::clear() {
    // Releasing may autorelease more objects into this pool; keep going until it is empty.
    while (!m_objects.empty()) {
        std::vector<CCObject*> batch;
        // Swapping first lets release add to m_objects while the loop runs; looping over m_objects
        // itself would leave its iterators invalid after such an addition.
        batch.swap(m_objects);
        for (CCObject* o : batch) {
            --o->m_uAutoReleaseCount;
            o->release();
        }
    }
}

CCPoolManager* CCPoolManager::sharedPoolManager() {
    static CCPoolManager* s = new CCPoolManager();
    return s;
}

void CCPoolManager::purgePoolManager() { sharedPoolManager()->finalize(); }

CCPoolManager::CCPoolManager() { push(); }

CCPoolManager::~CCPoolManager() {
    for (auto* p : m_stack) {
        p->clear();
        delete p;
    }
}

void CCPoolManager::push() { m_stack.push_back(new CCAutoreleasePool()); }

void CCPoolManager::pop() {
    if (m_stack.empty()) return;
    m_stack.back()->clear();
    if (m_stack.size() > 1) {
        delete m_stack.back();
        m_stack.pop_back();
    }
}

void CCPoolManager::finalize() {
    // Empties the whole stack, newest pool first, and keeps the pools in place.
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) (*it)->clear();
}

void CCPoolManager::addObject(CCObject* object) { m_stack.back()->addObject(object); }

CCAutoreleasePool* CCPoolManager::getCurReleasePool() { return m_stack.back(); }
