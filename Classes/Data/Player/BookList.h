#pragma once
// The picture book: every youkai id the player has ever owned, with the ids marked "new".

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// Youkai id -> the wall-clock second (text) it was marked new; the CCString youkai ids.
#define LV_BOOK_LIST_FIELDS(FIELD, INHERITED) \
    FIELD(newDict, Object<CCDictionary>)      \
    FIELD(BookList, StringArray)
// Only the list of ids is kept.
#define LV_BOOK_LIST_KEPT(X) X(BookList)

class BookList : public ServerObject {
public:
    CREATE_FUNC(BookList)
    LV_RECORD_FIELDS(LV_BOOK_LIST_FIELDS)
#define LV_BOOK_LIST_REPLY(KEY, READ, WITHIN) READ(BookList, Texts, "book_list")
    LV_RECORD_REPLY(BookList, replyFields, LV_BOOK_LIST_REPLY)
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

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    BookList();
    ~BookList() override = default;
};
