#pragma once
// All of the player's parties, in the server's order. Only the kept form and the leader test exist so
// far; the active party, membership and cost rules join it with the party rules.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "MyParty.h"
#include "ServerObject.h"

class MyPartyArray : public ServerObject {
public:
    CREATE_FUNC(MyPartyArray)
    bool init() override { return true; }

    // MyParty; retained.
    virtual CCArray* getMyParties() const { return m_myParties; }
    virtual void setMyParties(CCArray* v) { m_myParties = v; }

    // Whether the card leads any party.
    bool isPartiesLeader(const std::string& cardNo) const;

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    MyPartyArray() = default;
    ~MyPartyArray() override = default;

private:
    CCRefPtr<CCArray> m_myParties;
};
