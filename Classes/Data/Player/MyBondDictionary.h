#pragma once
// The player's progress per bond group.
// Only what the hub and its save file need exists so far: the record has no fields yet and its kept
// form is empty; the record's own fields, reply reading and rules join it with the rest of its family.

#include "ByteStream.h"
#include "ServerObject.h"

class MyBondDictionary : public ServerObject {
public:
    CREATE_FUNC(MyBondDictionary)
    bool init() override { return true; }

    virtual void serialize(ByteStream&) const {}
    virtual bool deserialize(ByteStream& stream) { return stream.ok(); }
    using ServerObject::deserialize;

protected:
    MyBondDictionary() = default;
    ~MyBondDictionary() override = default;
};
