#pragma once
// The player's progress per bond group, keyed by bond id.

#include <string>

#include "ByteStream.h"
#include "CCDictionary.h"
#include "MyBond.h"
#include "ServerObject.h"

class MyCharacter;

class MyBondDictionary : public ServerObject {
public:
    CREATE_FUNC(MyBondDictionary)

    // Bond id -> MyBond; retained.
    virtual CCDictionary* getMyBonds() const { return m_myBonds; }
    virtual void setMyBonds(CCDictionary* v) { m_myBonds = v; }
    bool init() override { return true; }

    // The progress of the group, or null.
    MyBond* getMyBondById(const std::string& bondId) const;
    // Keeps the group's best progress: takes the youkai's bond level and experience when they are
    // ahead of the group's (a higher level, or the same level and more experience), or starts the
    // group with them. A youkai without a master row changes nothing.
    void updateMyBond(const MyCharacter* character);

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    MyBondDictionary() = default;
    ~MyBondDictionary() override = default;

private:
    CCRefPtr<CCDictionary> m_myBonds;
};
