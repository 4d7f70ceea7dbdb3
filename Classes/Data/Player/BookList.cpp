#include "BookList.h"

#include <ctime>
#include <set>

#include "CCValue.h"
#include "SOutil.h"

BookList::BookList() : m_newDict(CCDictionary::create()) {}

bool BookList::isKnownCharacter(const std::string& characterId) const {
    if (!m_bookList) return false;
    for (CCObject* o : *m_bookList)
        if (auto* id = dynamic_cast<CCString*>(o); id && id->getString() == characterId) return true;
    return false;
}

bool BookList::addCharacter(const std::string& characterId) {
    if (isKnownCharacter(characterId)) return false;
    if (!m_bookList) setBookList(CCArray::create());
    m_bookList->addObject(CCString::create(characterId));
    setNewShow(characterId);
    return true;
}

void BookList::setNewShow(const std::string& characterId) {
    m_newDict->setObject(CCString::create(std::to_string(static_cast<long long>(std::time(nullptr)))), characterId);
}

bool BookList::isNewShow(const std::string& characterId, bool unknownIsNew) const {
    if (m_newDict->objectForKey(characterId)) return true;
    return unknownIsNew && !isKnownCharacter(characterId);
}

void BookList::downNewShow(const std::string& characterId) { m_newDict->removeObjectForKey(characterId); }

int BookList::getCount() const {
    std::set<std::string> ids;
    if (m_bookList)
        for (CCObject* o : *m_bookList)
            if (auto* id = dynamic_cast<CCString*>(o)) ids.insert(id->getString());
    return static_cast<int>(ids.size());
}

void BookList::serialize(ByteStream& stream) const { SOutil::serialize2SsStringArray(stream, m_bookList); }

bool BookList::deserialize(ByteStream& stream) {
    CCArray* ids = SOutil::deserialize4SsStringArray(stream);
    if (!stream.ok()) return false;
    setBookList(ids);
    return true;
}
