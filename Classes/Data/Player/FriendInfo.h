#pragma once
// Another player as the client sees them: a friend, a friendship request or a quest helper.
// Only what the hub and its save file need exists so far: the record has no fields yet and its kept
// form is empty; the record's own fields, reply reading and rules join it with the rest of its family.

#include "ByteStream.h"
#include "CCObject.h"

class FriendInfo : public CCObject {
public:
    CREATE_FUNC(FriendInfo)
    virtual bool init() { return true; }

    virtual void serialize(ByteStream&) const {}
    virtual bool deserialize(ByteStream& stream) { return stream.ok(); }

protected:
    FriendInfo() = default;
    ~FriendInfo() override = default;
};
