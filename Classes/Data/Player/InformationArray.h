#pragma once
// The notices.
// Only what the hub needs exists so far; the record's fields, reply reading and rules join it with the
// rest of its family.

#include "ServerObject.h"

class InformationArray : public ServerObject {
public:
    CREATE_FUNC(InformationArray)
    bool init() override { return true; }

protected:
    InformationArray() = default;
    ~InformationArray() override = default;
};
