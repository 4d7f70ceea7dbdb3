/*
 * An ordered array that owns one reference to each entry, so an object added twice is retained
 * twice. Adding retains and removing releases, while null is refused on the way in. Removal takes
 * the pointer out of the vector before releasing it, because the release may destroy the object
 * and run code that looks at this array.
 */
#include "CCArray.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

CCArray* CCArray::create() {
    auto* a = new CCArray();
    a->autorelease();
    return a;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
    auto* a = create();
    a->m_data.reserve(capacity);
    return a;
}

CCArray* CCArray::createWithArray(CCArray* other) {
    auto* a = create();
    if (other) a->addObjectsFromArray(other);
    return a;
}

CCArray::~CCArray() { removeAllObjects(); }

CCObject* CCArray::objectAtIndex(unsigned int index) const {
    return index < m_data.size() ? m_data[index] : nullptr;
}

CCObject* CCArray::lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }

// The remainder keeps the index in range; the empty case returns first, as it would divide by
// zero.
CCObject* CCArray::randomObject() const {
    if (m_data.empty()) return nullptr;
    return m_data[static_cast<std::size_t>(std::rand()) % m_data.size()];
}

// Compares pointers, not contents. UINT_MAX means absent, which containsObject relies on.
unsigned int CCArray::indexOfObject(const CCObject* object) const {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    return it == m_data.end() ? UINT_MAX : static_cast<unsigned int>(it - m_data.begin());
}

bool CCArray::containsObject(const CCObject* object) const { return indexOfObject(object) != UINT_MAX; }

void CCArray::addObject(CCObject* object) {
    if (!object) return;
    object->retain();
    m_data.push_back(object);
}

void CCArray::addObjectsFromArray(CCArray* other) {
    if (!other) return;
    std::vector<CCObject*> items = other->m_data;  // other may be this array
    for (CCObject* o : items) addObject(o);
}

void CCArray::insertObject(CCObject* object, unsigned int index) {
    if (!object) return;
    object->retain();
    // An index past the end appends: 10 in an array of 3 becomes 3.
    m_data.insert(m_data.begin() + std::min<std::size_t>(index, m_data.size()), object);
}

// Removes the first occurrence only.
void CCArray::removeObject(CCObject* object) {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    if (it == m_data.end()) return;
    m_data.erase(it);
    object->release();
}

void CCArray::removeObjectAtIndex(unsigned int index) {
    if (index >= m_data.size()) return;
    CCObject* o = m_data[index];
    m_data.erase(m_data.begin() + index);
    o->release();
}

void CCArray::removeLastObject() {
    if (!m_data.empty()) removeObjectAtIndex(count() - 1);
}

void CCArray::removeAllObjects() {
    // Swapped out first, so code run by a release sees an empty array and cannot disturb this
    // loop.
    std::vector<CCObject*> items;
    items.swap(m_data);
    for (CCObject* o : items) o->release();
}

void CCArray::removeObjectsInArray(CCArray* other) {
    if (!other) return;
    // Copied because other may be this array, which removeObject changes. Each entry removes one
    // occurrence: A, A, B less A leaves A, B.
    std::vector<CCObject*> items = other->m_data;
    for (CCObject* o : items) removeObject(o);
}

void CCArray::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a < m_data.size() && b < m_data.size()) std::swap(m_data[a], m_data[b]);
}

void CCArray::replaceObjectAtIndex(unsigned int index, CCObject* object) {
    if (index >= m_data.size() || !object) return;
    // Retained before the release, so that replacing an object with itself cannot destroy it.
    object->retain();
    m_data[index]->release();
    m_data[index] = object;
}

void CCArray::reverseObjects() { std::reverse(m_data.begin(), m_data.end()); }

// Copies the entries too. The caller owns the result, which is not autoreleased.
CCObject* CCArray::copyWithZone(CCZone*) {
    auto* a = new CCArray();
    for (CCObject* o : m_data) {
        CCObject* c = o->copy();
        if (!c) {
            // An object that gives no copy is shared instead. It needs a retain, whereas a copy's
            // own reference passes to the new array.
            c = o;
            c->retain();
        }
        a->m_data.push_back(c);
    }
    return a;
}
