#pragma once
// The picture book: every youkai id the player has ever owned, with the ids marked "new".

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "ServerObject.h"

class BookList : public ServerObject {
public:
    CREATE_FUNC(BookList)

    // Youkai id -> the wall-clock second (text) it was marked new; retained.
    virtual CCDictionary* getnewDict() const { return m_newDict; }
    virtual void setnewDict(CCDictionary* v) { m_newDict = v; }
    // CCString youkai ids; retained.
    virtual CCArray* getBookList() const { return m_bookList; }
    virtual void setBookList(CCArray* v) { m_bookList = v; }
    bool init() override { return true; }

    // Appends an id the book does not know yet and marks it new; false (nothing changes) for a known one.
    virtual bool addCharacter(const std::string& characterId);
    virtual void setNewShow(const std::string& characterId);
    // Marked new; or, with unknownIsNew, not in the book at all.
    virtual bool isNewShow(const std::string& characterId, bool unknownIsNew) const;
    virtual void downNewShow(const std::string& characterId);
    // The distinct ids.
    virtual int getCount() const;

    bool isKnownCharacter(const std::string& characterId) const;

    // Only the list of ids is kept.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    BookList();
    ~BookList() override = default;

private:
    CCRefPtr<CCDictionary> m_newDict;
    CCRefPtr<CCArray> m_bookList;
};
