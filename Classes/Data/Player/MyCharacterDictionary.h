#pragma once
// The player's youkai box, keyed by card number. Only the box itself, its look-up and its kept form
// exist so far; the "new" marks, favourites, costs and bond counts join it with the owned-youkai records.

#include <string>

#include "ByteStream.h"
#include "CCDictionary.h"
#include "MyCharacter.h"
#include "ServerObject.h"

class MyCharacterDictionary : public ServerObject {
public:
    CREATE_FUNC(MyCharacterDictionary)
    bool init() override { return true; }

    // Card number -> MyCharacter; retained.
    virtual CCDictionary* getMyCharacters() const { return m_myCharacters; }
    virtual void setMyCharacters(CCDictionary* v) { m_myCharacters = v; }

    // The card, or null.
    virtual MyCharacter* getMyCharacter(const std::string& cardNo) const;

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    MyCharacterDictionary() = default;
    ~MyCharacterDictionary() override = default;

private:
    CCRefPtr<CCDictionary> m_myCharacters;
};
