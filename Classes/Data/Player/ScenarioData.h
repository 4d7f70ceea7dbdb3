#pragma once
// What a screen hands to the story-scene player: which script, the quest family, the youkai, where to go
// afterwards. Only what the hub and its save file need exists so far: the record has no fields yet and its
// kept form is empty; the record's own fields, reply reading and rules join it with the rest of its family.

#include "ByteStream.h"
#include "CCObject.h"

class ScenarioData : public CCObject {
public:
    CREATE_FUNC(ScenarioData)
    virtual bool init() { return true; }

    virtual void serialize(ByteStream&) const {}
    virtual bool deserialize(ByteStream& stream) { return stream.ok(); }

protected:
    ScenarioData() = default;
    ~ScenarioData() override = default;
};
