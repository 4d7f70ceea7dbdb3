#pragma once
// An ordered array that retains its elements.

#include "CCObject.h"

#include <vector>

class CCArray : public CCObject {
public:
    static CCArray* create();
    static CCArray* createWithCapacity(unsigned int capacity);
    // Elements of other, retained again (a shallow copy).
    static CCArray* createWithArray(CCArray* other);

    bool init() { return true; }

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    unsigned int capacity() const { return static_cast<unsigned int>(m_data.capacity()); }
    // Null when the index is outside the array.
    CCObject* objectAtIndex(unsigned int index) const;
    CCObject* lastObject() const;
    CCObject* randomObject() const;
    // UINT_MAX when absent.
    unsigned int indexOfObject(const CCObject* object) const;
    bool containsObject(const CCObject* object) const;

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* other);
    void insertObject(CCObject* object, unsigned int index);
    void removeObject(CCObject* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    void removeAllObjects();
    void removeObjectsInArray(CCArray* other);
    void exchangeObjectAtIndex(unsigned int a, unsigned int b);
    void replaceObjectAtIndex(unsigned int index, CCObject* object);
    void reverseObjects();

    CCObject* copyWithZone(CCZone* zone) override;

    // Iteration over a snapshot-free view; do not add or remove while iterating.
    std::vector<CCObject*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<CCObject*>::const_iterator end() const { return m_data.end(); }
    const std::vector<CCObject*>& data() const { return m_data; }

protected:
    ~CCArray() override;

private:
    std::vector<CCObject*> m_data;
};

