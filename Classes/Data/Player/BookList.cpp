/*
 * Keeps the list of owned ids and, beside it, a dictionary of "new" marks. The list is made on the
 * first added id, while the dictionary exists from construction, so the mark methods use it
 * without a null check. Only the list goes through the stream.
 */
#include "BookList.h"

#include <ctime>
#include <set>

#include "CCValue.h"

BookList::BookList() : m_newDict(CCDictionary::create()) {}

bool BookList::isKnownCharacter(const std::string& characterId) const {
    if (!m_BookList) return false;
    for (CCObject* o : *m_BookList)
        if (auto* id = dynamic_cast<CCString*>(o); id && id->getString() == characterId) return true;
    return false;
}

bool BookList::addCharacter(const std::string& characterId) {
    if (isKnownCharacter(characterId)) return false;
    if (!m_BookList) setBookList(CCArray::create());
    m_BookList->addObject(CCString::create(characterId));
    setNewShow(characterId);
    return true;
}

void BookList::setNewShow(const std::string& characterId) {
    m_newDict->setObject(CCString::create(std::to_string(static_cast<long long>(std::time(nullptr)))), characterId);
}

bool BookList::isNewShow(const std::string& characterId, bool unknownIsNew) const {
    if (m_newDict->objectForKey(characterId)) return true;
    // An id absent from both the marks and the list is new only when unknownIsNew is true.
    return unknownIsNew && !isKnownCharacter(characterId);
}

void BookList::downNewShow(const std::string& characterId) { m_newDict->removeObjectForKey(characterId); }

int BookList::getCount() const {
    // The set folds repeated ids, which a list set from outside may hold: a, a, b counts as 2.
    std::set<std::string> ids;
    if (m_BookList)
        for (CCObject* o : *m_BookList)
            if (auto* id = dynamic_cast<CCString*>(o)) ids.insert(id->getString());
    return static_cast<int>(ids.size());
}

void BookList::serialize(ByteStream& stream) const { LV_BOOK_LIST_KEPT(LV_RECORD_WRITE) }

bool BookList::deserialize(ByteStream& stream) {
    LV_BOOK_LIST_KEPT(LV_RECORD_READ)
    return stream.ok();
}
