#pragma once
// The player's youkai box, keyed by card number, with the cards marked "new" and a cache of how many
// owned youkai each bond group has. Youkai used up or sold stay in the box with their status; only
// status 0 counts as owned.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "MyCharacter.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// Card number -> the wall-clock second (text) it was marked new; card number -> MyCharacter; bond id ->
// CCInteger, the cached count of owned youkai of that group.
#define LV_MY_CHARACTER_DICTIONARY_FIELDS(FIELD, INHERITED) \
    FIELD(newDict, Object<CCDictionary>)                    \
    FIELD(MyCharacters, RecordDict<MyCharacter>)            \
    FIELD(SameBondCharacterDict, Object<CCDictionary>)
// Only the box itself is kept: the new marks and the counts are rebuilt as the game goes.
#define LV_MY_CHARACTER_DICTIONARY_KEPT(X) X(MyCharacters)

// The box as its reply sends it: each youkai under its card number.
#define LV_MY_CHARACTER_DICTIONARY_REPLY(KEY, READ, WITHIN) \
    READ(MyCharacters, RecordsByName<MyCharacter>, "character_data")

class MyCharacterDictionary : public ServerObject {
public:
    CREATE_FUNC(MyCharacterDictionary)
    LV_RECORD_FIELDS(LV_MY_CHARACTER_DICTIONARY_FIELDS)
    LV_RECORD_REPLY(MyCharacterDictionary, replyFields, LV_MY_CHARACTER_DICTIONARY_REPLY)
    bool init() override;

    // The card, or null.
    virtual MyCharacter* getMyCharacter(const std::string& cardNo) const;
    // A new array of the favourites' card numbers (CCString), in box order.
    virtual CCArray* getFavorites() const;
    // The master cost of the card; 0 for a card the box lacks (or without its master row).
    virtual int getCost(const std::string& cardNo) const;
    // Stores the youkai under its card number (replacing), marks it new, puts its youkai into the
    // picture book and its bond into the bond progress, and recounts its bond group. Answers whether
    // the youkai was new to the picture book.
    virtual bool addCharacter(MyCharacter* character);
    virtual void setNewShow(const std::string& cardNo);
    virtual bool isNewShow(const std::string& cardNo) const;
    virtual void downNewShow(const std::string& cardNo);

    // The cards with status 0.
    int getTotalCardCount() const;
    // Counts the owned youkai (status 0, with a master row) of the bond group, caches and answers it.
    int calcCountByBondId(const std::string& bondId);
    // The cached count when one is stored and not 0, else a fresh count.
    int getCountByBondId(const std::string& bondId);

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    MyCharacterDictionary();
    ~MyCharacterDictionary() override = default;
};
