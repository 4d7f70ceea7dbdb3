#pragma once
// A dictionary with either string or integer keys (fixed by the first key used) that retains its values
// and iterates in insertion order. Replacing a value keeps the key's place; removing and adding again
// moves it to the end.

#include "CCObject.h"

#include <string>
#include <unordered_map>
#include <vector>

class CCArray;

class CCDictElement {
public:
    const std::string& getStrKey() const { return m_strKey; }
    long getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }

private:
    friend class CCDictionary;
    std::string m_strKey;
    long m_iKey = 0;
    CCObject* m_pObject = nullptr;
};

class CCDictionary : public CCObject {
public:
    enum class KeyType { None, String, Int };

    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* other);
    bool init() { return true; }

    unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }
    KeyType keyType() const { return m_keyType; }

    CCObject* objectForKey(const std::string& key) const;
    CCObject* objectForKey(long key) const;
    // Typed convenience look-ups: the value when it is a boxed string, otherwise null.
    const class CCString* valueForKey(const std::string& key) const;

    // A key of the other kind than the dictionary's is refused with a log line.
    void setObject(CCObject* object, const std::string& key);
    void setObject(CCObject* object, long key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(long key);
    void removeAllObjects();

    // Keys in insertion order, as boxed strings or integers.
    CCArray* allKeys() const;

    const std::vector<CCDictElement>& elements() const { return m_elements; }
    std::vector<CCDictElement>::const_iterator begin() const { return m_elements.begin(); }
    std::vector<CCDictElement>::const_iterator end() const { return m_elements.end(); }

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    ~CCDictionary() override;

private:
    bool acceptKey(KeyType kind);
    void setAt(std::size_t index, CCObject* object);
    void eraseAt(std::size_t index);
    void reindexFrom(std::size_t index);

    KeyType m_keyType = KeyType::None;
    std::vector<CCDictElement> m_elements;
    std::unordered_map<std::string, std::size_t> m_strIndex;
    std::unordered_map<long, std::size_t> m_intIndex;
};

