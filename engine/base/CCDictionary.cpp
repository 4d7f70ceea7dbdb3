/*
 * Keeps entries in a vector, which gives the iteration order, and finds them through one of two
 * hash indexes that map a key to its vector position. Insertion extends both; removal takes the
 * key out of the index, closes the gap in the vector and renumbers what followed. The two must
 * agree, because look-ups use the stored position without a further check. Each entry holds one
 * reference to its value.
 */
#include "CCDictionary.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCValue.h"

CCDictionary* CCDictionary::create() {
    auto* d = new CCDictionary();
    d->autorelease();
    return d;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* other) {
    auto* d = create();
    if (!other) return d;
    for (const auto& e : other->m_elements) {
        if (other->m_keyType == KeyType::String) d->setObject(e.m_pObject, e.m_strKey);
        else d->setObject(e.m_pObject, e.m_iKey);
    }
    return d;
}

CCDictionary::~CCDictionary() { removeAllObjects(); }

bool CCDictionary::acceptKey(KeyType kind) {
    // The first key settles the kind for good: removeAllObjects does not reset it, so an emptied
    // string dictionary still refuses integer keys.
    if (m_keyType == KeyType::None) m_keyType = kind;
    if (m_keyType != kind) {
        CCLogError("CCDictionary", "a dictionary with %s keys refuses a %s key",
                   m_keyType == KeyType::String ? "string" : "integer", kind == KeyType::String ? "string" : "integer");
        return false;
    }
    return true;
}

CCObject* CCDictionary::objectForKey(const std::string& key) const {
    if (m_keyType != KeyType::String) return nullptr;
    auto it = m_strIndex.find(key);
    return it == m_strIndex.end() ? nullptr : m_elements[it->second].m_pObject;
}

CCObject* CCDictionary::objectForKey(long key) const {
    if (m_keyType != KeyType::Int) return nullptr;
    auto it = m_intIndex.find(key);
    return it == m_intIndex.end() ? nullptr : m_elements[it->second].m_pObject;
}

const CCString* CCDictionary::valueForKey(const std::string& key) const {
    return dynamic_cast<const CCString*>(objectForKey(key));
}

void CCDictionary::setAt(std::size_t index, CCObject* object) {
    // Retain comes first because object may already be the stored value with a count of 1;
    // releasing first would delete it.
    object->retain();
    m_elements[index].m_pObject->release();
    m_elements[index].m_pObject = object;
}

void CCDictionary::setObject(CCObject* object, const std::string& key) {
    // A null object is turned away before acceptKey runs, so it cannot fix the key type.
    if (!object || !acceptKey(KeyType::String)) return;
    // One look-up for both the test and the insertion.
    auto [it, added] = m_strIndex.try_emplace(key, m_elements.size());
    // With three entries a new key gets position 3, which is where push_back then puts it. A known
    // key keeps its position and only its value changes.
    if (!added) {
        setAt(it->second, object);
        return;
    }
    CCDictElement e;
    e.m_strKey = key;
    e.m_pObject = object;
    object->retain();
    m_elements.push_back(std::move(e));
}

void CCDictionary::setObject(CCObject* object, long key) {
    if (!object || !acceptKey(KeyType::Int)) return;
    auto [it, added] = m_intIndex.try_emplace(key, m_elements.size());
    if (!added) {
        setAt(it->second, object);
        return;
    }
    CCDictElement e;
    e.m_iKey = key;
    e.m_pObject = object;
    object->retain();
    m_elements.push_back(std::move(e));
}

void CCDictionary::reindexFrom(std::size_t index) {
    // After A is erased from A, B, C the index still says 1 and 2 for B and C; this rewrites them
    // to 0 and 1.
    for (std::size_t i = index; i < m_elements.size(); ++i) {
        if (m_keyType == KeyType::String) m_strIndex[m_elements[i].m_strKey] = i;
        else m_intIndex[m_elements[i].m_iKey] = i;
    }
}

// The caller must already have taken the key out of the index, since only the keys after it are
// rewritten here.
void CCDictionary::eraseAt(std::size_t index) {
    CCObject* o = m_elements[index].m_pObject;
    m_elements.erase(m_elements.begin() + static_cast<long>(index));
    reindexFrom(index);
    // Released last: this may run a destructor that reaches the dictionary, and by now the vector
    // and index agree again.
    o->release();
}

void CCDictionary::removeObjectForKey(const std::string& key) {
    if (m_keyType != KeyType::String) return;
    auto it = m_strIndex.find(key);
    if (it == m_strIndex.end()) return;
    std::size_t index = it->second;
    m_strIndex.erase(it);
    eraseAt(index);
}

void CCDictionary::removeObjectForKey(long key) {
    if (m_keyType != KeyType::Int) return;
    auto it = m_intIndex.find(key);
    if (it == m_intIndex.end()) return;
    std::size_t index = it->second;
    m_intIndex.erase(it);
    eraseAt(index);
}

void CCDictionary::removeAllObjects() {
    std::vector<CCDictElement> items;
    // The entries move to a local first, so a destructor run by release finds the dictionary
    // already empty.
    items.swap(m_elements);
    m_strIndex.clear();
    m_intIndex.clear();
    for (auto& e : items) e.m_pObject->release();
}

CCArray* CCDictionary::allKeys() const {
    CCArray* keys = CCArray::createWithCapacity(count());
    for (const auto& e : m_elements) {
        if (m_keyType == KeyType::String) keys->addObject(CCString::create(e.m_strKey));
        else keys->addObject(CCInteger::create(static_cast<int>(e.m_iKey)));
    }
    return keys;
}

CCObject* CCDictionary::copyWithZone(CCZone*) {
    auto* d = new CCDictionary();
    for (const auto& e : m_elements) {
        // Values are copied too; one whose copy() returns null is shared instead. Either way c
        // holds one reference here, so a fresh copy's count goes 1, 2 in setObject, and back to 1
        // at the release below.
        CCObject* c = e.m_pObject->copy();
        if (!c) {
            c = e.m_pObject;
            c->retain();
        }
        if (m_keyType == KeyType::String) d->setObject(c, e.m_strKey);
        else d->setObject(c, e.m_iKey);
        c->release();
    }
    return d;
}
